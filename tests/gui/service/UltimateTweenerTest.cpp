/*
 * Checks a tweener that moves a display object from its current state to a target over a number of
 * frames, driven by an event loop on a manual clock. A tick comes every sixtieth of a second, so
 * advancing 17 ms yields one tick and 34 ms two. Each tick first uses up any delay, then advances
 * the progress, which an easing curve turns into property values. The complete handler runs once a
 * tween arrives, and not when it is replaced, cancelled or loses its object.
 */
#include "gui/service/UltimateTweener.h"

#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <optional>

namespace tally {
namespace {

/// A plain 100 × 50 box.
struct Box : DisplayObject {
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override { return toTarget.mapRect({0, 0, 100, 50}); }
};

struct TweenFixture {
    ManualClock clock;
    EventLoop loop{clock};
    // Optional so that a test can destroy the tweener from inside its own callback. It is declared
    // after the loop it uses and is therefore destroyed before it.
    std::optional<UltimateTweener> tweener{std::in_place, loop};
    std::shared_ptr<Box> box = std::make_shared<Box>();
    int completions = 0;

    TweenFixture() {
        tweener->setCompleteHandler([this] { ++completions; });
    }

    void run(Milliseconds duration) { advanceAndRun(clock, loop, duration); }
};

TEST(UltimateTweener, EasingCurvesHitTheirLandmarks) {
    const std::vector<double> none;
    const struct {
        int mode;
        double t, expected;
    } cases[] = {
        {UltimateTweener::MODE_LINEAR, 0.3, 0.3},
        {UltimateTweener::MODE_ACCELERATE, 0.5, 0.25},
        {UltimateTweener::MODE_DECCELERATE, 0.5, 0.75},
        {UltimateTweener::MODE_LOGISTICCURVE, 0.25, 0.125},
        {UltimateTweener::MODE_LOGISTICCURVE, 0.75, 0.875},
        {UltimateTweener::MODE_THEREANDBACK, 0.5, 1},
        {UltimateTweener::MODE_THEREANDBACK, 1, 0},
        {UltimateTweener::MODE_SLIGHTOVERRUN, 0.725, 1.16805},
        {UltimateTweener::MODE_SLIGHTOVERRUN, 1, 0.99999999},
        {UltimateTweener::MODE_SLIGHTBACK, 0.3, -0.225},
        {UltimateTweener::MODE_SLIGHTBACK, 1, 1},
        {0, 0.5, 0},
        {10, 1, 0},
    };
    // The tolerance admits the overrun curve's end at 0.99999999, which is not exactly 1.
    for (const auto& c : cases) {
        EXPECT_NEAR(UltimateTweener::easedValue(c.mode, c.t, 0, none), c.expected, 1e-5) << c.mode << " at " << c.t;
    }
}

TEST(UltimateTweener, WavesAndBreakpointsShapeTheCurve) {
    const int waves = UltimateTweener::MODE_KWAVESTHEREANDBACK;
    // Three waves split the time into thirds, with a peak of 1 in the middle of each third and 0
    // at its edges.
    for (const double t : {1.0 / 6, 0.5, 5.0 / 6}) {
        EXPECT_NEAR(UltimateTweener::easedValue(waves, t, 3, {}), 1, 1e-9) << t;
    }
    for (const double t : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
        EXPECT_NEAR(UltimateTweener::easedValue(waves, t, 3, {}), 0, 1e-9) << t;
    }
    // With 2.5 waves the time runs out halfway through the third wave, on its peak, so the curve
    // ends at 1.
    EXPECT_NEAR(UltimateTweener::easedValue(waves, 1, 2.5, {}), 1, 1e-9);
    EXPECT_EQ(UltimateTweener::easedValue(waves, 0.5, 0, {}), 0);

    const int byArray = UltimateTweener::MODE_BYARRAY;
    // The values are spread evenly over the time, here at 0, 0.5 and 1, and joined by straight
    // lines, so 0.25 gives 0.5. A single value holds throughout, and an empty list gives 0.
    const std::vector<double> peak{0, 1, 0};
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 0.25, 0, peak), 0.5);
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 0.5, 0, peak), 1);
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 0.75, 0, peak), 0.5);
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 1, 0, peak), 0);
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 0.4, 0, {7}), 7);
    EXPECT_DOUBLE_EQ(UltimateTweener::easedValue(byArray, 0.4, 0, {}), 0);
}

