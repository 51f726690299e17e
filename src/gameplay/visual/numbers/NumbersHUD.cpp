// Builds and aligns the number HUD's controls and hands tasks to the board.
#include "gameplay/visual/numbers/NumbersHUD.h"

#include "StageSizeManager.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/visual/numbers/BgdOfMathSymbols.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gui/buttons/SmallButton.h"
#include "gui/text/MultilangTextField.h"

namespace tally {
namespace {

/// The look that the menu, hint and discard buttons share.
constexpr int controlBase = 4;
constexpr int controlCover = 3;
constexpr double menuFromRight = 55;
constexpr double menuFromTop = 60;
// StandardHUD uses the same distance when it realigns the column from the menu button's position,
// so both paths give one anchor; if they differed, the column would jump whenever a notification
// is added.
constexpr double notificationsBelowMenu = 80;
/// The hint button stands this far left of the menu button, and the discard button as far left of it.
constexpr double controlSpacing = 110;
constexpr double hintLineX = 25;
constexpr double hintLineFromTop = 35;
constexpr double hintLineRightReserve = 70;
constexpr int hintLineMostLines = 2;

std::shared_ptr<SmallButton> controlButton(std::string_view icon) {
    auto button = std::make_shared<SmallButton>(0, controlBase, controlCover);
    button->setIconByCode(icon);
    return button;
}

} // namespace

// The handles stay null until createHudElements has run, so each one is tested before it is
// detached from the layer.
NumbersHUD::~NumbersHUD() {
    // The layer outlives the HUD. The buttons' calls find the HUD gone and do nothing, should one still be queued.
    for (const auto& button : {menuButton, hintsBtn, hintsDiscardBtn}) {
        if (button) {
            button->removeFromParent();
        }
    }
    if (taskScreen) {
        // The board holds hooks that capture this HUD, two of them as a bare this, so it is
        // disconnected while the HUD still exists and before it leaves the layer.
        taskScreen->disconnect();
        taskScreen->removeFromParent();
    }
    if (smbBgd) {
        smbBgd->removeFromParent();
    }
    if (hintsTxt) {
        hintsTxt->getRemovedFromAllTextFields();
        hintsTxt->removeFromParent();
    }
}

void NumbersHUD::linkWorld(WorldLinks worldLinks) {
    // Replaces all four links at once. The controls read the links at the moment of a press, so
    // linking after the controls are built is enough, and a press on an unlinked control does
    // nothing.
    links = std::move(worldLinks);
}

void NumbersHUD::createHudElements() {
    // Must come first: the base makes menuButton, which the next lines restyle.
    StandardHUD::createHudElements();
    menuButton->setBaseFrame(controlBase);
    menuButton->setTopFrame(controlCover);

    const auto& sizes = WorldEnvironment::get().sizes();
    smbBgd = std::make_shared<BgdOfMathSymbols>(sizes.gameWidth, sizes.gameHeight);
    // Objects are stacked in the order they are added, so moving this call or one of those below
    // changes what covers what.
    addObject2Par(smbBgd);

    taskScreen = NumberScreen::create({
        .alphabet =
            [this] {
                // Looked up on every call and not captured once, because the World constructor
                // builds the HUD before it sets its ballanser. A null or differently typed
                // ballanser makes the cast yield null, and the alphabet is then empty.
                const auto* numbers = dynamic_cast<const NumbersBallanser*>(myWorld.ballanser.get());
                return numbers ? numbers->alphabet4LetterTokens : std::u16string();
            },
        .showHintText = [this](const std::string& hint) { showHintText(hint); },
        .loadNextTask = lifeGuard.whileAlive([this] {
            if (links.loadNextTask) {
                links.loadNextTask();
            }
        }),
    });
    addObject2Par(taskScreen);

    hintsBtn = controlButton("idea");
    hintsBtn->registerOnUpFunction(lifeGuard.whileAlive([this](BasicButton&) { onHintsClick(); }));
    addObject2Par(hintsBtn);
    hintsDiscardBtn = controlButton("close");
    hintsDiscardBtn->registerOnUpFunction(lifeGuard.whileAlive([this](BasicButton&) { onHintsDiscardClick(); }));
    // There is no hint to discard at first; showDiscardHintButton brings the button up later.
    hintsDiscardBtn->setVisible(false);
    addObject2Par(hintsDiscardBtn);
    hintsTxt = MultilangTextField::create("", {.maxLines = hintLineMostLines,
                                               .fontScale = 1,
                                               .tint = 0xFFFFFF,
                                               .align = TextAlign::left,
                                               .needsImmediateChangeOnLangChange = true});
    addObject2Par(hintsTxt);
    // Again, so that it lies on top of everything else.
    addObject2Par(menuButton);
}

void NumbersHUD::alignElements() {
    // The base puts the menu button and the notification column at its own offsets. Both are
    // placed again below, so this call has to stay ahead of them.
    StandardHUD::alignElements();
    const auto& sizes = WorldEnvironment::get().sizes();
    // With a game width of 1000 and a topMenuDelta of 0 the button lands at (945, 60). The
    // column's anchor is then (945, 140), and its first visible button stands at y 240.
    menuButton->setPosition(sizes.gameWidth - menuFromRight, sizes.topMenuDelta + menuFromTop);
    screenNotificationsController->alignNotifications(menuButton->x(), menuButton->y() + notificationsBelowMenu,
                                                      "down");
    taskScreen->setPosition(0, 0);
    taskScreen->alignOnScreen();
    smbBgd->setSides(sizes.gameWidth, sizes.gameHeight);
    // The three buttons form a chain, each placed from the one before, so the order matters: with
    // the menu button at x 945, this one stands at 835 and the discard button at 725.
    hintsBtn->setPosition(menuButton->x() - controlSpacing, menuButton->y());
    hintsDiscardBtn->setPosition(hintsBtn->x() - controlSpacing, menuButton->y());
    hintsTxt->setPosition(hintLineX, hintLineFromTop + sizes.topMenuDelta);
    // Keeps the line in the left half of the screen: at a width of 1000 it may take 430, so from x
    // 25 it ends at 455 at the latest.
    hintsTxt->setMaxTextWidth(sizes.gameWidth / 2.0 - hintLineRightReserve);
}

void NumbersHUD::startNewTask(std::int32_t n, std::string_view phrase, std::string_view explanation,
                              std::string_view hint) {
    taskScreen->setVisible(true);
    taskScreen->showTask(n, phrase, explanation, hint);
    // Comes after showTask so that the layout is made for the new task and not for the one before
    // it.
    taskScreen->alignOnScreen();
}

void NumbersHUD::hideTaskElems() {
    // Hides the board alone; the hint buttons and the hint line keep whatever state they had.
    taskScreen->setVisible(false);
}

void NumbersHUD::showHintButton() {
    hintsBtn->setVisible(true);
}

void NumbersHUD::hideHintButton() {
    hintsBtn->setVisible(false);
}

// The two hint buttons are independent: showing or hiding one never touches the other, so the
// caller has to pair them.
void NumbersHUD::showDiscardHintButton() {
    hintsDiscardBtn->setVisible(true);
}

void NumbersHUD::hideDiscardHintButton() {
    hintsDiscardBtn->setVisible(false);
}

void NumbersHUD::showMenuButton() {
    menuButton->setVisible(true);
}

void NumbersHUD::hideMenuButton() {
    menuButton->setVisible(false);
}

void NumbersHUD::showHintText(std::string_view text) {
    // The board reaches this through its showHintText hook, and other code may call it directly.
    // Both write to the same line, so the last text wins.
    hintsTxt->showText(text);
}

std::string NumbersHUD::buildCurrentTaskText() const {
    return taskScreen->buildCurrentTaskText();
}

void NumbersHUD::doAnimStep(double dt) {
    StandardHUD::doAnimStep(dt);
    // World passes its outerWorldDt here and not the in-game step that the effects get.
    smbBgd->step(dt);
}

// Replaces the base's handler without calling it, so the framework's menu stays closed. The base
// already registered the button with a call to this virtual method, which is why createHudElements
// does not register it again.
void NumbersHUD::onMenuClick(BasicButton& /*button*/) {
    if (links.openMenu) {
        links.openMenu();
    }
}

void NumbersHUD::onHintsClick() {
    if (links.openHints) {
        links.openHints();
    }
}

// Neither clears the hint line nor hides the button itself; both are left to the linked call.
void NumbersHUD::onHintsDiscardClick() {
    if (links.discardHint) {
        links.discardHint();
    }
}

} // namespace tally
