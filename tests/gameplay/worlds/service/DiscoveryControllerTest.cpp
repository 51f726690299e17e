/*
 * Runs a world's quests through launching, counting, completion, replacement, generation and
 * saving. The fixture registers three templates: 1 counts money gained, 2 waits for an amount of
 * money, and 3 counts the growth of a number the test sets. launchTodoItemOfUID turns a template
 * into an item with a level and a target, and checkTodoItems then updates the items for the moment
 * passed to it. Completing or discarding an item changes its template's highest reached level,
 * which feeds into later launches. Moments are in seconds and are passed in by hand, because the
 * game clock stands still.
 */
#include "gameplay/worlds/service/DiscoveryController.h"

#include "gameplay/basics/RewardRecord.h"
#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tally {
namespace {

class QuestWorld : public World {
public:
    using World::World;
    // Counts the calls and launches nothing, so the item list changes only through what a test
    // does itself.
    void generateNewTodoTask() override { ++generated; }
    int generated = 0;
};

/// Targets 1, 2, 4, ... 256 at level 8: a value from 128 to 255 reaches level 8.
TodoObject doubling(std::uint32_t uid, TodoMode mode) {
    return {.uid = uid,
            .requirement = {.mode = mode, .resCode = "money"},
            .levelFormula = {.mode = LevelFormulaMode::exponential, .val0 = 1, .coef = 2}};
}

struct DiscoveryControllerTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<QuestWorld> world = game.makeWorld<QuestWorld>();
    DiscoveryController& quests = *world->discoveryController;
    double now = 0;
    double custom = 0;

    void SetUp() override {
        // The world's time has to be set up before it is read; the tests then express their
        // moments as offsets from now.
        world->timeController->initTime4NewWorld();
        now = world->timeController->getRealWorldTime();
        auto counted = doubling(3, TodoMode::producecustom);
        // Reads custom at the time of the call, so a test changes the count by assigning to the
        // field.
        counted.requirement.checkFunction = [this] { return custom; };
        counted.requirement.caption = "TXID_TODO_TAPS";
        quests.registerTaskTemplates(
            {doubling(1, TodoMode::producecurrency), doubling(2, TodoMode::reachcurrency), counted});
    }

    // The reference is good only while the item stays in the list; an index past the end throws.
    TodoItem& item(std::size_t index) { return *quests.todoItems.at(index); }
};

TEST(TodoObjectTest, TargetsAndTheLevelThatAValueReaches) {
    const auto formula = [](LevelFormulaMode mode, double val0, double coef) {
        return TodoObject{.levelFormula = {.mode = mode, .val0 = val0, .coef = coef}};
    };
    const auto exponential = formula(LevelFormulaMode::exponential, 10, 1.5);
    const auto quadratic = formula(LevelFormulaMode::quadratic, 10, 5);
    EXPECT_EQ(exponential.findTargetVal4Level(0), 10);
    EXPECT_EQ(exponential.findTargetVal4Level(3), 34); // ceil(33.75)
    EXPECT_EQ(quadratic.findTargetVal4Level(2), 50);   // 10 × 3 + 5 × 4
    // The level is the first one whose target lies above the value. The exponential targets are
    // 10, 15, 23, 34, 51, so 9 gives 0, 10 gives 1 and 34 gives 4; the quadratic ones are 10, 25,
    // 50, so 49 gives 2.
    EXPECT_EQ(exponential.findLevel4TargetVal(9), 0);
    EXPECT_EQ(exponential.findLevel4TargetVal(10), 1);
    EXPECT_EQ(exponential.findLevel4TargetVal(34), 4);
    EXPECT_EQ(quadratic.findLevel4TargetVal(49), 2);

    // A formula that stops growing ends the search at the first repeated target.
    EXPECT_EQ(formula(LevelFormulaMode::exponential, 10, 1).findLevel4TargetVal(1e9), 1);
    // Formulas that fall forever, or hold no numbers, still end.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The targets run 10, 15, 10 and then below zero, so none ever passes the value and the search
    // needs another way to stop.
    EXPECT_GE(formula(LevelFormulaMode::quadratic, 10, -5).findLevel4TargetVal(1e9), 1);
    EXPECT_EQ(formula(LevelFormulaMode::exponential, nan, 2).findLevel4TargetVal(5), 0);
}

