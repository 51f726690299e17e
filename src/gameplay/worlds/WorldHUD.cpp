// The base of a world's HUD.
#include "gameplay/worlds/WorldHUD.h"

#include "StageSizeManager.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "platform/display/DisplayContainer.h"

namespace tally {
namespace {

constexpr double seldomUpdatePeriod = 0.5;

} // namespace

WorldHUD::WorldHUD(std::shared_ptr<DisplayContainer> layer, World& world) : parSpr(std::move(layer)), myWorld(world) {}

WorldHUD::~WorldHUD() = default;

void WorldHUD::setUp() {
    createHudElements();
    alignElements();
}

void WorldHUD::doAnimStep(double dt) {
    currentTime += dt;
    if (currentTime - lastUpdatesTime >= seldomUpdatePeriod) {
        seldomUpdateInterface();
        lastUpdatesTime = currentTime;
    }
}

void WorldHUD::react2Resize() {
    alignElements();
}

void WorldHUD::alignElements() {
    buildZone4TimeBonusInformers();
}

void WorldHUD::buildZone4TimeBonusInformers() {
    const auto& sizes = WorldEnvironment::get().sizes();
    constexpr double sideMargin = 120;
    const double top = sizes.topMenuDelta + 50;
    zone4TimeBonusInformers = {sideMargin, top, sizes.gameWidth - 2 * sideMargin, 10};
}

} // namespace tally
