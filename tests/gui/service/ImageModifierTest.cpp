/*
 * Checks key-frame animation of a display object by stepping a modifier through chosen amounts of
 * phi and reading the object's properties back. Registering an object sets the cycle length and
 * takes the object's current state for the two end frames, so a test places the object before it
 * registers it. Frames added in between shape the motion, and a step or a direct placement then
 * writes the interpolated values to the object. In the hop fixture, phi divided by 10 gives
 * lambda, the place within a cycle.
 */
#include "gui/service/ImageModifier.h"

#include "platform/display/DisplayObject.h"
#include "platform/loop/Random.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

struct Box : DisplayObject {
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override { return toTarget.mapRect({0, 0, 10, 10}); }
};

/// An animator over a box at (100, 50), cycle length 10, with a key frame raising y by 40 at the middle.
struct HopFixture {
    std::shared_ptr<Box> box = std::make_shared<Box>();
    ImageModifier modifier;

    // Both modes lift the box to y 90 at the middle: the relative node holds the offset (0, 40),
    // the absolute one the position (100, 90).
    explicit HopFixture(bool relative = false) {
        box->setPosition(100, 50);
        modifier.isRelative = relative;
        modifier.registerDob(box, 10);
        if (relative) {
            modifier.addAnimNode(0.5, 0, 40);
        } else {
            modifier.addAnimNode(0.5, 100, 90);
        }
    }
};

TEST(DobViewSnapshot, AddressesPropertiesByIndexAndName) {
    auto box = std::make_shared<Box>();
    box->setPosition(3, 4);
    box->setSkewY(0.25);
    box->setVisible(false);
    auto frame = DobViewSnapshot::fromDob(0.4, *box);
    EXPECT_EQ(frame.momentLambda, 0.4);
    EXPECT_EQ(frame.getPropertyId(DobViewSnapshot::yProperty), 4);
    EXPECT_EQ(frame.getPropertyId(DobViewSnapshot::skewYProperty), 0.25);
    EXPECT_EQ(frame.getPropertyId(DobViewSnapshot::visibleProperty), 0);
    // An index that names no property is no error: 9 reads as 0, and the write to -1 below is
    // accepted.
    EXPECT_EQ(frame.getPropertyId(9), 0);
    frame.setPropertyId(DobViewSnapshot::visibleProperty, 1.9);
    frame.setPropertyId(-1, 5);
    // The fraction is dropped: 1.9 is kept as 1, not rounded up to 2.
    EXPECT_EQ(frame.visible, 1);
    EXPECT_EQ(DobViewSnapshot::propertyOfName("scaleY"), DobViewSnapshot::scaleYProperty);
    // The moment has no property index, although modNodeProperty does accept the name "lambda".
    EXPECT_EQ(DobViewSnapshot::propertyOfName("lambda"), -1);
}

TEST(ImageModifier, InterpolatesBetweenTheFramesAroundTheMoment) {
    HopFixture f;
    f.modifier.startAnimation(1);
    f.modifier.doAnimStep(2.5);
    // Phi 2.5 is lambda 0.25, halfway between the frames at 0 and 0.5, so y is 50 + 40 × 0.5 = 70.
    EXPECT_DOUBLE_EQ(f.box->y(), 70);
    f.modifier.doAnimStep(2.5);
    EXPECT_DOUBLE_EQ(f.box->y(), 90);
    // A negative step must not move the animation back; the next step of 5 still completes the
    // cycle from phi 5.
    f.modifier.doAnimStep(-4);
    EXPECT_DOUBLE_EQ(f.box->y(), 90);
    f.modifier.doAnimStep(5);
    EXPECT_FALSE(f.modifier.isAnimating);
    EXPECT_TRUE(f.modifier.hasCycleCompleted);
    EXPECT_DOUBLE_EQ(f.box->y(), 50);
    EXPECT_EQ(f.box->x(), 100);
}

