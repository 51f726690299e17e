// The column of notification buttons of a world HUD.
#include "gameplay/worlds/ScreenNotificationsController.h"

#include "StageSizeManager.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BasicButton.h"
#include "gui/service/UltimateTweener.h"
#include "platform/loop/Random.h"

#include <cmath>

namespace tally {
namespace {

constexpr double columnStep = 100;
constexpr int pulseTicks = 24;
constexpr double pulseRotation = 1;
constexpr double pulseScale = 1.5;
constexpr double offerButtonX = 55;

} // namespace

ScreenNotificationsController::ScreenNotificationsController(WorldHUD& hud)
    : myHud(hud), lifeGuard(hud), twn(std::make_unique<UltimateTweener>(WorldEnvironment::get().loop())) {
    // The pulse has to undo itself: nothing else here sets a button's rotation or scale back.
    twn->setTwnMode(UltimateTweener::MODE_THEREANDBACK);
}

// Defined here because the header only forward-declares UltimateTweener, and unique_ptr needs the
// complete type to delete it.
ScreenNotificationsController::~ScreenNotificationsController() = default;

bool ScreenNotificationsController::hasNotificationOfCode(const std::string& code, bool accountInvisibleButtons) const {
    const auto found = notificationDictOb.find(code);
    if (found == notificationDictOb.end()) {
        return false;
    }
    return accountInvisibleButtons || found->second->isVisible();
}

void ScreenNotificationsController::createNotificationOfCode(const std::string& code) {
    // A button made earlier is reused, so it keeps its place in the column's order. The offer
    // button is refreshed too, as the offer may have changed while it was hidden.
    if (const auto found = notificationDictOb.find(code); found != notificationDictOb.end()) {
        found->second->setVisible(true);
        if (found->second == myOfferButton) {
            myOfferButton->updateViewFromCurrentOffer(myHud.world());
        }
        return;
    }
    auto button = myHud.createNotificationButtonOfCode(code);
    // The HUD may have no button for a code. Nothing is recorded then, so a later call asks the
    // HUD again.
    if (!button) {
        return;
    }
    // The button's type, not its code, makes it the offer button, which alignNotifications then
    // keeps out of the column.
    if (auto offer = std::dynamic_pointer_cast<OfferButton>(button)) {
        myOfferButton = std::move(offer);
        myOfferButton->updateViewFromCurrentOffer(myHud.world());
    }
    // The map finds a button by code, and the vector keeps the order in which the column is laid
    // out. A new button must enter both.
    notificationDictOb[code] = button;
    notificationButtons.push_back(button);
    // The tap handler learns from strVal which page to open.
    button->strVal = code;
    button->registerOnUpFunction(
        lifeGuard.whileAlive([this](BasicButton& pressed) { onNotificationButtonClick(pressed); }));
    myHud.addObject2Par(button);
}

void ScreenNotificationsController::hideNotificationOfCode(const std::string& code) {
    if (const auto found = notificationDictOb.find(code); found != notificationDictOb.end()) {
        // Leaves a gap in the column until alignNotifications runs again.
        found->second->setVisible(false);
    }
}

void ScreenNotificationsController::alignNotifications(double x0, double y0, const std::string& dir) {
    // Kept so that a tap can realign the column without knowing the anchor.
    storedX0 = x0;
    storedY0 = y0;
    storedDir = dir;
    Point step;
    if (dir == "left") {
        step = {-columnStep, 0};
    } else if (dir == "right") {
        step = {columnStep, 0};
    } else if (dir == "up") {
        step = {0, -columnStep};
    } else if (dir == "down") {
        step = {0, columnStep};
    }
    // Only visible column buttons take a place, so hidden ones leave no gap: from the anchor (945,
    // 140) going down, with the second of three hidden, the first stands at y 240 and the third at
    // 340.
    int place = 0;
    for (const auto& button : notificationButtons) {
        if (button->isVisible() && button != myOfferButton) {
            ++place;
            button->setPosition(x0 + place * step.x, y0 + place * step.y);
        }
    }
    if (myOfferButton && myOfferButton->isVisible()) {
        myOfferButton->setPosition(offerButtonX, WorldEnvironment::get().sizes().gameHeight * 0.5);
    }
}

void ScreenNotificationsController::onNotificationButtonClick(BasicButton& button) {
    // Copies: opening the page may make or hide buttons.
    const std::string code = button.strVal;
    const std::int32_t number = button.numVal;
    myHud.openNotificationFromButton(code, number);
    // Hidden after the page opens, so the button ends up hidden even if opening the page showed
    // its code again. The realignment then closes the gap.
    button.setVisible(false);
    alignNotifications(storedX0, storedY0, storedDir);
}

std::shared_ptr<BasicButton> ScreenNotificationsController::getRandomVisibeButton() const {
    std::shared_ptr<BasicButton> chosen;
    int visibleSoFar = 0;
    // One pass is enough without counting first. Of three visible buttons the first stays chosen
    // with chance 1/2 * 2/3 = 1/3. With none visible the result is null.
    for (const auto& button : notificationButtons) {
        if (!button->isVisible()) {
            continue;
        }
        ++visibleSoFar;
        // The k-th visible button replaces the choice with chance 1 / k, so every one is equally likely.
        if (GuiEnvironment::current->random().next() < 1.0 / visibleSoFar) {
            chosen = button;
        }
    }
    return chosen;
}

void ScreenNotificationsController::doAnimStep(double dt) {
    const double before = timeExisting;
    timeExisting += dt;
    // A pulse is due when the step crosses a multiple of the period: from 9.98 to 10.01 the floors
    // are 0 and 1. A long step that crosses several multiples still gives one pulse.
    if (std::floor(before / pulsePeriod) != std::floor(timeExisting / pulsePeriod)) {
        if (const auto button = getRandomVisibeButton()) {
            // Only rotation and scale are tweened; position is left unchanged, so the pulse does
            // not work against alignNotifications. The offer button is in the same list and can be
            // picked too.
            twn->tweenItem2State(button, pulseTicks, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                 UltimateTweener::unchanged, UltimateTweener::unchanged, pulseRotation,
                                 UltimateTweener::unchanged, pulseScale);
        }
    }
    if (myOfferButton && myOfferButton->isVisible()) {
        myOfferButton->doAnimStep(dt);
    }
}

} // namespace tally