TEST_F(DiscoveryControllerTest, LaunchLevelFollowsProgressAndLastCompletedLevel) {
    quests.highestReachedLevelsOfTasks = {{1, 3}, {2, 3}};
    world->money = 200; // reaches level 8
    ASSERT_TRUE(quests.launchTodoItemOfUID(1, 0));
    ASSERT_TRUE(quests.launchTodoItemOfUID(2, 0));
    EXPECT_EQ(item(0).currentLevel, 6); // floor((4 + 8) / 2)
    EXPECT_EQ(item(0).requiredValue, 64);
    // A reach quest must ask for more than the player already has: level 8 asks for 256 against
    // the 200 held, while the 64 of level 6 would be met at once.
    EXPECT_EQ(item(1).currentLevel, 8);
    EXPECT_EQ(item(1).requiredValue, 256);
    EXPECT_TRUE(quests.mustBringAttention2Todo);

    EXPECT_FALSE(quests.launchTodoItemOfUID(1, 0)) << "one item per template";
    EXPECT_FALSE(quests.launchTodoItemOfUID(99, 0));
    // A launch reports an unknown template with false, the level lookup with -1.
    EXPECT_EQ(quests.defineLevel4TaskOfUID(99), -1);
    ASSERT_TRUE(quests.launchTodoItemOfUID(3, 0));
    EXPECT_DOUBLE_EQ(quests.momentOfNextTaskGeneration, now + 57600) << "three items wait the longest";
}

TEST_F(DiscoveryControllerTest, ProduceQuestCountsGrowthOnlyAndCompletesAtItsTarget) {
    world->money = 200;
    // The 200 held at launch sets the level but is not counted; counting starts from there.
    ASSERT_TRUE(quests.launchTodoItemOfUID(1, 0)); // target 16: floor((0 + 8) / 2) = level 4
    auto& quest = item(0);
    ASSERT_EQ(quest.requiredValue, 16);
    struct Pass {
        double money;
        double counted;
    };
    // Spending is not progress lost: the count goes on from the lower value.
    for (const auto& [money, counted] : {Pass{210, 10}, Pass{100, 10}, Pass{103, 13}, Pass{103, 13}}) {
        // From 200 to 210 adds 10. The drop to 100 adds nothing but becomes the new base, so 103
        // adds 3, and the last pass, with no change, adds nothing.
        world->money = money;
        quests.checkTodoItems(now += 1);
        EXPECT_EQ(quest.countedValue, counted) << money;
    }
    quests.checkTodoItems(now); // no time has passed: nothing counted
    // A growth of 47 would bring the count to 60; it is held at the target of 16, so the share
    // stays at 1 and the description reads 16/16.
    world->money = 150;
    quests.checkTodoItems(now += 1);
    EXPECT_TRUE(quest.isCompleted);
    EXPECT_EQ(quest.countedValue, 16);
    EXPECT_DOUBLE_EQ(quest.calcCurrentPercentage(), 1);
    EXPECT_EQ(quest.buildOwnDescription(), "TXID_TODO_PRODUCE TXID_CAP_INF_MONEY: 16/16");
}

