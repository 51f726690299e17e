#include "gameplay/worlds/service/TimeFlowController.h"

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

struct TimeFlowControllerTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    TimeFlowController& clock = *world->timeController;

    void SetUp() override { clock.initTime4NewWorld(); }

    /// Frames after the one that found the gap until the catch-up has ended.
    int framesToCatchUp() {
        int frames = 0;
        while (clock.isSpeedingTime() && frames < 1000) {
            clock.actualizeTime();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TimeFlowControllerTest, RealClockStartsFromTheLocalWallClock) {
    // The stored convention takes the offset as UTC minus local time, -120 minutes two hours east of UTC.
    EXPECT_DOUBLE_EQ(clock.getRealWorldTime(), 1'767'225'600.0 - 7200);
    EXPECT_DOUBLE_EQ(clock.getCurrentModelledWorldTime(), clock.getRealWorldTime());
    EXPECT_EQ(clock.getCorrespondingIngameTime(), 0);
}

TEST_F(TimeFlowControllerTest, ShortGapsAreSteppedWhole) {
    game.clock.advance(999);
    clock.actualizeTime();
    EXPECT_FALSE(clock.isSpeedingTime());
    EXPECT_NEAR(clock.outerWorldDt, 0.999, 1e-6);
    EXPECT_NEAR(clock.modelledOuterWorldDt, 0.999, 1e-6);
    EXPECT_NEAR(clock.correspondingIngameDt, 0.999, 1e-6);
}

TEST_F(TimeFlowControllerTest, CatchUpLengthGrowsWithTheGap) {
    struct Case {
        double gapSeconds;
        int frames;
    };
    // A catch-up of F frames ends in its F-th following frame; one of 0 frames ends in the next.
    for (const auto& [gap, frames] : {Case{1, 1}, Case{2, 33}, Case{10, 60}, Case{60, 81}, Case{3600, 114},
                                      Case{86400, 134}, Case{31536000, 165}}) {
        clock.initTime4NewWorld();
        game.clock.advance(static_cast<Milliseconds>(gap * 1000));
        clock.actualizeTime();
        EXPECT_TRUE(clock.isSpeedingTime()) << gap;
        EXPECT_FALSE(world->canBSaved()) << gap;
        EXPECT_EQ(framesToCatchUp(), frames) << gap;
        EXPECT_NEAR(clock.getCurrentModelledWorldTime(), clock.getRealWorldTime(), 1e-6) << gap;
    }
}

TEST_F(TimeFlowControllerTest, TenSecondsAreSpreadOverSixtyFrames) {
    game.clock.advance(10000);
    clock.actualizeTime();
    EXPECT_NEAR(clock.modelledOuterWorldDt, 10.0 / 60, 1e-6);
    game.clock.advance(16);
    clock.actualizeTime();
    // The remaining gap, with the time that passed meanwhile, over the remaining frames.
    EXPECT_NEAR(clock.modelledOuterWorldDt, (10.0 - 10.0 / 60 + 0.016) / 59, 1e-6);
}

TEST_F(TimeFlowControllerTest, ForwardedTimeIsCaughtUpAndSpedByTheTimeBonus) {
    world->timedBonusesController->createBonus("timeSpeed", 2, 1e9);
    clock.cheatForwardTime(3600);
    clock.actualizeTime();
    EXPECT_NEAR(clock.correspondingIngameDt, 2 * clock.modelledOuterWorldDt, 1e-6);
    EXPECT_EQ(framesToCatchUp(), 114);
    EXPECT_NEAR(clock.getCorrespondingIngameTime(), 7200, 1e-6);
}

TEST_F(TimeFlowControllerTest, EveryLoadAddsTheClockChangeToTheStory) {
    SaveArray saved;
    EXPECT_EQ(clock.save2Ar(saved, 0), 7);
    const double savedReal = clock.getRealWorldTime();

    game.clock.advance(5000);
    clock.loadFromAr(saved, 0);
    ASSERT_EQ(clock.timeChanges().size(), 1U);
    EXPECT_NEAR(clock.timeChanges()[0], 5, 1e-6);

    SaveArray again;
    EXPECT_EQ(clock.save2Ar(again, 0), 8);
    // The device's clock set back by two hours between the runs.
    game.clock.shiftWallClock(-7'200'000);
    clock.loadFromAr(again, 0);
    ASSERT_EQ(clock.timeChanges().size(), 2U);
    EXPECT_NEAR(clock.timeChanges()[1], -7200, 1e-6);
    // The modelled clock keeps its saved value, so the time away comes as a catch-up.
    EXPECT_NEAR(clock.getCurrentModelledWorldTime(), savedReal, 1e-6);
}

TEST_F(TimeFlowControllerTest, AStoryLongerThanTheArrayFailsTheLoad) {
    SaveArray saved;
    clock.save2Ar(saved, 0);
    saved.set(6, 2);
    saved.set(7, 1.5);
    EXPECT_THROW(clock.loadFromAr(saved, 0), SaveFormatError);
    saved.set(6, 1);
    EXPECT_EQ(clock.loadFromAr(saved, 0), 8);
}

} // namespace
} // namespace tally
