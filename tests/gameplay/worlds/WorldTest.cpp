/*
 * Checks a world's life from construction through play, saving, loading and import, using the
 * number puzzle as world 905. Tests move a fake clock and call the frame step by hand, since
 * loading and the once-a-second work happen inside frames. The play status tells the stage: -1
 * idle, 0 loading or stopped by a failed load, 1 playing. Saves are flat number arrays with fixed
 * slots, which tests copy and damage by index. A guard parameter in the account marks a load in
 * progress, so an interrupted one is noticed at the next start.
 */
#include "gameplay/worlds/World.h"

#include "Routines.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersPurchaser.h"
#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/CodeBonusesController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "gameplay/worlds/service/TriggerController.h"
#include "gameplay/worlds/states/NormalState.h"
#include "platform/io/Zlib.h"
#include "saves/SaveArrayJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tally {
namespace {

// Counts the once-a-second steps and still runs the base step, so the world behaves as usual. It
// also opens the trigger controller to the tests.
class CountingWorld : public World {
public:
    using World::World;
    void doSomethingEverySecond() override {
        ++everySecondSteps;
        World::doSomethingEverySecond();
    }
    [[nodiscard]] const SavedWorldParamsController* triggers() const { return triggerController.get(); }
    int everySecondSteps = 0;
};

/// A state that tells how often the world reached it.
class CountingState : public WorldState {
public:
    using WorldState::WorldState;
    // The base handler is not called here, while finalize() below does pass on to its base, which
    // marks the state inactive.
    void react2NewVisualizationCoords() override { ++coordsHeard; }
    void finalize() override {
        ++finalized;
        WorldState::finalize();
    }
    int coordsHeard = 0;
    int finalized = 0;
};

// Fixture with one idle world. The environment is declared first because it builds the world;
// tests that need a playing world call loadOrCreateNew() themselves.
struct WorldTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<CountingWorld> world = game.makeWorld<CountingWorld>();

    // The clock moves before the world steps, so the step sees the new time.
    void frame(Milliseconds after = 16) {
        game.clock.advance(after);
        world->makeAMoveOnFrame();
    }

    [[nodiscard]] SaveArray saved() const {
        SaveArray ar;
        const int end = world->save2Ar(ar, 0);
        // The returned index must be one past the last number written, otherwise a following block
        // would overlap or leave a gap.
        EXPECT_EQ(end, ar.size());
        return ar;
    }

    /// Stores the world in its slot as the save tick does.
    void storeInSlot(const SaveArray& ar) {
        auto& slots = game.account.newSavedGame();
        // Slots count from 0 and world ids from 1, so world 905 goes into slot 904.
        slots.slotArray(world->worldTypeId - 1) = ar;
        slots.setSaveVersion(world->worldTypeId - 1, "1.0.1");
    }

    // The fallback equals the value of a cleared guard, so a guard never set and one taken back
    // both read as -1.
    [[nodiscard]] std::string guard() { return game.account.getParamOfName("loadingAttempt_W_905", "-1"); }
};

TEST_F(WorldTest, IsBuiltIdleWithItsControllersInSaveOrder) {
    EXPECT_EQ(world->playStatus, -1);
    EXPECT_EQ(world->worldTypeId, 905);
    EXPECT_EQ(world->getMyName(), "TXID_WORLDNAME_NUMBERS");
    EXPECT_EQ(world->currentSkinCode, "905_standard");
    EXPECT_TRUE(std::dynamic_pointer_cast<NumbersBallanser>(world->ballanser));
    EXPECT_TRUE(std::dynamic_pointer_cast<NumbersPurchaser>(world->purchaser));
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalState>(world->currentState));
    EXPECT_EQ(world->visualization->parent(), game.screen.get());
    const auto& blocks = world->savedControllers();
    // The save holds these blocks in this order and without names, so moving a controller would
    // make stored worlds load into the wrong ones.
    ASSERT_EQ(blocks.size(), 7U);
    EXPECT_EQ(blocks[0], world->timeController.get());
    EXPECT_EQ(blocks[1], world->giftsController.get());
    EXPECT_EQ(blocks[2], world->triggers());
    EXPECT_EQ(blocks[3], world->artifactsController.get());
    EXPECT_EQ(blocks[4], world->timedBonusesController.get());
    EXPECT_EQ(blocks[5], world->codeBonusesController.get());
    EXPECT_EQ(blocks[6], world->discoveryController.get());
    // An idle world ignores frames: no second is counted, and it refuses to be saved.
    frame();
    EXPECT_EQ(world->everySecondSteps, 0);
    EXPECT_FALSE(world->canBSaved());
}

