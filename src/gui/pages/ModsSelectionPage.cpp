// The mods page: browses the mods found beside the game and chooses one, or none, for the next world start.
#include "gui/pages/ModsSelectionPage.h"

#include "ModsManager.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/PreStartPage.h"
#include "gui/text/MultilangTextField.h"

namespace tally {
namespace {

// Lets the player step through the mods registry's selection and keeps the panel fitted around a
// description of varying height. The registry holds the selection and the page keeps no copy: an
// arrow moves it, showSelection reads the name and description back, and placeBelowDescription
// then stacks the button row and the panel's lower edge under the new text. SELECT stores the
// chosen folder in the player's account, refreshes the start page that opened this one, and hides
// the page. The registry may be absent, in which case the page shows the no-mod caption and the
// arrows change nothing.
constexpr double nameTop = 140;
constexpr double gap = 50;
constexpr double arrowWidth = 180;
/// The arrows stand this far in from the panel's sides.
constexpr double arrowInset = 150;
/// The panel stands this far above the screen's middle, so that a long description grows it downwards.
constexpr double aboveMiddle = 300;

// May be null, so callers test the result, and they ask again at each use instead of storing the
// pointer.
ModsManager* mods() {
    return GuiEnvironment::current->mods();
}

} // namespace

ModsSelectionPage::ModsSelectionPage() {
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    const int textWidth = static_cast<int>(sizeWidth - 20);
    cap = MultilangTextField::create("TXID_CAP_MODS", {.y = 40,
                                                       .maxWidth = textWidth,
                                                       .maxLines = 1,
                                                       .tint = 0xFFFFFF,
                                                       .wrapMode = WrapMode::scale,
                                                       .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    nameText = MultilangTextField::create("", {.y = static_cast<int>(nameTop),
                                               .maxWidth = textWidth,
                                               .maxLines = 2,
                                               .tint = 0xFFFFFF,
                                               .wrapMode = WrapMode::scale,
                                               .needsImmediateChangeOnLangChange = true});
    addChild(nameText);
    // The mod maker's own words, shown as written.
    descriptionText = MultilangTextField::create("", {.maxWidth = textWidth,
                                                      .maxLines = 10,
                                                      .tint = 0xFFFFFF,
                                                      .wrapMode = WrapMode::scale,
                                                      .isTranslatable = false});
    addChild(descriptionText);
    // The registry has to step before showSelection runs, because the texts are read back from it.
    prevBtn = Routines::buildBitBtn("⇦", -1, this, whileAlive([this](BasicButton&) {
                                        if (auto* registry = mods()) {
                                            registry->setPrevSelectedModId();
                                        }
                                        showSelection();
                                    }));
    prevBtn->setBaseWidth(arrowWidth);
    // The caption is an arrow sign, not a translation id, so a language change has nothing to look
    // up for it.
    prevBtn->removeCaptionsFromTranslatableList();
    nextBtn = Routines::buildBitBtn("⇨", -1, this, whileAlive([this](BasicButton&) {
                                        if (auto* registry = mods()) {
                                            registry->setNextSelectedModId();
                                        }
                                        showSelection();
                                    }));
    nextBtn->setBaseWidth(arrowWidth);
    nextBtn->removeCaptionsFromTranslatableList();
    selectBtn = Routines::buildBitBtn("TXID_CAP_SELECT", -1, this, whileAlive([this](BasicButton&) { onSelect(); }));
    // Comes after every child is built: showSelection ends in placeBelowDescription, which moves
    // all three buttons and resizes the panel.
    showSelection();
    alignOnScreen();
}

void ModsSelectionPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    // Held weakly, so this page does not keep the start page alive; onSelect copes with one that
    // has gone.
    pageCaller = paramsOb.callerStartPage;
    // The registry's selection may have moved since the constructor filled the texts, so they are
    // read again on opening.
    showSelection();
}

void ModsSelectionPage::showSelection() {
    const auto* registry = mods();
    // Without a registry the name is a translation id, which works because nameText is
    // translatable; descriptionText is not and gets plain text.
    nameText->showText(registry ? registry->getSelectedModName() : "TXID_CAP_NOMOD");
    descriptionText->showText(registry ? registry->getSelectedModDescription() : "");
    placeBelowDescription();
}

// Must run after each text change, as both measured heights feed the layout. With a name 60 high
// and a description 200 high, the description starts at 140 + 60 + 50 = 250, the buttons stand at
// 250 + 200 + 50 = 500 and the panel is 550 high.
void ModsSelectionPage::placeBelowDescription() {
    descriptionText->setPosition(0, nameText->y() + nameText->getTextHeight() + gap);
    const double rowY = descriptionText->y() + descriptionText->getTextHeight() + gap;
    prevBtn->setPosition(-sizeWidth / 2 + arrowInset, rowY);
    nextBtn->setPosition(sizeWidth / 2 - arrowInset, rowY);
    selectBtn->setPosition(0, rowY);
    bgd->setDims(sizeWidth, rowY + gap);
}

void ModsSelectionPage::onSelect() {
    // A start page that has gone, or a caller of another class, gives null here and only the
    // refresh is skipped.
    if (const auto caller = std::dynamic_pointer_cast<PreStartPage>(pageCaller.lock())) {
        caller->updateModsButtonFromSelectedMod();
    }
    const auto* registry = mods();
    // With no registry the no-mod marker is stored, so a folder remembered earlier does not stay
    // behind.
    PlayersAccount::account->setParamOfName("lastPlayedMod", registry ? registry->getSelectedModFolder()
                                                                      : std::string(ModsManager::noMod));
    hide();
}

void ModsSelectionPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    // The page's origin is the middle of the panel's top edge, so x runs from -sizeWidth / 2 to
    // sizeWidth / 2. On a screen 1080 high the top edge stands at 540 - 300 = 240.
    setPosition(sizes.gameWidth / 2.0, sizes.gameHeight / 2.0 - aboveMiddle);
    closeBtn->setPosition(sizeWidth / 2, 0);
    placeBelowDescription();
}

bool ModsSelectionPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, true);
}

} // namespace tally
