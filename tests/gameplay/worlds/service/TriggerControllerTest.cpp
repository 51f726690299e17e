/*
 * Registers triggers with a world's controller, runs checkTriggers and looks at what is left
 * pending, what is recorded as done and which results ran. A completion function answers with a
 * number: 1 completes the trigger and runs its result, 2 completes it silently, and the other
 * answers tried here leave it pending. Done uids are saved, and they keep a world from registering
 * the same trigger again after a load.
 */
#include "gameplay/worlds/service/TriggerController.h"

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "saves/SaveArray.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace tally {
namespace {

struct Triggers : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    TriggerController& triggers = world->triggers();
    std::vector<int> results;

    TriggerRecord record(std::int32_t uid, const int& answer) {
        // The answer is captured by reference and read at each check, so pass a variable that
        // outlives the trigger, not a literal.
        return {.uid = uid,
                .checkCompletionFunction = [&answer] { return answer; },
                .resultFunction = [this, uid] { results.push_back(uid); }};
    }
};

TEST_F(Triggers, DoneTriggersAreRecordedNewestFirstAndOnlyAnswerOneRunsTheResult) {
    const int done = 1;
    const int doneQuietly = 2;
    const int notYet = 0;
    const int oddAnswer = 7;
    triggers.registerTriggerIfNew(record(1, done));
    triggers.registerTriggerIfNew(record(2, notYet));
    triggers.registerTriggerIfNew(record(3, doneQuietly));
    triggers.registerTriggerIfNew(record(4, oddAnswer));
    triggers.checkTriggers();
    // Uid 3 comes before 1 because the latest registered is tested first. Uids 2 and 4, answering
    // 0 and 7, stay pending.
    EXPECT_EQ(triggers.completedTriggersUIDs, (std::vector<double>{3, 1}));
    EXPECT_EQ(results, (std::vector<int>{1}));
    EXPECT_EQ(triggers.triggers.size(), 2U);

    triggers.registerTriggerIfNew(record(1, done));
    EXPECT_EQ(triggers.triggers.size(), 2U) << "a done uid is not registered again";
    triggers.registerTriggerIfNew(record(2, notYet));
    EXPECT_EQ(triggers.triggers.size(), 3U) << "a pending one is, twice";
}

TEST_F(Triggers, ResultsThatAddOrDropTriggersLeaveTheRoundSound) {
    const int done = 1;
    // The newest runs first: it registers a trigger (tested from the next second on) and drops every pending one,
    // so the older trigger is not tested in this round.
    triggers.registerTriggerIfNew(record(1, done));
    triggers.registerTriggerIfNew({.uid = 2,
                                   .checkCompletionFunction = [] { return 1; },
                                   .resultFunction =
                                       [&] {
                                           // The order matters: clearing after the registration
                                           // would drop trigger 3 too.
                                           triggers.clear();
                                           triggers.registerTriggerIfNew(record(3, done));
                                       }});
    triggers.checkTriggers();
    EXPECT_EQ(triggers.completedTriggersUIDs, (std::vector<double>{2}));
    ASSERT_EQ(triggers.triggers.size(), 1U);
    triggers.checkTriggers();
    EXPECT_EQ(triggers.completedTriggersUIDs, (std::vector<double>{2, 3}));
    // Uid 1 is missing because it was dropped untested, and uid 2 because its result writes
    // nothing here.
    EXPECT_EQ(results, (std::vector<int>{3}));
}

TEST_F(Triggers, AWorldRegistersItsTriggersOnceInTheLifeOfItsSave) {
    auto testWorld = game.makeWorldOf(testing::testWorldEntry());
    testWorld->loadOrCreateNew();
    auto& own = testWorld->triggers();
    ASSERT_EQ(own.triggers.size(), 1U);
    testWorld->money = testing::TestWorld::triggerMoney;
    // A full second, so that the frame runs the trigger check; the reward then comes on top of the
    // money set above.
    game.clock.advance(1000);
    testWorld->makeAMoveOnFrame();
    EXPECT_EQ(testWorld->money, testing::TestWorld::triggerMoney + testing::TestWorld::triggerReward);
    EXPECT_TRUE(own.isTriggerCompleted(testing::TestWorld::triggerUid));

    SaveArray saved;
    own.save2Ar(saved, 0);
    // Emptied so that the done uid can only come back from the array.
    own.completedTriggersUIDs.clear();
    EXPECT_EQ(own.loadFromAr(saved, 0), 3);
    testWorld->createTriggers();
    // createTriggers() offers the world's trigger again, and the loaded uid turns it away.
    EXPECT_TRUE(own.triggers.empty());

    // Claims more uids than the one that was saved.
    saved.set(1, 5);
    EXPECT_THROW(own.loadFromAr(saved, 0), SaveFormatError);
}

} // namespace
} // namespace tally
