// Lays out the sequence selector and keeps its tiles and language rows in step with the chosen languages.
#include "gui/pages/numbers/SequenceSelectorPage.h"

#include "StageSizeManager.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/numbers/SequenceInformer.h"
#include "gui/pages/numbers/TaskLanguageSelectPage.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

// Builds a grid of sequence tiles under two language buttons and a caption, and fits it all to the
// game width. Opening the page, realigning it and choosing a language all lead to updateLangInfos,
// which rereads the task language, rewrites the labels, places the caption and refills the tiles.
// Tiles are kept in a pool and reused, so a refresh makes new ones only when there are too few.
// Without a world the page keeps its frame and controls but fills in no labels or tiles.
constexpr double pageTop = 50;
constexpr double languageButtonInset = 45;
constexpr double languageRowY = 70;
constexpr double labelAboveButton = 20;
constexpr double labelReserve = 130;
/// Under one-line language labels; labels that wrap push the caption down towards the first row of tiles.
constexpr double captionY = 128;
constexpr double captionReserve = 300;
constexpr double firstRowY = 150;
constexpr double emptyPanelHeight = 250;
constexpr double panelBelowTiles = 20;
constexpr double closeFromRight = 50;
constexpr double closeY = 20;

// Made without a width limit; alignOnScreen sets it once the game width is known.
std::shared_ptr<MultilangTextField> languageLabel(InterfacePage& page) {
    auto label = MultilangTextField::create(
        "", {.maxLines = 2, .tint = 0xFFFFFF, .wrapMode = WrapMode::scale, .needsImmediateChangeOnLangChange = true});
    page.addChild(label);
    return label;
}

} // namespace

SequenceSelectorPage::SequenceSelectorPage() {
    mustBClosedWhenAnotherOpens = false;
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    // Hidden until the page parameters say whether the page may be closed. The Back key depends on
    // this button as well.
    closeBtn->setVisible(false);
    cap = MultilangTextField::create(
        "TXID_CAP_SELECT_TASK",
        {.maxLines = 1, .tint = 0xFFFFFF, .wrapMode = WrapMode::scale, .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    mainLangButton =
        PageParts::addSmallButton(*this, "langselect", whileAlive([this](BasicButton&) { onMainLangBtnClick(); }));
    taskLangButton =
        PageParts::addSmallButton(*this, "langselect", whileAlive([this](BasicButton&) { onTaskLangBtnClick(); }));
    mainLangText = languageLabel(*this);
    taskLangText = languageLabel(*this);
    // A label may take another number of lines in the new language.
    for (const auto& label : {mainLangText, taskLangText}) {
        label->setOnRetranslated(whileAlive([this] { placeCaption(); }));
    }
    // Comes last because it positions every control made above. There is no world yet, so no tiles
    // are built here.
    alignOnScreen();
}

void SequenceSelectorPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    // A world of another kind gives null here, and the page then stays without tiles.
    myWorld = std::dynamic_pointer_cast<NumbersWorld>(paramsOb.world.lock());
    canClose = paramsOb.canclose.value_or(true);
    closeBtn->setVisible(canClose);
    // A player who reaches the selector without ever having chosen a task language gets English, whatever the
    // interface speaks; only the very first start follows the interface language.
    if (PlayersAccount::account != nullptr) {
        (void)PlayersAccount::account->getParamOfName("tasksLanguage", "en");
    }
    // Has to follow the default above, because it reads the task language to label the page and
    // pick the progress.
    updateLangInfos();
    if (const auto world = myWorld.lock()) {
        world->hideTaskScreenElems();
    }
}

void SequenceSelectorPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = sizes.gameWidth;
    sizeWidth = width;
    // The origin is the middle of the screen's width, so children run from -width / 2 to width /
    // 2.
    setPosition(width / 2, pageTop + sizes.topMenuDelta);
    mainLangButton->setPosition(-width / 2 + languageButtonInset, languageRowY);
    taskLangButton->setPosition(width / 2 - languageButtonInset, languageRowY);
    // Each label sits a quarter of the width inward from its button. At a width of 800 the left
    // button is at -355 and its label at -155, with 400 - 130 = 270 units for text; the right side
    // mirrors this.
    for (const auto& [label, button, inward] :
         {std::tuple{mainLangText, mainLangButton, 1.0}, std::tuple{taskLangText, taskLangButton, -1.0}}) {
        label->setMaxTextWidth(width / 2 - labelReserve);
        label->setPosition(button->x() + inward * width / 4, languageRowY - labelAboveButton);
    }
    // Keeps the limit positive when the game is 300 units wide or less.
    cap->setMaxTextWidth(std::max(1.0, width - captionReserve));
    placeCaption();
    closeBtn->setPosition(width / 2 - closeFromRight, closeY);
    // The panel hangs its top border above its origin.
    bgd->setDims(width, emptyPanelHeight);
    bgd->setPosition(0, bgd->vertField);
    // A new width can change the number of columns, so the tiles are laid out again.
    if (!myWorld.expired()) {
        updateLangInfos();
    }
}