TEST_F(DiscoveryControllerTest, TimeLimitMakesAnUnfinishedQuestObsoleteButCompletionWins) {
    world->money = 0;
    ASSERT_TRUE(quests.launchTodoItemOfUID(2, 0)); // reach 1
    ASSERT_TRUE(quests.launchTodoItemOfUID(3, 0)); // produce 1 of the custom count
    item(0).timeLimit = now + 5;
    item(1).timeLimit = now + 5;
    // Out of reach for now, so that the first check finds the quest unfinished exactly at its
    // limit.
    item(0).requiredValue = 1000;
    quests.checkTodoItems(now + 5);
    EXPECT_FALSE(item(0).isObsolete) << "not past the limit yet";
    world->money = 1000;
    custom = 0;
    // One second past the limit, the first quest also has its 1000. Completion has to be tested
    // before the limit, or a quest finished since the last check would be lost.
    quests.checkTodoItems(now + 6);
    EXPECT_TRUE(item(0).isCompleted);
    EXPECT_FALSE(item(0).isObsolete);
    EXPECT_TRUE(item(1).isObsolete);
    EXPECT_TRUE(quests.doesHaveCompletedTodoTasks());
    // One quest is completed and the other obsolete, and neither counts as discardable.
    EXPECT_FALSE(quests.hasDiscardableItems());
}

TEST_F(DiscoveryControllerTest, CompletionsRaiseAndDiscardsLowerTheLevelNeverBelowZero) {
    world->money = 0;
    ASSERT_TRUE(quests.launchTodoItemOfUID(2, 0));
    item(0).currentLevel = 2;
    quests.momentOfNextTaskGeneration = now + 10000;
    // Rewarding records the item's level 2 as the highest reached and takes the item off the list.
    // The empty list then cuts the wait of 10000 seconds to 60.
    world->getReward4TodoItemCompletion(item(0));
    EXPECT_EQ(quests.highestReachedLevelOf(2), 2);
    EXPECT_EQ(quests.totalItemsCompleted, 1U);
    EXPECT_DOUBLE_EQ(quests.getCurrentWaitingTime(), 60) << "an empty list waits a minute at most";

    // Each discard takes one level off, from 2 to 1 to 0, and then stays at 0. The launch succeeds
    // every time because the item before it has left the list.
    for (const int expected : {1, 0, 0}) {
        ASSERT_TRUE(quests.launchTodoItemOfUID(2, 0));
        quests.removeItem(item(0));
        EXPECT_EQ(quests.highestReachedLevelOf(2), expected);
    }
    EXPECT_EQ(quests.lastDiscardedItemUID, 2);
}

TEST_F(DiscoveryControllerTest, ReplacingAsksFirstUnlessTheQuestIsObsolete) {
    ASSERT_TRUE(quests.launchTodoItemOfUID(1, 0));
    ASSERT_TRUE(quests.launchTodoItemOfUID(2, 0));
    quests.todoItems[0]->isObsolete = true;
    // An obsolete quest goes at once, without a message. The list just shrinks, since QuestWorld's
    // generator adds nothing.
    world->try2ReplaceItem(quests.todoItems[0]);
    ASSERT_EQ(quests.todoItems.size(), 1U);
    EXPECT_TRUE(game.messages.empty());

    world->try2ReplaceItem(quests.todoItems[0]);
    // The recorded message stays after an answer, so both answers can be tried on the same one.
    game.answer("No");
    EXPECT_EQ(quests.todoItems.size(), 1U);
    game.answer("Yes");
    EXPECT_TRUE(quests.todoItems.empty());
    EXPECT_EQ(game.messages.back().caption, "This task will be replaced");
}

TEST_F(DiscoveryControllerTest, GeneratorRunsWhenDueWithRoomAndAutoGenerationOn) {
    quests.momentOfNextTaskGeneration = now + 100;
    quests.checkTodoItems(now + 200);
    EXPECT_EQ(world->generated, 0) << "auto-generation is off";
    quests.isAutoGeneratingTasks = true;
    // Generation is on now, but this moment lies before the due one at now + 100.
    quests.checkTodoItems(now + 50);
    EXPECT_EQ(world->generated, 0);

    // A waiting-time reward brings the moment forward.
    const RewardRecord shorter{.rewardType = "todoWaitTime", .rewardValue = 60};
    EXPECT_TRUE(world->willRewardHaveEffect(&shorter));
    // Taking 60 seconds off now + 100 leaves now + 40, so the check at now + 50, too early a
    // moment ago, is due.
    world->rewards->giveReward(&shorter);
    quests.checkTodoItems(now + 50);
    EXPECT_EQ(world->generated, 1);
    quests.maxItems = 0;
    quests.checkTodoItems(now + 51);
    EXPECT_EQ(world->generated, 1) << "no room";
}