TEST(UltimateTweener, TicksSixtyTimesASecondFromCutStartValues) {
    TweenFixture f;
    // Start values are cut toward zero, to 10 and -3. Over 60 frames x and y each have 60 to go,
    // so the first tick reaches 11 and -2; rounding down to -4 would miss that.
    f.box->setPosition(10.7, -3.7);
    f.tweener->tweenItem2State(f.box, 60, 70, 57);
    f.run(16);
    EXPECT_EQ(f.box->x(), 10.7);
    f.run(1);
    EXPECT_DOUBLE_EQ(f.box->x(), 11);
    EXPECT_DOUBLE_EQ(f.box->y(), -2);
    f.run(482);
    EXPECT_NEAR(f.box->x(), 39, 1e-9);
    // At 999 ms only 59 ticks have passed, so the tween is still under way; the sixtieth comes at
    // 1000 ms and lands exactly on the target.
    f.run(500);
    EXPECT_EQ(f.completions, 0);
    EXPECT_TRUE(f.tweener->isTweening());
    f.run(1);
    EXPECT_EQ(f.box->x(), 70);
    EXPECT_EQ(f.box->y(), 57);
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(f.tweener->isTweening());
}

TEST(UltimateTweener, StepSumsThatFallShortTakeOneTickMore) {
    // Progress grows by 1 / frames a tick, and in floating point ten times 0.1 sums to just under
    // 1, so 10 frames take 11 ticks. A tween of 0 frames still needs one tick to arrive.
    const struct {
        int frames, ticks;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {7, 8}, {10, 11}, {24, 25}, {30, 31}};
    for (const auto& c : cases) {
        TweenFixture f;
        int ticks = 0;
        f.tweener->registerFrameCallBack([&] { ++ticks; });
        f.tweener->tweenItem2State(f.box, c.frames, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                   UltimateTweener::unchanged, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                   0.0);
        // 2000 ms holds 120 ticks, so the counts also show that the frame callback stops with the
        // tween.
        f.run(2000);
        EXPECT_EQ(ticks, c.ticks) << c.frames << " frames";
        EXPECT_EQ(f.box->alpha(), 0);
        EXPECT_EQ(f.completions, 1);
    }
}

TEST(UltimateTweener, TweensEveryPropertyAndScalesBothAxes) {
    TweenFixture f;
    f.box->setScaleY(3);
    f.tweener->setTwnMode(UltimateTweener::MODE_THEREANDBACK);
    f.tweener->tweenItem2State(f.box, 2, 20, 30, UltimateTweener::unchanged, UltimateTweener::unchanged, 1.5, 0.5, 2);
    // One tick of two is time 0.5, the peak of this curve, where each property stands at its
    // target.
    f.run(17);
    EXPECT_EQ(f.box->x(), 20);
    EXPECT_EQ(f.box->y(), 30);
    EXPECT_EQ(f.box->rotation(), 1.5);
    EXPECT_EQ(f.box->alpha(), 0.5);
    EXPECT_EQ(f.box->scaleY(), 2);
    f.run(17);
    // The curve comes back to where it started, and the scale's start was the horizontal one.
    EXPECT_EQ(f.box->x(), 0);
    EXPECT_EQ(f.box->scaleX(), 1);
    EXPECT_EQ(f.box->scaleY(), 1);
    EXPECT_EQ(f.completions, 1);

    f.tweener->setTwnMode(UltimateTweener::MODE_LINEAR);
    // Width and height are tweened separately: the box measures 100 × 50, so 200 × 150 calls for
    // scales of 2 and 3.
    f.tweener->tweenItem2State(f.box, 1, UltimateTweener::unchanged, UltimateTweener::unchanged, 200, 150);
    f.run(17);
    EXPECT_DOUBLE_EQ(f.box->width(), 200);
    EXPECT_DOUBLE_EQ(f.box->height(), 150);
}

