/*
 * Checks the arithmetic of a single timed bonus in a table of cases, then the controller that
 * keeps bonuses by code. A bonus gets its multiplier and time from addValue, and doStep uses up
 * the time and sets calculatedCoef, the multiplier in force for that step. The controller answers
 * 1 for a code with no acting bonus, saves the running bonuses alone, and must keep what it has
 * when a load fails.
 */
#include "gameplay/worlds/service/TimedBonusesController.h"

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(TimedBonus, StacksByTheExtraItGivesAndEndsWithTheShareOfItsLastStep) {
    struct Case {
        const char* what;
        double coef, duration;
        double addedCoef, addedDuration;
        bool addedAfterStep;
        double step;
        double coefAfter, leftAfter, calculatedAfter;
        bool activeAfter;
    };
    // Stacking averages the extra over 1 by time: (1 * 100 + 2 * 300) / 400 = 1.75, hence 2.75. A
    // step longer than the time left gets its share of the extra: 0.5 of 2 s at 2 gives 1 + 0.25 =
    // 1.25. Using up exactly what is left keeps the bonus active with 0 s, and then adding 0 s
    // would average over no time at all, so the old multiplier stays.
    const Case cases[] = {
        {"300 s at 3 onto 100 s at 2", 2, 100, 3, 300, false, 0, 2.75, 400, 2.75, true},
        {"a step within the time left", 2, 100, 0, 0, false, 40, 2, 60, 2, true},
        {"the last half second of a two-second step", 2, 0.5, 0, 0, false, 2, 2, 0, 1.25, false},
        {"a step that uses up exactly what is left", 2, 3, 0, 0, false, 3, 2, 0, 2, true},
        {"a backward step of a clock set back", 2, 100, 0, 0, false, -50, 2, 100, 2, true},
        {"nothing added to nothing left keeps the multiplier", 2, 3, 5, 0, true, 3, 2, 0, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TimedBonus bonus;
        bonus.addValue(c.coef, c.duration);
        // An addedCoef of 0 marks a case that adds nothing.
        if (c.addedCoef != 0 && !c.addedAfterStep) {
            bonus.addValue(c.addedCoef, c.addedDuration);
        }
        bonus.doStep(c.step);
        if (c.addedCoef != 0 && c.addedAfterStep) {
            bonus.addValue(c.addedCoef, c.addedDuration);
        }
        EXPECT_DOUBLE_EQ(bonus.coef, c.coefAfter);
        EXPECT_DOUBLE_EQ(bonus.timeLeft, c.leftAfter);
        EXPECT_DOUBLE_EQ(bonus.calculatedCoef, c.calculatedAfter);
        EXPECT_EQ(bonus.isActive, c.activeAfter);
    }
}

struct TimedBonuses : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    TimedBonusesController& bonuses = *world->timedBonusesController;
};

TEST_F(TimedBonuses, AnEndedBonusStaysKnownButActsNoMore) {
    EXPECT_EQ(bonuses.getBonusOfCode("timeSpeed"), 1);
    bonuses.createBonus("timeSpeed", 2, 0.5);
    bonuses.doStep(2);
    // The step that outlives the bonus still gets its share; the multiplier falls back to 1 with
    // the following step.
    EXPECT_DOUBLE_EQ(bonuses.getBonusOfCode("timeSpeed"), 1.25);
    bonuses.doStep(2);
    EXPECT_EQ(bonuses.getBonusOfCode("timeSpeed"), 1);
    EXPECT_FALSE(bonuses.hasActiveBonus());
    EXPECT_TRUE(bonuses.exportBonusesInfo().empty());

    // A new bonus of the code starts afresh on the same record.
    bonuses.createBonus("timeSpeed", 3, 10);
    ASSERT_EQ(bonuses.bonusesAr.size(), 1U);
    // The elapsed time of the ended bonus must not carry over to the new one.
    EXPECT_EQ(bonuses.bonusesAr[0]->timeElapsed, 0);
    EXPECT_EQ(bonuses.getBonusOfCode("timeSpeed"), 3);
}

TEST_F(TimedBonuses, OnlyRunningBonusesAreSavedAndTheyActFromTheirNextStep) {
    bonuses.createBonus("moneyBonus", 2, 100);
    // Used up by the ten-second step below, so it is left out and the count at index 5 is 2.
    bonuses.createBonus("tapBonus", 3, 1);
    bonuses.createBonus("timeSpeed", 1.5, 200);
    bonuses.doStep(10);
    SaveArray saved;
    const int end = bonuses.save2Ar(saved, 0);
    EXPECT_EQ(saved.at(5), 2);

    auto next = game.makeWorld();
    auto& loaded = *next->timedBonusesController;
    EXPECT_EQ(loaded.loadFromAr(saved, 0), end);
    ASSERT_EQ(loaded.bonusesAr.size(), 2U);
    // A loaded bonus is listed at once but multiplies nothing until it has been stepped, unlike
    // one from createBonus.
    EXPECT_EQ(loaded.getBonusOfCode("timeSpeed"), 1);
    const std::vector<TimedBonusInfo> expected{{"moneyBonus", 2, 90, 10}, {"timeSpeed", 1.5, 190, 10}};
    EXPECT_EQ(loaded.exportBonusesInfo(), expected);
    loaded.doStep(1);
    EXPECT_EQ(loaded.getBonusOfCode("timeSpeed"), 1.5);
}

TEST_F(TimedBonuses, ACountBeyondTheRestOfTheArrayFailsTheLoadAndKeepsTheBonuses) {
    bonuses.createBonus("moneyBonus", 2, 100);
    SaveArray saved;
    bonuses.save2Ar(saved, 0);
    // Claims two bonuses where the array holds one.
    saved.set(5, 2);
    EXPECT_THROW(bonuses.loadFromAr(saved, 0), SaveFormatError);
    // Too large for a 32-bit int, so the count has to be checked before it is used as one.
    saved.set(5, 1e12);
    EXPECT_THROW(bonuses.loadFromAr(saved, 0), SaveFormatError);
    EXPECT_EQ(bonuses.getBonusOfCode("moneyBonus"), 2);
}

} // namespace
} // namespace tally
