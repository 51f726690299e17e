// Moves one display object to new values of some of its properties along an easing curve, on a timer of its own.
#pragma once

#include "platform/loop/Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace tally {

class DisplayObject;
class EventLoop;

/// One tween at a time; starting another replaces it. Ticks run sixty times a second apart from the frames.
/// The tweened object is held weakly: a tween whose object is gone ends quietly.
class UltimateTweener {
public:
    static constexpr int MODE_LINEAR = 1;
    static constexpr int MODE_ACCELERATE = 2;
    static constexpr int MODE_DECCELERATE = 3;
    static constexpr int MODE_LOGISTICCURVE = 4;
    static constexpr int MODE_THEREANDBACK = 5;
    static constexpr int MODE_SLIGHTOVERRUN = 6;
    static constexpr int MODE_KWAVESTHEREANDBACK = 7;
    static constexpr int MODE_SLIGHTBACK = 8;
    static constexpr int MODE_BYARRAY = 9;

    /// A target of this value leaves the property alone.
    static constexpr int unchanged = -100000;
    static constexpr double ticksPerSecond = 60;

    explicit UltimateTweener(EventLoop& loop);
    UltimateTweener(const UltimateTweener&) = delete;
    UltimateTweener& operator=(const UltimateTweener&) = delete;

    /// Starts from the object's present values; x, y, width and height start cut toward zero, the scale from
    /// the horizontal scale. A delay set earlier, or what a replaced tween left of it, still applies.
    void tweenItem2State(const std::shared_ptr<DisplayObject>& itm, int frms, int newx = unchanged,
                         int newy = unchanged, int neww = unchanged, int newh = unchanged, double newRot = unchanged,
                         double newAlpha = unchanged, double newScl = unchanged);
    void setTwnMode(int md) { mode = md; }
    /// The number of humps of the wave mode; it may be fractional.
    void setWaves2Make(double w);
    /// The values of the by-array mode at equal distances along the tween, the first at its start.
    void registerLabmdasVector(std::vector<double> values);
    void setDelayBeforeStart(int frms) { delayTicks = frms; }
    void setFramesSpeed(int frms);
    /// Runs on every tick, delay ticks included.
    void registerFrameCallBack(std::function<void()> f) { tickCallback = std::move(f); }
    /// Runs after the last step; the tweener is idle by then, so the handler may start the next tween.
    void setCompleteHandler(std::function<void()> handler) { completeHandler = std::move(handler); }
    [[nodiscard]] bool isTweening() const { return timer.isRunning(); }
    /// Stops at once, without the complete handler.
    void cancelTweening();

    /// The eased value of a mode at t from 0 to 1; 0 for an unknown mode.
    [[nodiscard]] static double easedValue(int mode, double t, double waves, const std::vector<double>& breakpoints);

private:
    struct Channel {
        bool active = false;
        double start = 0;
        double end = 0;

        [[nodiscard]] double at(double v) const { return start + v * (end - start); }
    };

    void tick();
    void step();
    void scheduleNextTick();

    Timer timer;
    std::weak_ptr<DisplayObject> item;
    Channel x, y, width, height, rotation, alpha, scale;
    double t = 0;
    double stepSize = 1;
    double lastValue = 0;
    int delayTicks = 0;
    int mode = MODE_LINEAR;
    double waves = 0;
    std::vector<double> breakpoints;
    long ticksMade = 0;
    std::function<void()> tickCallback;
    std::function<void()> completeHandler;
    // Tells a tick whose callback destroyed the tweener to touch nothing more.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace tally