TEST(ImageModifier, CountsWholeCyclesOfAStep) {
    HopFixture f;
    f.modifier.startAnimation(2);
    f.modifier.doAnimStep(15);
    // A step of 15 is one whole cycle of 10 and half of the next, so one cycle is counted and
    // lambda is 0.5.
    EXPECT_EQ(f.modifier.cyclesMade(), 1);
    EXPECT_TRUE(f.modifier.hasCycleCompleted);
    EXPECT_DOUBLE_EQ(f.modifier.lastLambda(), 0.5);
    EXPECT_TRUE(f.modifier.isAnimating);
    f.modifier.doAnimStep(1);
    // The flag speaks of the latest step alone; phi went from 15 to 16 and finished no cycle.
    EXPECT_FALSE(f.modifier.hasCycleCompleted);
    f.modifier.doAnimStep(4);
    EXPECT_FALSE(f.modifier.isAnimating);
    // A finished run rests at lambda 1 and does not wrap round to 0.
    EXPECT_EQ(f.modifier.lastLambda(), 1);

    // A cycle count of 0 or -1 means a run without end, though whole cycles are still counted: 30
    // / 10 = 3.
    for (const int endless : {0, -1}) {
        HopFixture g;
        g.modifier.startAnimation(endless);
        g.modifier.doAnimStep(30);
        EXPECT_EQ(g.modifier.cyclesMade(), 3);
        g.modifier.doAnimStep(1e6);
        EXPECT_TRUE(g.modifier.isAnimating);
    }
}

TEST(ImageModifier, WritesOnlyWhatSomeFrameChanges) {
    auto box = std::make_shared<Box>();
    box->setPosition(7, 8);
    ImageModifier modifier;
    modifier.registerDob(box, 1);
    modifier.addAnimNode(0.5, 7, 8);
    modifier.startAnimation(0);
    // The box moves after registration so that a write would show. Every frame holds (7, 8), so
    // neither coordinate counts as animated and (1, 2) must survive.
    box->setPosition(1, 2);
    modifier.doAnimStep(0.5);
    EXPECT_EQ(box->x(), 1);
    EXPECT_EQ(box->y(), 2);

    // Only the two end frames: the run counts cycles and writes nothing.
    ImageModifier bare;
    bare.registerDob(box, 1);
    bare.startAnimation(2);
    box->setAlpha(0.5);
    bare.doAnimStep(2);
    EXPECT_FALSE(bare.isAnimating);
    EXPECT_EQ(box->alpha(), 0.5);

    ImageModifier empty;
    empty.registerDob(box, 1);
    // Clearing removes the frames, and without frames a start has no effect.
    empty.clear();
    empty.startAnimation(1);
    EXPECT_FALSE(empty.isAnimating);
}

TEST(ImageModifier, RelativeModeAddsOffsetsToTheObjectsOwnValues) {
    HopFixture f{true};
    f.modifier.startAnimation(1);
    f.modifier.doAnimStep(5);
    EXPECT_DOUBLE_EQ(f.box->y(), 90);
    // Others may move the object meanwhile; the offset follows it.
    f.box->setY(0);
    f.modifier.doAnimStep(2.5);
    // A step adds the change of the offset, not the offset itself: from phi 5 to 7.5 it falls from
    // 40 to 20, which takes y from 0 to -20.
    EXPECT_DOUBLE_EQ(f.box->y(), -20);
    f.modifier.doAnimStep(2.5);
    EXPECT_DOUBLE_EQ(f.box->y(), -40);
    EXPECT_FALSE(f.modifier.isAnimating);
}

TEST(ImageModifier, VisibilityFollowsTheEarlierFrame) {
    auto box = std::make_shared<Box>();
    ImageModifier modifier;
    modifier.registerDob(box, 1);
    modifier.addAnimNode(0.4, 0, 0, 0, 1, 1, 0, 0, 1, 0);
    modifier.addAnimNode(0.6);
    modifier.startAnimation(0);
    modifier.doAnimStep(0.3);
    EXPECT_TRUE(box->isVisible());
    // Visibility is not interpolated. Lambda 0.5 lies between the hidden frame at 0.4 and the
    // visible one at 0.6, and the earlier one decides.
    modifier.doAnimStep(0.2);
    EXPECT_FALSE(box->isVisible());
    modifier.doAnimStep(0.2);
    EXPECT_TRUE(box->isVisible());
}

TEST(ImageModifier, StopAfterThisRunEndsAtTheNextStep) {
    HopFixture f;
    f.modifier.startAnimation(0);
    f.modifier.doAnimStep(2);
    f.modifier.stopAfterThisRun();
    // The animation has jumped to lambda 0.999, just short of the end: y is 50 + 40 × 0.001 / 0.5
    // = 50.08. The step of 0.011 then carries phi from 9.99 past 10.
    EXPECT_NEAR(f.box->y(), 50.08, 1e-9);
    EXPECT_TRUE(f.modifier.isAnimating);
    f.modifier.doAnimStep(0.011);
    EXPECT_FALSE(f.modifier.isAnimating);
    EXPECT_DOUBLE_EQ(f.box->y(), 50);
}