TEST_F(WorldTest, ConsentCountersCountWorldStarts) {
    game.account.setIntParamOfName("numSessionsAgoLastUMPResetWasCalled", 0);
    const auto started = game.makeWorld();
    EXPECT_EQ(game.account.getIntParamOfName("numSessionsAgoLastUMPResetWasCalled", 99), 1);
    // -1 means that the form has never been reopened, so there is nothing to count from and a
    // world start leaves it alone.
    game.account.setIntParamOfName("numSessionsAgoLastUMPResetWasCalled", -1);
    const auto again = game.makeWorld();
    EXPECT_EQ(game.account.getIntParamOfName("numSessionsAgoLastUMPResetWasCalled", 99), -1);
}

TEST_F(WorldTest, ANewWorldPlaysAndStepsEachSecondOnce) {
    world->loadOrCreateNew();
    EXPECT_EQ(world->playStatus, 1);
    EXPECT_EQ(guard(), "-1");
    EXPECT_TRUE(world->canBSaved());
    // The first frame takes the first step at once. The next one, 500 ms later, is still inside
    // that second, and a jump of 5000 ms gives a single step in its frame.
    frame();
    EXPECT_EQ(world->everySecondSteps, 1);
    frame(500);
    EXPECT_EQ(world->everySecondSteps, 1);
    frame(5000);
    EXPECT_EQ(world->everySecondSteps, 2);
    // The five seconds are caught up over several frames, and the world is not saved meanwhile.
    EXPECT_FALSE(world->canBSaved());
}

TEST_F(WorldTest, ItsSaveArrayHasTheHeaderAndFiftySevenNumbers) {
    world->loadOrCreateNew();
    const auto ar = saved();
    // The length is part of the format: the damaged-count and length tests rely on these slot
    // numbers. Slot 20 is the count of controller blocks, and slot 56, the last, is the count of
    // object lists.
    ASSERT_EQ(ar.size(), 57);
    EXPECT_EQ(ar.at(0), 2);
    EXPECT_EQ(ar.at(1), game.clock.wallMilliseconds());
    EXPECT_EQ(ar.at(2), 905);
    EXPECT_EQ(ar.at(3), 32);
    EXPECT_EQ(ar.at(10), 480);
    EXPECT_EQ(ar.at(17), 960);
    EXPECT_EQ(ar.at(20), 7);
    EXPECT_EQ(ar.at(56), 0);
}

TEST_F(WorldTest, StartStateFinalizesTheOldInstanceEvenOfTheSameClass) {
    world->startState<CountingState>();
    // The test's own pointer keeps the replaced state alive, so that it can still be inspected
    // after the world has let go of it.
    const auto first = std::dynamic_pointer_cast<CountingState>(world->currentState);
    world->startState<CountingState>();
    EXPECT_EQ(first->finalized, 1);
    EXPECT_FALSE(first->isActive);
    EXPECT_NE(world->currentState, first);
}

TEST_F(WorldTest, AClampedPanStillReachesTheState) {
    world->loadOrCreateNew();
    world->startState<CountingState>();
    const auto& state = dynamic_cast<CountingState&>(*world->currentState);
    // The requested position lies outside the allowed range and ends at 0. The state must be told
    // all the same, even though the picture did not move as far as asked.
    world->visualization->setNewCoords(500, 500);
    EXPECT_EQ(world->visualization->x(), 0);
    EXPECT_EQ(state.coordsHeard, 1);
}

