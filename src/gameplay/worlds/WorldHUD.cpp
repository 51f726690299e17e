// The base of a world's HUD.
#include "gameplay/worlds/WorldHUD.h"

#include "StageSizeManager.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/visual/TimedBonusesInformersController.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/service/OffersController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/SpreadedCalculationsProgressInformer.h"
#include "gui/pages/InterfacePage.h"
#include "platform/display/DisplayContainer.h"

namespace tally {
namespace {

// Runs the part of the HUD that worlds share: a gauge for spread calculations, notification
// buttons and the informers of timed bonuses. Set-up makes the gauge, then places it and computes
// the zone for the informers. After that, each animation step advances the HUD's own time,
// refreshes the informers at intervals and steps the notifications. Positions come from the sizes
// in the published WorldEnvironment, so one must exist before set-up and at every resize.
constexpr double seldomUpdatePeriod = 0.5;
/// The news and rate buttons: the exclamation icon on the third base look and the first cover.
constexpr int notificationIcon = 0;
constexpr int notificationBase = 3;
constexpr int notificationCover = 1;

} // namespace

// Both controllers receive the HUD while it is still being built. The layer and the world are
// already set by then, being declared earlier, but the gauge does not exist until set-up.
WorldHUD::WorldHUD(std::shared_ptr<DisplayContainer> layer, World& world)
    : parSpr(std::move(layer)),
      myWorld(world),
      screenNotificationsController(std::make_unique<ScreenNotificationsController>(*this)),
      timedBonusesInformersController(std::make_unique<TimedBonusesInformersController>(*this)) {}

WorldHUD::~WorldHUD() = default;

// The elements come first because alignElements skips a gauge that has not been made.
void WorldHUD::setUp() {
    createHudElements();
    alignElements();
}

// The gauge starts hidden and outside the layer. An override that does not make it must also
// replace the progress methods below, which use it without a null check.
void WorldHUD::createHudElements() {
    spreadedCalculationsProgressInformer = std::make_shared<SpreadedCalculationsProgressInformer>();
    spreadedCalculationsProgressInformer->setVisible(false);
}

void WorldHUD::doAnimStep(double dt) {
    currentTime += dt;
    // The timer restarts from the current time, so the excess is not carried over: steps of 0.2 s
    // update at 0.6 and 1.2 s, and one step of 3 s updates once.
    if (currentTime - lastUpdatesTime >= seldomUpdatePeriod) {
        seldomUpdateInterface();
        lastUpdatesTime = currentTime;
    }
    screenNotificationsController->doAnimStep(dt);
}

void WorldHUD::seldomUpdateInterface() {
    timedBonusesInformersController->updateInformers(myWorld.timedBonusesController->exportBonusesInfo());
    // Handing over the zone again realigns the informers that the update may just have changed.
    giveZone2Informers();
}

void WorldHUD::giveZone2Informers() {
    const auto& zone = zone4TimeBonusInformers;
    // The controller takes the centre, not the left edge: a game width of 800 gives a zone from
    // 120, 560 wide, so 400 is passed. The casts drop fractions.
    timedBonusesInformersController->setZone4Informers(static_cast<std::int32_t>(zone.x + zone.width / 2),
                                                       static_cast<std::int32_t>(zone.y),
                                                       static_cast<std::int32_t>(zone.width));
    timedBonusesInformersController->alignInformers();
}

void WorldHUD::react2Resize() {
    alignElements();
}

// Hides just the gauge; buttons and bonus informers stay as they are.
void WorldHUD::hideAll() {
    if (spreadedCalculationsProgressInformer) {
        spreadedCalculationsProgressInformer->setVisible(false);
    }
}

void WorldHUD::alignElements() {
    if (spreadedCalculationsProgressInformer) {
        spreadedCalculationsProgressInformer->setPosition(WorldEnvironment::get().sizes().gameWidth / 2.0, 100);
    }
    // The zone must be rebuilt before it is handed over, or the informers would keep the place
    // from the old screen size.
    buildZone4TimeBonusInformers();
    giveZone2Informers();
}

void WorldHUD::buildZone4TimeBonusInformers() {
    const auto& sizes = WorldEnvironment::get().sizes();
    constexpr double sideMargin = 120;
    const double top = sizes.topMenuDelta + 50;
    zone4TimeBonusInformers = {sideMargin, top, sizes.gameWidth - 2 * sideMargin, 10};
}

// Without a layer the object is silently not added.
void WorldHUD::addObject2Par(const std::shared_ptr<DisplayObject>& object) {
    if (parSpr) {
        parSpr->addChild(object);
    }
}

void WorldHUD::placeObjectOnScreen(const std::shared_ptr<DisplayObject>& object) {
    addObject2Par(object);
}

// The base knows no coordinates, so every code yields the origin.
void WorldHUD::loadElementCoords2Point(Point& point, const std::string& /*elemCode*/) {
    point = {0, 0};
}

std::shared_ptr<BasicButton> WorldHUD::createNotificationButtonOfCode(const std::string& code) {
    if (code == "news" || code == "rate") {
        return std::make_shared<SmallButton>(notificationIcon, notificationBase, notificationCover);
    }
    if (code == "offer") {
        return std::make_shared<OfferButton>();
    }
    return nullptr;
}

void WorldHUD::openNotificationFromButton(const std::string& strVal, std::int32_t /*numVal*/) {
    const auto& environment = WorldEnvironment::get();
    if (strVal == "news") {
        environment.openNewsPage();
    } else if (strVal == "rate") {
        environment.showRateGameRequest();
    } else if (strVal == "offer") {
        myWorld.offersController->acceptOffer();
    }
}

void WorldHUD::showNotificationButtonIfNonexistent(const std::string& code, bool accountInvisibleButtons) {
    if (!screenNotificationsController->hasNotificationOfCode(code, accountInvisibleButtons)) {
        screenNotificationsController->createNotificationOfCode(code);
    }
}

void WorldHUD::hideNotificationButton(const std::string& code) {
    screenNotificationsController->hideNotificationOfCode(code);
}

// A total of zero or less shows as complete, which also avoids dividing by zero; 3 of 4 shows
// 0.75.
void WorldHUD::showSpreadedCalculationsProgress(std::int32_t numDone, std::int32_t numTotal) {
    spreadedCalculationsProgressInformer->showFraction(numTotal <= 0 ? 1.0 : static_cast<double>(numDone) / numTotal);
}

// The gauge sits in the layer only from here until showSpreadedCalculationsEnd takes it out.
void WorldHUD::showSpreadedCalculationsStart() {
    addObject2Par(spreadedCalculationsProgressInformer);
    spreadedCalculationsProgressInformer->setVisible(true);
    spreadedCalculationsProgressInformer->showFraction(0);
}

void WorldHUD::showSpreadedCalculationsEnd() {
    spreadedCalculationsProgressInformer->setVisible(false);
    spreadedCalculationsProgressInformer->removeFromParent();
}

std::int32_t WorldHUD::findIndexOfLowestVisiblePage() const {
    if (!parSpr) {
        return -1;
    }
    const auto& children = parSpr->allChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        // Other display objects share the layer and are passed over: a button, a hidden page and a
        // visible page give 2.
        const auto* page = dynamic_cast<const InterfacePage*>(children[index].get());
        if (page != nullptr && page->isVisible()) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

} // namespace tally