TEST(ImageModifier, TellsWhetherTheLastStepCrossedAMoment) {
    HopFixture f;
    f.modifier.startAnimation(0);
    f.modifier.doAnimStep(9);
    f.modifier.doAnimStep(3);
    // The step from phi 9 to 12 wraps, so it covers lambda 0.9 to 1 and then 0 to 0.2; 0.5 lies in
    // neither part.
    EXPECT_TRUE(f.modifier.hasJustCrossedLambda(0.1));
    EXPECT_TRUE(f.modifier.hasJustCrossedLambda(0.95));
    EXPECT_FALSE(f.modifier.hasJustCrossedLambda(0.5));
    f.modifier.doAnimStep(1);
    f.modifier.doAnimStep(2);
    EXPECT_FALSE(f.modifier.hasJustCrossedLambda(0.1));
    EXPECT_TRUE(f.modifier.hasJustCrossedLambda(0.4));
}

TEST(ImageModifier, PlacesTheAnimationOutright) {
    HopFixture f;
    f.modifier.setLambdaDirectly(0.25);
    EXPECT_DOUBLE_EQ(f.box->y(), 70);
    EXPECT_DOUBLE_EQ(f.modifier.getGatheredPhi(), 2.5);
    // Goes the given share of the way to the target: from 0.25 halfway to 0.5 is 0.375, or phi
    // 3.75.
    f.modifier.interpolate2Lambda(0.5, 0.5);
    EXPECT_DOUBLE_EQ(f.modifier.getGatheredPhi(), 3.75);
    f.modifier.setPhiGatheredDirectly(25);
    // Phi 25 is kept as given, but the box shows the end value 50 and not the 90 of a half cycle.
    EXPECT_DOUBLE_EQ(f.box->y(), 50);
    EXPECT_EQ(f.modifier.getGatheredPhi(), 25);
    f.modifier.setPhiGatheredDirectly(-3);
    EXPECT_EQ(f.modifier.getGatheredPhi(), 0);
    EXPECT_EQ(f.modifier.cyclesMade(), 0);
}

TEST(ImageModifier, StepsBackwards) {
    HopFixture f;
    f.modifier.startAnimation(0);
    f.modifier.doAnimStep(5);
    f.modifier.doBackwardsAnimStep(2.5);
    EXPECT_DOUBLE_EQ(f.box->y(), 70);
    EXPECT_EQ(f.modifier.cyclesMade(), 1);
    // Phi stops at 0 instead of going negative: 2.5 - 12.5 would be -10.
    f.modifier.doBackwardsAnimStep(12.5);
    EXPECT_EQ(f.modifier.getGatheredPhi(), 0);
    EXPECT_EQ(f.modifier.cyclesMade(), 2);
}

TEST(ImageModifier, RevertsAndEditsKeyFrames) {
    auto box = std::make_shared<Box>();
    ImageModifier modifier;
    modifier.registerDob(box, 1);
    modifier.addAnimNode(0.3, 5);
    modifier.addAnimNode(0.3, 6);
    ASSERT_EQ(modifier.viewsSnapshotsLength(), 4);
    // A frame with the same moment as an existing one goes in after it, so the order of adding
    // matters.
    EXPECT_EQ(modifier.keyFrames()[2].cx, 6);

    modifier.revert();
    std::vector<double> moments;
    for (const auto& frame : modifier.keyFrames()) {
        moments.push_back(frame.momentLambda);
    }
    // Reverting maps each moment to 1 - lambda and turns the order round, so the frame added last
    // now comes first of the equal pair.
    EXPECT_EQ(moments, (std::vector<double>{0, 0.7, 0.7, 1}));
    EXPECT_EQ(modifier.keyFrames()[1].cx, 6);

    modifier.modNodeProperty(3, "alpha", 0);
    modifier.modNodeProperty(3, "lambda", 0.9);
    // An unknown property name and, below, an index past the four frames are both ignored.
    modifier.modNodeProperty(3, "colour", 5);
    modifier.modNodeProperty(7, "x", 5);
    EXPECT_EQ(modifier.keyFrames()[3].alpha, 0);
    EXPECT_EQ(modifier.keyFrames()[3].momentLambda, 0.9);
    // The last frame now sits at 0.9, so 0.95 lies beyond every frame and takes the last one's
    // values.
    modifier.setLambdaDirectly(0.95);
    EXPECT_EQ(box->alpha(), 0);

    Random random{7};
    modifier.setCycle(0.5, 1);
    modifier.addRandomPush2PhiGathered(random);
    EXPECT_GE(modifier.getGatheredPhi(), 0.5);
    EXPECT_LT(modifier.getGatheredPhi(), 1);
}

} // namespace
} // namespace tally