TEST_F(WorldTest, WithoutAStateInputIsIgnoredAndSavingIsAllowed) {
    world->loadOrCreateNew();
    // Clearing the objects also drops the state, so leaving, saving and stepping must all cope
    // with a null state.
    world->clearAllObjects();
    EXPECT_EQ(world->currentState, nullptr);
    EXPECT_TRUE(world->canBSaved());
    world->callWorldLeave();
    frame();
    EXPECT_EQ(world->everySecondSteps, 1);
}

TEST_F(WorldTest, AWiderScreenGrowsTheZoneAboutItsMiddleAndKeepsTheCentre) {
    world->loadOrCreateNew();
    const Point centre = world->visualization->getWorldPointAtScreenCenter();
    game.resize(1280, 960);
    world->react2Resize();
    // The width grows from 960 to 1280, and the extra 320 is split into 160 on each side: 0 to 960
    // becomes -160 to 1120, still centred on 480.
    EXPECT_EQ(world->shownZone(), (Edges{-160, 0, 1120, 960}));
    const Point after = world->visualization->getWorldPointAtScreenCenter();
    EXPECT_DOUBLE_EQ(after.x, centre.x);
    EXPECT_DOUBLE_EQ(after.y, centre.y);
    game.resize(960, 960);
    world->react2Resize();
    // Going back to the narrower screen does not shrink the zone, so objects placed in the added
    // margins stay inside it.
    EXPECT_EQ(world->shownZone(), (Edges{-160, 0, 1120, 960}));
}

TEST_F(WorldTest, AStoredWorldLoadsBackWithTheGuardOnDiskWhileItRuns) {
    world->loadOrCreateNew();
    world->money = 12.5;
    world->numRestarts = 3;
    world->timedBonusesController->createBonus("timeSpeed", 2, 60);
    storeInSlot(saved());

    auto next = game.makeWorld<CountingWorld>();
    next->loadOrCreateNew();
    // Only the first part of the load is done: values are in place, but status 1 comes with the
    // next frame.
    EXPECT_EQ(next->playStatus, 0);
    // The guard must be on disk before the load goes on. If the program died now, the next start
    // would find it there and ask before trying again.
    EXPECT_EQ(game.onDisk()["loadingAttempt_W_905"], "905");
    EXPECT_EQ(next->money, 12.5);
    EXPECT_EQ(next->numRestarts, 3);
    ASSERT_EQ(next->timedBonusesController->bonusesAr.size(), 1U);
    EXPECT_EQ(next->timedBonusesController->bonusesAr[0]->code, "timeSpeed");

    next->makeAMoveOnFrame();
    EXPECT_EQ(next->playStatus, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalState>(next->currentState));
    EXPECT_EQ(game.onDisk()["loadingAttempt_W_905"], "-1");
    EXPECT_TRUE(game.messages.empty());
}

TEST_F(WorldTest, ALoadThatNeverFinishedAsksFirst) {
    world->loadOrCreateNew();
    storeInSlot(saved());
    // Imitates a load that was cut short: the guard still names this world.
    game.account.setParamOfName("loadingAttempt_W_905", "905");

    auto next = game.makeWorld();
    next->loadOrCreateNew();
    EXPECT_EQ(next->playStatus, -1);
    ASSERT_EQ(game.messages.size(), 1U);
    EXPECT_EQ(game.messages[0].caption, "TXID_LASTLOADATTEMPT");
    game.answer("TXID_SENDREPORT");
    ASSERT_EQ(game.consoles.size(), 1U);
    EXPECT_EQ(game.consoles[0][1], std::string(19, 'v'));
    // Sending the report does not settle the question. The world stays idle and the same message
    // can still be answered.
    EXPECT_EQ(next->playStatus, -1);
    // Starting anew leaves the stored save unread and takes the guard back, so the next start does
    // not ask again.
    game.answer("TXID_STARTNEW");
    EXPECT_EQ(next->playStatus, 1);
    EXPECT_EQ(guard(), "-1");
}

