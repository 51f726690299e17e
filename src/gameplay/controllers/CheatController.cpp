// The hidden tap-sequence detector.
#include "gameplay/controllers/CheatController.h"

#include "StageSizeManager.h"
#include "gameplay/controllers/TouchController.h"
#include "gameplay/controllers/TouchInfo.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"

#include <cmath>

namespace tally {
namespace {

// Feeds the first finger's presses to a list of sequences whose zones are the left and right
// tenths of the screen. The constructor registers the zones as fractions and then calls
// react2Resize, which has to run again after each change of game size because presses are compared
// in game units. When a sequence completes, checkCheat hands its index in the list to the current
// world, so the order of the list fixes the ids.
constexpr Rect leftStrip{0, 0, 0.1, 1};
constexpr Rect rightStrip{0.9, 0, 0.1, 1};

} // namespace

CheatController::CheatController(TouchController& controller) : controller(controller) {
    // Seven presses that nobody makes by chance, and that a tester can learn.
    CheatSequence sequence;
    for (const auto& strip : {leftStrip, rightStrip, leftStrip, leftStrip, rightStrip, rightStrip, leftStrip}) {
        sequence.registerRect(strip);
    }
    cheats.push_back(std::move(sequence));
    react2Resize();
}

void CheatController::react2Resize() {
    const auto& sizes = WorldEnvironment::get().sizes();
    for (auto& cheat : cheats) {
        cheat.setActualScreenSize(sizes.gameWidth, sizes.gameHeight);
    }
}

void CheatController::checkCheat(const TouchInfo& first, const TouchInfo& /*second*/) {
    // An event without the first finger starts all sequences over, whereas its moves and releases
    // leave the progress alone.
    if (!first.isOnThisCheck) {
        for (auto& cheat : cheats) {
            cheat.reset();
        }
        return;
    }
    if (first.phase != TouchPhase::began) {
        return;
    }
    for (std::size_t index = 0; index < cheats.size(); ++index) {
        auto& cheat = cheats[index];
        cheat.checkTouchCoords(std::trunc(first.nowPoint.x), std::trunc(first.nowPoint.y));
        if (cheat.hasTriggered) {
            // Cleared before the world is told, so one completion is reported once; with no world
            // it is dropped.
            cheat.hasTriggered = false;
            if (const auto world = controller.currentWorld()) {
                world->performCheatOfId(static_cast<std::int32_t>(index));
            }
        }
    }
}

} // namespace tally
