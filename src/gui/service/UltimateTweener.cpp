// Moves one display object to new values of some of its properties along an easing curve, on a timer of its own.
#include "gui/service/UltimateTweener.h"

#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"

#include <cassert>
#include <cmath>

namespace tally {

namespace {

constexpr double periodMs = 1000.0 / UltimateTweener::ticksPerSecond;

/// Milliseconds from the start to the given tick, so that whole-millisecond periods add up to exactly 60 a second.
Milliseconds tickTime(long tick) {
    // Each tick is rounded from the start, not from the tick before, so errors do not add up:
    // ticks 1, 2 and 3 fall at 17, 33 and 50 ms, which gives periods of 17, 16 and 17.
    return static_cast<Milliseconds>(std::llround(static_cast<double>(tick) * periodMs));
}

// Parabolic humps of height 1, each 1 / waves long. With 2 waves and t = 0.75, r is 0.5, one
// stretch is skipped, u is 0.25 and the result is 1. A fractional count ends part way up a hump.
double wave(double t, double waves) {
    // Written as a negation so that NaN is turned away along with zero and negative counts, before
    // the division.
    if (!(waves > 0)) {
        return 0;
    }
    const double r = 1 / waves;
    // The stretch of length r that t falls in, t itself ending up in (0, r].
    const double stretches = std::max(0.0, std::ceil(t / r) - 1);
    const double u = t - stretches * r;
    return 4 / (r * r) * u * (r - u);
}

// Interpolates linearly between neighbours. For {0, 2, 1} and t = 0.75, i is 1 and g is 0.5,
// giving 1.5.
double byArray(double t, const std::vector<double>& b) {
    if (b.empty()) {
        return 0;
    }
    const auto n = static_cast<int>(b.size()) - 1;
    const int i = static_cast<int>(n * t);
    // Covers t = 1, where b[i + 1] would lie past the end, and a single value, where n is 0 and
    // the division below would fail.
    if (i >= n) {
        return b.back();
    }
    const double g = (t - static_cast<double>(i) / n) * n;
    return b[i] * (1 - g) + b[i + 1] * g;
}

} // namespace

UltimateTweener::UltimateTweener(EventLoop& loop) : timer(loop, tickTime(1), Timer::Mode::once, [this] { tick(); }) {}

// Results may leave the range 0 to 1: the overrun mode peaks near 1.17, and the slight-back mode
// dips to -0.225 at t = 0.3. The there-and-back mode returns to 0, so its property ends where it
// started.
double UltimateTweener::easedValue(int mode, double t, double waves, const std::vector<double>& breakpoints) {
    switch (mode) {
    case MODE_LINEAR:
        return t;
    case MODE_ACCELERATE:
        return t * t;
    case MODE_DECCELERATE:
        return t * (2 - t);
    case MODE_LOGISTICCURVE:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case MODE_THEREANDBACK:
        return 4 * t * (1 - t);
    case MODE_SLIGHTOVERRUN:
        return 2.2222222 * t * (1.45 - t);
    case MODE_KWAVESTHEREANDBACK:
        return wave(t, waves);
    case MODE_SLIGHTBACK:
        return 2.5 * t * (t - 0.6);
    case MODE_BYARRAY:
        return byArray(t, breakpoints);
    default:
        return 0;
    }
}

void UltimateTweener::setWaves2Make(double w) {
    waves = w;
}

void UltimateTweener::registerLabmdasVector(std::vector<double> values) {
    breakpoints = std::move(values);
}

// A count of 1 or less finishes in a single step. During a tween it changes the pace of what is
// left, since step() adds the size to t.
void UltimateTweener::setFramesSpeed(int frms) {
    stepSize = frms > 1 ? 1.0 / frms : 1.0;
}

void UltimateTweener::tweenItem2State(const std::shared_ptr<DisplayObject>& itm, int frms, int newx, int newy, int neww,
                                      int newh, double newRot, double newAlpha, double newScl) {
    assert(itm && "a tween needs an object");
    item = itm;
    t = 0;
    lastValue = 0;
    setFramesSpeed(frms);
    const auto channel = [](double target, double present, bool whole) {
        if (target == unchanged) {
            return Channel{};
        }
        return Channel{.active = true, .start = whole ? std::trunc(present) : present, .end = target};
    };
    x = channel(newx, itm->x(), true);
    y = channel(newy, itm->y(), true);
    width = channel(neww, itm->width(), true);
    height = channel(newh, itm->height(), true);
    rotation = channel(newRot, itm->rotation(), false);
    alpha = channel(newAlpha, itm->alpha(), false);
    scale = channel(newScl, itm->scaleX(), false);
    ticksMade = 0;
    timer.stop();
    scheduleNextTick();
}

// Unlike a replacing tween, this also drops the remaining delay.
void UltimateTweener::cancelTweening() {
    timer.stop();
    delayTicks = 0;
    item.reset();
}

void UltimateTweener::scheduleNextTick() {
    timer.setPeriod(tickTime(ticksMade + 1) - tickTime(ticksMade));
    timer.restart();
}

void UltimateTweener::tick() {
    ++ticksMade;
    // Rearmed before the callback, so that a stopped timer afterwards can only mean that the
    // callback cancelled the tween.
    scheduleNextTick();
    if (tickCallback) {
        const std::weak_ptr<bool> stillHere = alive;
        // Copied so that a callback which registers another one does not destroy the function
        // being run.
        const auto callback = tickCallback;
        callback();
        // The expiry test must come first: once the tweener is destroyed, its timer may not be
        // read.
        if (stillHere.expired() || !timer.isRunning()) {
            return;
        }
    }
    if (delayTicks == 0) {
        step();
    } else {
        --delayTicks;
    }
}

void UltimateTweener::step() {
    const auto object = item.lock();
    if (!object) {
        cancelTweening();
        return;
    }
    t = std::min(1.0, t + stepSize);
    lastValue = easedValue(mode, t, waves, breakpoints);
    const double v = lastValue;
    if (x.active) {
        object->setX(x.at(v));
    }
    if (y.active) {
        object->setY(y.at(v));
    }
    if (height.active) {
        object->setHeight(height.at(v));
    }
    if (width.active) {
        object->setWidth(width.at(v));
    }
    if (rotation.active) {
        object->setRotation(rotation.at(v));
    }
    if (alpha.active) {
        object->setAlpha(alpha.at(v));
    }
    if (scale.active) {
        object->setScale(scale.at(v));
    }
    if (t < 1) {
        return;
    }
    timer.stop();
    item.reset();
    if (completeHandler) {
        // A copy, since the handler may replace itself or destroy this tweener.
        const auto handler = completeHandler;
        // Nothing may follow this call here or in tick(), because the members may no longer exist.
        handler();
    }
}

} // namespace tally