TEST_F(WorldTest, DamagedCountsStopTheLoadWithTheFailureMessage) {
    world->loadOrCreateNew();
    const auto good = saved();
    struct Case {
        const char* what;
        int index;
        double value;
    };
    // Slot 20 holds the block count, 27 the clock's story count, 56 the object-list count.
    for (const auto& [what, index, value] :
         {Case{"eight blocks", 20, 8}, Case{"a story past the end", 27, 40}, Case{"a negative story", 27, -1},
          Case{"lists past the end", 56, 3}, Case{"an object past the end", 56, 1}}) {
        // Each case starts from the intact array, so a single number is wrong at a time.
        auto damaged = good;
        damaged.set(index, value);
        game.messages.clear();
        world->loadGameFromSpecificAr(damaged);
        // More frames than a load needs, which shows that a failed load stays stopped and does not
        // repeat its message.
        for (int slice = 0; slice < 3; ++slice) {
            world->makeAMoveOnFrame();
        }
        EXPECT_EQ(world->playStatus, 0) << what;
        EXPECT_FALSE(world->loader().isLoading()) << what;
        EXPECT_EQ(world->currentState, nullptr) << what;
        ASSERT_EQ(game.messages.size(), 1U) << what;
        EXPECT_EQ(game.messages[0].caption, "TXID_SOMETHINGWRONG") << what;
        // No backup array was handed to the loader, so none is offered as an answer.
        EXPECT_EQ(game.lastAnswers(), std::vector<std::string>{"TXID_SENDREPORT"}) << what;
    }
}

TEST_F(WorldTest, NonFiniteNumbersLoadAsZero) {
    world->loadOrCreateNew();
    auto ar = saved();
    // Slot 14 is the money. A NaN let through would spread through later sums, so non-finite
    // numbers become 0 and the load goes on.
    ar.set(14, std::numeric_limits<double>::quiet_NaN());
    ar.set(12, std::numeric_limits<double>::infinity());
    world->loadGameFromSpecificAr(ar);
    world->makeAMoveOnFrame();
    EXPECT_EQ(world->playStatus, 1);
    EXPECT_EQ(world->money, 0);
    EXPECT_EQ(world->numRestarts, 0);
}

TEST_F(WorldTest, StoredArraysAreJudgedByLengthVersionAndWorld) {
    SaveArray ar{2, 0, 905, 32, 0, 0, 0, 0};
    EXPECT_EQ(world->canLoadGameFromAr(ar), LoadVerdict::nothing);
    // Writing one past the end lengthens the array from 8 to 9 numbers, the shortest length here
    // that counts as a save.
    ar.set(8, 0);
    EXPECT_EQ(world->canLoadGameFromAr(ar), LoadVerdict::loadable);
    ar.set(2, 904);
    EXPECT_EQ(world->canLoadGameFromAr(ar), LoadVerdict::unloadable);
    EXPECT_EQ(world->canLoadGameFrom(game.account.newSavedGame()), LoadVerdict::nothing);

    // The slot's copy stands, while its file is damaged: the file is read, and its damage told, once.
    storeInSlot(saved());
    // The damaged file is recorded as a single storage error, and the verdict still comes from the
    // good copy in the slot.
    TemporaryFolders::put(game.temporary.folders.storage / game.account.saveFiles().getSavePath4World(905), "\x40");
    EXPECT_EQ(world->canLoadGameFrom(game.account.newSavedGame()), LoadVerdict::loadable);
    EXPECT_EQ(game.storageErrors.size(), 1U);
}

// Imports start from a world that is already playing, since they keep it as the rollback.
struct ImportTest : WorldTest {
    void SetUp() override { world->loadOrCreateNew(); }

    // Builds the packed text in the order that loading must undo: numbers to bytes, bytes through
    // zlib, then base64.
    [[nodiscard]] std::string packed(const SaveArray& ar) const {
        ByteString bytes;
        Routines::writeArray2ByteArray(ar, bytes);
        const auto stream = zlibCompress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return Routines::encodeByteArray2Base64(ByteString(stream.begin(), stream.end()));
    }
};