TEST_F(DiscoveryControllerTest, BlockLoadsBackAndAQuestWithoutTemplateLoadsCompleted) {
    world->money = 200;
    quests.highestReachedLevelsOfTasks = {{1, 3}};
    quests.totalItemsCompleted = 4;
    quests.isAutoGeneratingTasks = true;
    ASSERT_TRUE(quests.launchTodoItemOfUID(1, 0));
    ASSERT_TRUE(quests.launchTodoItemOfUID(3, 0));
    item(0).countedValue = 5;
    item(1).timeLimit = now + 99;
    SaveArray ar;
    const int end = quests.save2Ar(ar, 0);
    // Five leading values, the last of them the count of level numbers; then one uid and level
    // pair, the item count and two item records.
    EXPECT_EQ(end, 5 + 2 + 1 + 2 * TodoItem::recordSize);

    auto fresh = game.makeWorld<QuestWorld>();
    auto& loaded = *fresh->discoveryController;
    // Only template 3 is known to the new world, so the saved quest of template 1 has nothing to
    // belong to.
    loaded.registerTaskTemplates({doubling(3, TodoMode::producecustom)});
    EXPECT_EQ(loaded.loadFromAr(ar, 0), end);
    EXPECT_EQ(loaded.totalItemsCompleted, 4U);
    EXPECT_TRUE(loaded.isAutoGeneratingTasks);
    EXPECT_EQ(loaded.highestReachedLevelOf(1), 3);
    ASSERT_EQ(loaded.todoItems.size(), 2U);
    EXPECT_TRUE(loaded.todoItems[0]->isCompleted) << "its template is gone";
    EXPECT_EQ(loaded.todoItems[0]->countedValue, 5);
    EXPECT_FALSE(loaded.todoItems[1]->isCompleted);
    EXPECT_EQ(loaded.todoItems[1]->requirementMode, TodoMode::producecustom);
    EXPECT_EQ(loaded.todoItems[1]->requiredValue, item(1).requiredValue) << "the saved target stays";
    SaveArray again;
    // Completion is the one thing the load changed. With it undone, the second save must equal the
    // first, which shows that the quest without a template keeps its other values.
    loaded.todoItems[0]->isCompleted = false;
    loaded.save2Ar(again, 0);
    EXPECT_EQ(again, ar);
}

TEST_F(DiscoveryControllerTest, CountsBeyondTheRestOfTheArrayFailTheLoad) {
    // reserved, completed, moment, auto, level numbers, then the item count
    for (const auto& ar : {SaveArray{0, 0, 0, 0, 4, 1, 2, 0}, SaveArray{0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                           SaveArray{0, 0, 0, 0, -2, 0}, SaveArray{0, 0, 0, 0, 0, 1e300}}) {
        // In turn: four level numbers announced with three values left, an item record cut short,
        // a negative count, and a count far too large for any array. Each must be refused before
        // it is used as a length.
        EXPECT_THROW(quests.loadFromAr(ar, 0), SaveFormatError);
    }
    // An odd count of level numbers passes the stray one over.
    EXPECT_EQ(quests.loadFromAr(SaveArray{0, 0, 0, 0, 3, 1, 2, 7, 0}, 0), 9);
    EXPECT_EQ(quests.highestReachedLevelOf(1), 2);
}

} // namespace
} // namespace tally