void SequenceSelectorPage::updateLangInfos() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    myLangCode = world->readTasksLanguage();
    mainLangText->showText("TXID_CAP_LANG_INTERFACE: TXID_LANGNAME");
    const auto& words = *Translator::translator;
    // The language name is looked up in the task language, not in the interface language.
    taskLangText->showText("TXID_CAP_LANG_TASKS: " + words.getLocalizedVersionOfText("TXID_LANGNAME", myLangCode));
    placeCaption();
    updateLevelsButtons();
}

// Moves the caption just below the lower label, but not past the top of the first tiles. If its
// frame runs from 118 to 142 at the start height of 128, labels ending at 124 move it to 134.
// Labels ending at 130 ask for 140, but the tiles allow only 128 + 150 - 142 = 136, so it goes to
// 136.
void SequenceSelectorPage::placeCaption() {
    // Back to the start height first: the sums below add to captionY and need the frame measured
    // there.
    cap->setY(captionY);
    const Rect caption = cap->bounds(this);
    if (caption.isEmpty()) {
        return;
    }
    // The glyph frames may touch: they hold a blank band above the letters.
    const double labelsBottom = std::max(mainLangText->bounds(this).bottom(), taskLangText->bounds(this).bottom());
    const double clearOfLabels = captionY + std::max(0.0, labelsBottom - caption.y);
    const double clearOfTiles = captionY + firstRowY - caption.bottom();
    cap->setY(std::min(clearOfLabels, clearOfTiles));
}

void SequenceSelectorPage::hideAllLevelButtons() {
    for (const auto& tile : lvlButtons) {
        tile->setVisible(false);
    }
}

// Hidden means free. The caller must show the tile before asking for the next one, or it gets the
// same tile again.
std::shared_ptr<SequenceInformer> SequenceSelectorPage::getOrCreateInformer() {
    for (const auto& tile : lvlButtons) {
        if (!tile->isVisible()) {
            return tile;
        }
    }
    // The callback holds no pointer to this page and finds it through the HUD by class.
    auto tile = std::make_shared<SequenceInformer>(myWorld, [] {
        if (MainHUD::hud != nullptr) {
            MainHUD::hud->hidePageOfClass(PageClass::of<SequenceSelectorPage>());
        }
    });
    lvlButtons.push_back(tile);
    addChild(tile);
    return tile;
}

// At a width of 800 there are floor(800 / 370) = 2 columns, at x -185 and 185. The next x, 555, is
// beyond 400 - 185 = 215, so a new row starts. A narrower screen than one pitch still gets one
// column, at x 0.
void SequenceSelectorPage::updateLevelsButtons() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    hideAllLevelButtons();
    const double width = GuiEnvironment::current->sizes().gameWidth;
    const int columns = std::max(1, static_cast<int>(std::floor(width / tilePitchX)));
    const double rowStart = -columns * tilePitchX / 2 + tilePitchX / 2;
    double x = rowStart;
    double y = firstRowY;
    double lastY = y;
    for (const auto& sequence : world->balance().taskSeries) {
        const auto tile = getOrCreateInformer();
        tile->show4Code(sequence.code, myLangCode);
        tile->setVisible(true);
        addChild(tile);
        tile->setPosition(x, y);
        // Remembers the row really used, since y may already have moved on. Four tiles in two
        // columns end at 420 while y is 690, and the panel becomes 420 + 270 + 20 = 710 high.
        lastY = y;
        x += tilePitchX;
        if (x > width / 2 - tilePitchX / 2) {
            x = rowStart;
            y += tilePitchY;
        }
    }
    bgd->setDims(width, lastY + tilePitchY + panelBelowTiles);
    bgd->setPosition(0, bgd->vertField);
}

// The language passed in is ignored; updateLangInfos reads the stored one again.
std::function<void(const std::string&)> SequenceSelectorPage::refreshOnLanguageChange() {
    return whileAlive([this](const std::string&) { updateLangInfos(); });
}

void SequenceSelectorPage::onMainLangBtnClick() {
    MainHUD::hud->showPageOfClass<LanguageSelectionPage>({.callback = refreshOnLanguageChange()}, MainHUD::pushHidden);
}

// The world supplies the languages on offer, so without it the page can't open. The choice itself
// is stored by the opened page, before it calls the refresh.
void SequenceSelectorPage::onTaskLangBtnClick() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    MainHUD::hud->showPageOfClass<TaskLanguageSelectPage>(
        {.callback = refreshOnLanguageChange(), .langCodes = world->balance().availableTaskLanguages},
        MainHUD::pushHidden);
}

bool SequenceSelectorPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, false);
}

} // namespace tally
