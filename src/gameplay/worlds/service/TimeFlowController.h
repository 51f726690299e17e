// The world clock: a real, a modelled and an in-game time, and the catch-up of time spent away.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tally {

/// How a gap of a second or more between the real and the modelled clock is played.
enum class TimeSpeedMode {
    /// Spread over a number of frames that grows with the gap.
    chase,
    /// Spread over three frames.
    immediate,
    /// Stepped at once, and the world is told of the gap.
    other,
    /// Dropped but for one second.
    none,
};

/// All times are seconds. The real clock comes from the wall clock once, at a new world or a load, and then
/// follows the monotonic clock only, so that changing the device's date mid-run moves nothing.
class TimeFlowController final : public SavedWorldParamsController {
public:
    explicit TimeFlowController(World& world) : SavedWorldParamsController(world) {}

    /// Brings the three clocks up to date for this frame and leaves the frame's three durations.
    void actualizeTime();

    [[nodiscard]] double getRealWorldTime() const { return outerWorldTime; }
    [[nodiscard]] double getCurrentModelledWorldTime() const { return modelledOuterWorldTime; }
    [[nodiscard]] double getCorrespondingIngameTime() const { return correspondingIngameTime; }

    void initTime4NewWorld();
    /// Sets the modelled clock back, so that the next frame plays the time as a catch-up.
    void cheatForwardTime(double dt) { modelledOuterWorldTime -= dt; }
    void cancelSpeeding() { isSpeeding = false; }
    [[nodiscard]] bool isSpeedingTime() const { return isSpeeding; }

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override;

    [[nodiscard]] const std::vector<double>& timeChanges() const { return storyOfTimeChanges; }

    TimeSpeedMode timeSpeedMode = TimeSpeedMode::chase;
    double outerWorldDt = 0;
    double modelledOuterWorldDt = 0;
    double correspondingIngameDt = 0;

private:
    /// The real clock at the present moment of the monotonic clock.
    [[nodiscard]] double realTimeNow() const;
    void takeStartMomentFromWallClock();
    /// The step of the modelled clock in this frame for a gap, starting or continuing a catch-up.
    [[nodiscard]] double chooseStep(double gap);

    /// A trial copy reads a block that may never be loaded, so a clock set back there is no news yet.
    bool reportsClockChanges = true;
    bool isSpeeding = false;
    std::int32_t frameNum2Speed = 0;
    std::int32_t frames2Speed = 0;
    double momentOfStartInSec = 0;
    double outerWorldTime = 0;
    double modelledOuterWorldTime = 0;
    double correspondingIngameTime = 0;
    double speedingTimeStart = 0;
    std::vector<double> storyOfTimeChanges;
};

} // namespace tally
