// Stepping, stacking and saving one timed bonus.
#include "gameplay/worlds/service/TimedBonus.h"

#include "Routines.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {
namespace {

constexpr int firstBonusIconFrame = 4;

} // namespace

int iconFrameOfBonusCode(std::string_view code) {
    const auto found = std::find(timedBonusCodes.begin(), timedBonusCodes.end(), code);
    return firstBonusIconFrame +
           (found != timedBonusCodes.end() ? static_cast<int>(found - timedBonusCodes.begin()) : 0);
}

void TimedBonus::doStep(double dt) {
    // A wall clock set back steps the modelled time backwards; a bonus must not win back time from that.
    dt = std::max(dt, 0.0);
    if (!isActive) {
        calculatedCoef = 1;
        return;
    }
    if (dt <= timeLeft) {
        timeLeft -= dt;
        timeElapsed += dt;
        calculatedCoef = coef;
        return;
    }
    calculatedCoef = 1 + (coef - 1) * timeLeft / dt;
    timeElapsed += timeLeft;
    timeLeft = 0;
    isActive = false;
}

void TimedBonus::addValue(double cf, double duration) {
    if (!isActive) {
        isActive = true;
        timeElapsed = 0;
        timeLeft = duration;
        coef = cf;
        calculatedCoef = cf;
        return;
    }
    const double total = timeLeft + duration;
    // Nothing left and nothing added weighs nothing: the bonus keeps its multiplier.
    if (total > 0) {
        coef = 1 + ((coef - 1) * timeLeft + (cf - 1) * duration) / total;
    }
    calculatedCoef = coef;
    timeLeft = total;
}

TimedBonusInfo TimedBonus::exportPropsObject() const {
    return {.code = code, .coef = coef, .timeLeft = timeLeft, .timeElapsed = timeElapsed};
}

int TimedBonus::loadFromAr(const SaveArray& ar, int index) {
    index = Routines::loadStringFromAr(ar, index, code);
    coef = ar.finiteAt(index++);
    timeLeft = ar.finiteAt(index++);
    timeElapsed = ar.finiteAt(index++);
    return index + 2;
}

int TimedBonus::save2Ar(SaveArray& ar, int index) const {
    index = Routines::saveString2Ar(ar, index, code);
    ar.set(index++, coef);
    ar.set(index++, timeLeft);
    ar.set(index++, timeElapsed);
    return ar.setZeros(index, 2);
}

} // namespace tally