TEST_F(ImportTest, APackedTextLoadsWithARollbackToTheWorldBeforeIt) {
    // The copy is taken before the money is set to 7, so the imported world and the one to return
    // to differ: 99 against 7.
    auto other = saved();
    other.set(14, 99);
    world->money = 7;
    EXPECT_EQ(world->try2LoadFromString(packed(other), SaveTextFormat::base64packed), 0);
    // Acceptance only starts the load; the numbers are in place after this frame.
    world->makeAMoveOnFrame();
    EXPECT_EQ(world->money, 99);
    ASSERT_EQ(game.messages.size(), 1U);
    EXPECT_EQ(game.messages[0].caption, "TXID_MSG_LOADING_COMPLETE");
    game.answer("TXID_MSGANS_ROLLBACK");
    world->makeAMoveOnFrame();
    EXPECT_EQ(world->money, 7);
    // The rollback's own load offers no further rollback.
    EXPECT_EQ(game.messages.size(), 1U);
}

TEST_F(ImportTest, TextsThatAreNotASaveOfThisWorldChangeNothing) {
    // Well packed but with another world's id in slot 2. The other texts fail earlier, as broken
    // base64, cut-off JSON or wrong hexadecimal, and a readable record of another world is refused
    // too.
    auto otherWorld = saved();
    otherWorld.set(2, 904);
    EXPECT_EQ(world->try2LoadFromString(packed(otherWorld), SaveTextFormat::base64packed), 1);
    EXPECT_EQ(world->try2LoadFromString("not base64 at all!", SaveTextFormat::base64packed), 1);
    EXPECT_EQ(world->try2LoadFromString("{\"saveIntVersion\":", SaveTextFormat::json), 1);
    EXPECT_EQ(world->try2LoadFromString("zz~", SaveTextFormat::oldPackedHex), 1);
    EXPECT_EQ(world->try2LoadFromString("{\"saveIntVersion\":2,\"worldTypeId\":1}", SaveTextFormat::json), 1);
    // A refusal must come before anything is cleared, so the running world plays on and no load is
    // pending.
    EXPECT_EQ(world->playStatus, 1);
    EXPECT_FALSE(world->loader().isLoading());
}

TEST_F(ImportTest, ASaveRecordLoadsAndOneWithoutObjectListsIsRefusedOrFailsItsLoad) {
    nlohmann::json record;
    world->money = 5;
    world->save2Ob(record);
    world->money = 0;
    EXPECT_EQ(world->try2LoadFromString(record.dump(), SaveTextFormat::json), 0);
    world->makeAMoveOnFrame();
    EXPECT_EQ(world->money, 5);
    EXPECT_EQ(world->playStatus, 1);

    // The import reads a record whole before it clears the world; the loader itself stops half way.
    record.erase("vectorsObs");
    game.messages.clear();
    EXPECT_EQ(world->try2LoadFromString(record.dump(), SaveTextFormat::json), 1);
    EXPECT_EQ(world->playStatus, 1);
    EXPECT_TRUE(game.messages.empty());
    // Taken while the world is still whole, because the loader clears it before it finds that the
    // lists are absent.
    SaveArray backup;
    world->save2Ar(backup, 0);
    world->loadGameFromSpecificOb(record, std::move(backup));
    EXPECT_EQ(world->playStatus, 0);
    ASSERT_EQ(game.messages.size(), 1U);
    // The backup answer is offered because an array was passed along with the record; choosing it
    // starts a second load, which again completes on the next frame.
    EXPECT_EQ(game.lastAnswers(), (std::vector<std::string>{"TXID_ANS_TRYBACKUP", "TXID_SENDREPORT"}));
    game.answer("TXID_ANS_TRYBACKUP");
    world->makeAMoveOnFrame();
    EXPECT_EQ(world->playStatus, 1);
}

} // namespace
} // namespace tally
