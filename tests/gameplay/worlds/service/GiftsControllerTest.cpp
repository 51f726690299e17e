/*
 * Runs a world second by second on a test clock and checks the two schedules of the gifts
 * controller: the gift that is prepared, announced and taken, and the batch of three timed bonuses
 * with its pair of offers. Each test calls start() first, since the world is null until then, and
 * start() also picks the balance data. After that seconds() moves the clock and makes the frames
 * in which gifts fall due and the batch refills.
 */
#include "gameplay/worlds/service/GiftsController.h"

#include "gameplay/numbers/ScriptedRandom.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

/// A playing world, stepped one real second per frame, so every frame runs the once-a-second checks.
struct Gifts : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world;

    /// The number world by default; with `frameworkTimings`, a world on the framework's base balance data.
    void start(bool frameworkTimings) {
        // A copy, so the changes below leave the catalogue's entry as it was.
        auto entry = *game.catalogue.getObOfId(WorldsController::numbersWorldId);
        if (frameworkTimings) {
            entry.balCLS = {};
        }
        entry.cls = World::factory<World>();
        world = game.makeWorldOf(entry);
        world->loadOrCreateNew();
        // One frame without moving the clock; the tests count their seconds from here.
        world->makeAMoveOnFrame();
    }
    void seconds(int count) {
        // One frame for each second, as a single long jump would not run the checks count times.
        for (int second = 0; second < count; ++second) {
            game.clock.advance(1000);
            world->makeAMoveOnFrame();
        }
    }
    GiftsController& gifts() const { return *world->giftsController; }
    double now() const { return world->timeController->getRealWorldTime(); }
};

TEST_F(Gifts, TheNumberWorldFillsItsBatchAndNeverAnnouncesAGift) {
    start(false);
    // A gift 1e18 seconds away never falls due in play.
    EXPECT_DOUBLE_EQ(gifts().timeOfNextGift, now() + 1e18);
    EXPECT_EQ(gifts().numOfTimedBonusesLeft, 3);
    ASSERT_TRUE(gifts().preparedTimedBonusOb1 && gifts().preparedTimedBonusOb2);
    for (const auto& offer : {*gifts().preparedTimedBonusOb1, *gifts().preparedTimedBonusOb2}) {
        EXPECT_EQ(offer.rewardType, "timedBonus");
        EXPECT_GE(offer.rewardValue, 7200);
        EXPECT_GE(offer.rewardCoef, 1.5);
    }
    // Longer than the 300 s after which the base balance data has a gift ready, as the next test
    // shows.
    seconds(400);
    EXPECT_FALSE(gifts().preparedRewardOb);
    EXPECT_TRUE(game.messages.empty());
}

TEST_F(Gifts, AGiftIsAnnouncedAfterTenQuietChecksAndTakenFromThePanel) {
    start(true);
    seconds(299);
    EXPECT_FALSE(gifts().preparedRewardOb);
    seconds(1);
    ASSERT_TRUE(gifts().preparedRewardOb);

    // An open page holds the count back for as long as it is open.
    game.pageOrMessageOpen = true;
    seconds(3);
    game.pageOrMessageOpen = false;
    // The three seconds under the open page count for nothing: nine free checks are still too few
    // and the tenth announces the gift.
    seconds(9);
    EXPECT_TRUE(game.messages.empty());
    seconds(1);
    ASSERT_EQ(game.messages.size(), 1U);
    EXPECT_EQ(game.messages[0].caption, "TXID_MSG_CAP_REWARD_READY");
    game.answer("TXID_ANS_GET");
    EXPECT_EQ(game.giftsPanelsOpened, 1);
    seconds(30);
    EXPECT_EQ(game.messages.size(), 1U) << "announced once";

    const double moneyBefore = world->money;
    // The answer only opened the panel; the gift is paid out here, and the next one is timed from
    // this moment.
    gifts().usePreparedGift();
    EXPECT_GT(world->money, moneyBefore);
    EXPECT_EQ(gifts().currentGiftId, 1);
    EXPECT_DOUBLE_EQ(gifts().timeOfNextGift, now() + 1800);

    // Taking again with nothing prepared gives nothing and still moves on.
    const double moneyAfter = world->money;
    gifts().usePreparedGift();
    EXPECT_EQ(world->money, moneyAfter);
    EXPECT_EQ(gifts().currentGiftId, 2);
}

TEST_F(Gifts, OnlyTheFirstSpendFromAFullBatchStartsTheRefill) {
    start(false);
    const double spentAt = now();
    gifts().spendTimedBonus();
    seconds(5);
    gifts().spendTimedBonus();
    gifts().spendTimedBonus();
    EXPECT_EQ(gifts().numOfTimedBonusesLeft, 0);
    // Set by the first spend; the two made five seconds later leave it alone.
    EXPECT_DOUBLE_EQ(gifts().timeOfNextTimedBonusReactivation, spentAt + 10800);
    EXPECT_TRUE(gifts().preparedTimedBonusOb1) << "a new pair follows every spend";

    // Five seconds have passed since the first spend, so 5 + 10794 = 10799, one short of the
    // refill, which then brings back all three at once.
    seconds(10800 - 6);
    EXPECT_EQ(gifts().numOfTimedBonusesLeft, 0);
    seconds(1);
    EXPECT_EQ(gifts().numOfTimedBonusesLeft, 3);
}

TEST_F(Gifts, APairDrawnTenTimesWithOneCodeHalvesTheSecondOffer) {
    start(false);
    ScriptedRandom sameCode(0.3);
    // Set after start(), so it governs the pair drawn after the spend. Every draw gives 0.3, so
    // redrawing can't make the codes differ.
    world->rewards->hooks.random = &sameCode;
    gifts().spendTimedBonus();
    const auto& first = *gifts().preparedTimedBonusOb1;
    const auto& second = *gifts().preparedTimedBonusOb2;
    EXPECT_EQ(first.bonusCode, second.bonusCode);
    EXPECT_EQ(first.rewardCoef, 2);
    // The extra over 1 is halved, from 1 to 0.5, and the duration grows by 2 / 1.5 = 4/3 to 9600
    // s, so multiplier times duration is the same: 1.5 * 9600 = 2 * 7200.
    EXPECT_EQ(second.rewardCoef, 1.5);
    EXPECT_DOUBLE_EQ(second.rewardValue, 7200 * 4.0 / 3);
}

TEST_F(Gifts, TheScheduleSurvivesASaveButThePreparedGiftDoesNot) {
    start(true);
    seconds(300);
    gifts().spendTimedBonus();
    SaveArray saved;
    EXPECT_EQ(gifts().save2Ar(saved, 0), 6);

    // Replaces the world with a fresh one, so the two bonuses left and both times below can only
    // come from the array.
    start(true);
    EXPECT_EQ(gifts().loadFromAr(saved, 0), 6);
    EXPECT_EQ(gifts().numOfTimedBonusesLeft, 2);
    EXPECT_EQ(gifts().timeOfNextTimedBonusReactivation, saved.at(3));
    EXPECT_EQ(gifts().timeOfNextGift, saved.at(1));
}

} // namespace
} // namespace tally