TEST(UltimateTweener, DelayTicksRunTheCallbackAndSurviveAReplacement) {
    TweenFixture f;
    int ticks = 0;
    f.tweener->registerFrameCallBack([&] { ++ticks; });
    f.tweener->setDelayBeforeStart(5);
    f.tweener->tweenItem2State(f.box, 1, 40);
    // 84 ms holds five ticks. The delay uses them all, yet the frame callback runs on each.
    f.run(84);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(f.box->x(), 0);
    f.run(17);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(f.box->x(), 40);

    f.tweener->setDelayBeforeStart(4);
    f.tweener->tweenItem2State(f.box, 1, 0);
    f.run(34);
    // Two of the four delay ticks are spent. The new tween inherits the remaining two, so the box
    // moves on the third tick, and the replaced tween never completes.
    f.tweener->tweenItem2State(f.box, 1, 10);
    f.run(34);
    EXPECT_EQ(f.box->x(), 40);
    f.run(17);
    EXPECT_EQ(f.box->x(), 10);
    EXPECT_EQ(f.completions, 2);
}

TEST(UltimateTweener, CancellingStopsWithoutCompleting) {
    TweenFixture f;
    f.tweener->setDelayBeforeStart(3);
    f.tweener->tweenItem2State(f.box, 10, 100);
    // The cancel comes after one of three delay ticks, before the box has moved.
    f.run(17);
    f.tweener->cancelTweening();
    f.run(1000);
    EXPECT_FALSE(f.tweener->isTweening());
    EXPECT_EQ(f.completions, 0);
    // The cancel also dropped the delay.
    f.tweener->tweenItem2State(f.box, 1, 5);
    f.run(17);
    EXPECT_EQ(f.box->x(), 5);
}

TEST(UltimateTweener, TheCompleteHandlerMayChainTheNextTween) {
    TweenFixture f;
    // This replaces the fixture's handler, so it counts for itself. The tweener must be done with
    // the old tween before it calls, or it would wipe out the one started here; the count stops
    // the chain after one link.
    f.tweener->setCompleteHandler([&] {
        if (++f.completions == 1) {
            f.tweener->tweenItem2State(f.box, 2, 0);
        }
    });
    f.tweener->tweenItem2State(f.box, 1, 100);
    f.run(17);
    EXPECT_EQ(f.box->x(), 100);
    EXPECT_TRUE(f.tweener->isTweening());
    f.run(34);
    EXPECT_EQ(f.box->x(), 0);
    EXPECT_EQ(f.completions, 2);
}

TEST(UltimateTweener, OutlivesItsObjectAndMayBeDestroyedByItsCallbacks) {
    TweenFixture f;
    f.tweener->tweenItem2State(f.box, 10, 100);
    // The tweener does not keep the object alive. 200 ms would be enough to finish the tween, so
    // zero completions show that it was dropped.
    f.box.reset();
    f.run(200);
    EXPECT_FALSE(f.tweener->isTweening());
    EXPECT_EQ(f.completions, 0);

    f.box = std::make_shared<Box>();
    // The tweener dies in the middle of its own tick and must not touch its members afterwards. As
    // x stays 0, the callback runs before the tick writes to the box.
    f.tweener->registerFrameCallBack([&] { f.tweener.reset(); });
    f.tweener->tweenItem2State(f.box, 10, 100);
    f.run(200);
    EXPECT_FALSE(f.tweener);
    EXPECT_EQ(f.box->x(), 0);
}

} // namespace
} // namespace tally
