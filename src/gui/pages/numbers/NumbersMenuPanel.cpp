/*
 * Builds the game's menu panel, arranges its buttons in three columns above a shared bottom row,
 * and carries out their presses. The buttons are created once, in the constructor, and some of
 * them may be absent; the layout therefore works from those that exist and sizes the panel to fit.
 * Each opening hands in the world, which the presses then look up again when they need it. News
 * and code entry open over the pages already open, while choosing levels and posting a screenshot
 * hide the panel.
 */
#include "gui/pages/numbers/NumbersMenuPanel.h"

#include "Main.h"
#include "StageSizeManager.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "globals/MenuCommandsPerformer.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"

#include <algorithm>
#include <initializer_list>

namespace tally {
namespace {

constexpr double captionY = 20;
constexpr double firstRowY = 130;
constexpr double rowPitch = 100;
// Taken from half the panel's width, this gives the middle line of both side columns.
constexpr double sideColumnsInset = 100;
constexpr double rowButtonsFromMiddle = 200;
constexpr double belowLastRow = 50;

// The match is exact, including case. It reads the running game's configuration, so the game
// object has to exist before the panel is built.
bool isApple() {
    return Main::self->config.platform == "Apple";
}

// The result may be null, so it is tested before use.
MenuCommandsPerformer* commands() {
    return MenuCommandsPerformer::self;
}

} // namespace

NumbersMenuPanel::NumbersMenuPanel() {
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    cap = MultilangTextField::create("TXID_MSGCAP_MENU", {.y = static_cast<int>(captionY),
                                                          .maxWidth = static_cast<int>(sizeWidth - 240),
                                                          .maxLines = 1,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .needsImmediateChangeOnLangChange = true});
    addChild(cap);

    newsBtn = PageParts::addTextButton(*this, "TXID_CAP_NEWS", wideButtonWidth, whileAlive([this](BasicButton&) {
        PageParts::openOverOpenPages(PageClass::of<NewsPage>(), world());
    }));
    levelsBtn = PageParts::addTextButton(*this, "TXID_CAP_LEVELS", wideButtonWidth,
                                         whileAlive([this](BasicButton&) { showLevels(); }));
    creditsBtn = PageParts::addCreditsButton(*this, rowButtonWidth);
    moreBtn = PageParts::addMoreGamesButton(*this, rowButtonWidth);
    langBtn = PageParts::addLanguageButton(*this);
    gdprBtn = PageParts::addConsentButton(*this);
    soundBtn = PageParts::addSoundButton(*this);
    screenshotBtn = PageParts::addSmallButton(*this, "photo", whileAlive([this](BasicButton&) { postScreenshot(); }));
    // On Apple the code button is never created and its pointer stays null, which is why the
    // layout tests it before placing it.
    if (!isApple()) {
        codeBtn =
            PageParts::addTextButton(*this, "TXID_CAP_ENTERCODE", wideButtonWidth, whileAlive([this](BasicButton&) {
                PageParts::openOverOpenPages(PageClass::of<CodeEnterPage>(), world());
            }));
    }
    windowModes = PageParts::addWindowModeButtons(*this);
    exitDosButton = PageParts::addQuitButton(*this, rowButtonWidth);
    // Needs the buttons above to exist, as most of them are placed without a check.
    alignOnScreen();
}

void NumbersMenuPanel::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    myWorld = paramsOb.world;
    // Done at each opening, so the icon matches the sound setting of that moment and not that of
    // the panel's creation.
    PageParts::showSoundIcon(*soundBtn);
}

void NumbersMenuPanel::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    setPosition(sizes.gameWidth / 2.0, 120 + sizes.topMenuDelta);
    closeBtn->setPosition(sizeWidth / 2 - 50, 0);
    cap->setMaxTextWidth(sizeWidth - 240);
    // Refreshed with each layout, so that the buttons shown agree with the window mode in force.
    windowModes.showForCurrentMode();

    const double side = sizeWidth / 2 - sideColumnsInset;
    screenshotBtn->setPosition(-side, firstRowY);
    windowModes.setPosition(-side, firstRowY + rowPitch);
    // The end of a column is where its next row would start. The left one holds the screenshot
    // button and, on a PC, the window buttons as well: 130 + 2 * 100 = 330 there, 230 elsewhere.
    const double leftEnd = firstRowY + rowPitch * (Main::self->isPC() ? 2 : 1);
    double rightEnd = firstRowY;
    for (const auto& button : {langBtn, soundBtn, gdprBtn}) {
        // A missing button takes no row, so the ones after it close the gap. All three present end
        // the column at 430, two at 330.
        if (button) {
            button->setPosition(side, rightEnd);
            rightEnd += rowPitch;
        }
    }
    double middleEnd = firstRowY;
    for (const auto& button : {newsBtn, levelsBtn, codeBtn}) {
        if (button) {
            button->setPosition(0, middleEnd);
            middleEnd += rowPitch;
        }
    }
    // Without the code or the consent button a column is shorter, and the rows below move up under the longest.
    const double creditsY = std::max({middleEnd, leftEnd, rightEnd});
    creditsBtn->setPosition(-rowButtonsFromMiddle, creditsY);
    moreBtn->setPosition(rowButtonsFromMiddle, creditsY);
    exitDosButton->setPosition(0, creditsY + rowPitch);
    // The quit button has its place below the credits row even when hidden, but the panel reaches
    // down to it only when it shows. With the credits row at 430 and buttons 80 high, the panel is
    // 430 + 40 + 50 = 520 high without it and 620 with it.
    const auto& lastRow = exitDosButton->isVisible() ? *exitDosButton : *creditsBtn;
    const double lastRowBottom = lastRow.y() + lastRow.getBaseHeight() / 2;
    bgd->setDims(sizeWidth, lastRowBottom + belowLastRow);
}

bool NumbersMenuPanel::handleKeyboardEvent(const KeyEvent& e) {
    // A hidden panel must not take keys meant for the game or another page. The base page gets the
    // key next, and only what it leaves can close the panel.
    if (!isVisible()) {
        return false;
    }
    if (InterfacePage::handleKeyboardEvent(e)) {
        return true;
    }
    return PageParts::closeOnBackKey(*this, *closeBtn, e, false);
}

void NumbersMenuPanel::showLevels() {
    // If the world has ended or is of another kind, the press merely closes the panel.
    if (const auto world = std::dynamic_pointer_cast<NumbersWorld>(myWorld.lock())) {
        world->showLevelSelection();
    }
    hide();
}

void NumbersMenuPanel::postScreenshot() {
    // Hidden before the screenshot is requested, so that the menu doesn't cover the board in it.
    // Without a performer the press only closes the panel.
    hide();
    if (auto* performer = commands()) {
        performer->sendScreenshot2Discord();
    }
}

} // namespace tally
