// The world clock and its catch-up of time spent away.
#include "gameplay/worlds/service/TimeFlowController.h"

#include "EnhanceWrapper.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "platform/loop/Clock.h"
#include "saves/SaveArray.h"

#include <cmath>

namespace tally {
namespace {

// Turns real time into modelled time and modelled time into in-game time, once per frame.
// actualizeTime reads the real clock, lets chooseStep decide how much of the modelled clock's lag
// to play, and scales that step by the world's coefficient. The start moment must be set by a new
// world or a load before the first frame. A load restores the old modelled time beside a fresh
// real time, so time away simply appears as a large gap.
constexpr double catchUpThreshold = 1.0;
constexpr double framesPerSecond = 60.0;
constexpr double immediateCatchUpSeconds = 0.05;
constexpr double log10OfE = 0.4342944819032518;
/// Beyond a day of clock difference a changed device clock is no accident.
constexpr double likelyCheatSeconds = 86400.0;

} // namespace

double TimeFlowController::realTimeNow() const {
    return momentOfStartInSec + static_cast<double>(WorldEnvironment::get().clock().now()) * 0.001;
}

void TimeFlowController::takeStartMomentFromWallClock() {
    const Clock& clock = WorldEnvironment::get().clock();
    const double wall = clock.wallMilliseconds();
    // The stored convention counts the offset as UTC minus local time.
    const double utcMinusLocalMinutes = -static_cast<double>(clock.utcOffsetMinutes(wall));
    // The monotonic reading is taken off here because realTimeNow adds it back. With an adjusted
    // wall time of 1000 s and a monotonic clock at 40 s, the start is 960 and the present is 1000.
    momentOfStartInSec =
        (wall + utcMinusLocalMinutes * 60.0 * 1000.0) / 1000.0 - static_cast<double>(clock.now()) / 1000.0;
    outerWorldTime = realTimeNow();
}

void TimeFlowController::initTime4NewWorld() {
    // Must come first: it sets outerWorldTime, which the modelled clock copies so that a new world
    // starts without a gap.
    takeStartMomentFromWallClock();
    modelledOuterWorldTime = outerWorldTime;
    correspondingIngameTime = 0;
}

double TimeFlowController::chooseStep(double gap) {
    if (isSpeeding) {
        // The remaining gap is divided by the frames still to go, which also absorbs time that
        // passes during the catch-up. A gap of 9 over three frames plays 3, then 6 / 2 = 3, then 3
        // / 1 = 3, leaving aside that passing time; the next frame ends the catch-up.
        if (frameNum2Speed < frames2Speed - 1) {
            ++frameNum2Speed;
            return gap / static_cast<double>(frames2Speed - frameNum2Speed);
        }
        isSpeeding = false;
        world.showSpeedingCompleteMessageIfNeeded(outerWorldTime - speedingTimeStart);
        return gap;
    }
    // A modelled clock ahead of the real one gives a negative gap, which also returns here. Past
    // this point the gap is at least 1, so its logarithm is not negative.
    if (gap < catchUpThreshold) {
        return gap;
    }
    switch (timeSpeedMode) {
    case TimeSpeedMode::chase:
    case TimeSpeedMode::immediate: {
        // Chase lasts the square root of log10(gap) seconds at 60 frames each: a gap of 10 takes
        // about 60 frames, and one of 10000 about 120.
        const double k =
            timeSpeedMode == TimeSpeedMode::chase ? std::sqrt(std::log(gap) * log10OfE) : immediateCatchUpSeconds;
        frames2Speed = static_cast<std::int32_t>(std::ceil(k * framesPerSecond));
        frameNum2Speed = 0;
        isSpeeding = true;
        speedingTimeStart = modelledOuterWorldTime;
        world.react2StartTimeSpeeding(speedingTimeStart);
        // A gap of exactly 1 has logarithm 0 and so no frames in chase mode; it is then played
        // whole instead of dividing by zero.
        return frames2Speed > 0 ? gap / static_cast<double>(frames2Speed) : gap;
    }
    case TimeSpeedMode::other:
        world.giveOtherOfflineReward(gap);
        return gap;
    case TimeSpeedMode::none:
        modelledOuterWorldTime = outerWorldTime - 1.0;
        return 1.0;
    }
    return gap;
}

void TimeFlowController::actualizeTime() {
    const double previousReal = outerWorldTime;
    outerWorldTime = realTimeNow();
    outerWorldDt = outerWorldTime - previousReal;

    const double gap = outerWorldTime - modelledOuterWorldTime;
    double step = chooseStep(gap);
    // A dropped gap moves the modelled clock first; the frame reports the one second that it then steps.
    const double previousModelled = modelledOuterWorldTime;
    // The gap is measured again because chooseStep can move the modelled clock, and the step must
    // not carry it past the real one.
    step = std::min(step, outerWorldTime - modelledOuterWorldTime);
    modelledOuterWorldTime += step;
    modelledOuterWorldDt = modelledOuterWorldTime - previousModelled;

    // The coefficient is asked for with the step's length and applies to the whole step, so it has
    // to be fetched after the step is settled.
    const double coefficient = world.getMasterTimeCoef(modelledOuterWorldDt);
    const double previousIngame = correspondingIngameTime;
    correspondingIngameTime += coefficient * modelledOuterWorldDt;
    correspondingIngameDt = correspondingIngameTime - previousIngame;
}

int TimeFlowController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, modelledOuterWorldTime);
    ar.set(index++, correspondingIngameTime);
    ar.set(index++, outerWorldTime);
    index = ar.setZeros(index, 2);
    ar.set(index++, static_cast<double>(storyOfTimeChanges.size()));
    for (const double change : storyOfTimeChanges) {
        ar.set(index++, change);
    }
    return index;
}

int TimeFlowController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    modelledOuterWorldTime = ar.finiteAt(index++);
    correspondingIngameTime = ar.finiteAt(index++);
    const double savedReal = ar.finiteAt(index++);
    index += 2;
    const std::int32_t count = readStoredCount(ar, index++);
    storyOfTimeChanges.clear();
    for (std::int32_t entry = 0; entry < count; ++entry) {
        storyOfTimeChanges.push_back(ar.finiteAt(index++));
    }
    // Replaces outerWorldTime with the present but leaves the loaded modelled time alone; the
    // difference is what the next frame catches up.
    takeStartMomentFromWallClock();
    // Adds one entry per load: positive for time away, negative when the clock now reads earlier
    // than at the save.
    storyOfTimeChanges.push_back(outerWorldTime - savedReal);
    if (reportsClockChanges && savedReal > outerWorldTime) {
        const double delta = savedReal - outerWorldTime;
        EnhanceWrapper::logEventObject(delta <= likelyCheatSeconds ? "time_cheat_suspected" : "time_cheat_likely",
                                       {{"time_delta", delta}});
    }
    return index;
}

std::unique_ptr<SavedWorldParamsController> TimeFlowController::trialCopy() const {
    auto copy = std::make_unique<TimeFlowController>(world);
    copy->reportsClockChanges = false;
    return copy;
}

} // namespace tally
