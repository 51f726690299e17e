// The second world's quests, artifacts and tutorial, as a game other than the number puzzle uses them.
#include "Routines.h"
#include "gameplay/worlds/SaveText.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "gameplay/worlds/service/TutController.h"
#include "saves/SaveArray.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tally {
namespace {

using testing::TestWorld;

// Fixture around one playing test world. The environment is declared before the world because
// make() uses it while the members are being initialised; calling make() again gives a fresh world
// on the same environment.
struct TestWorldServices : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<TestWorld> world = make();

    std::shared_ptr<TestWorld> make() {
        auto made = std::static_pointer_cast<TestWorld>(game.makeWorldOf(testing::testWorldEntry()));
        made->loadOrCreateNew();
        return made;
    }

    /// Two frames, short enough that the clock steps them whole.
    void second() {
        for (int frame = 0; frame < 2; ++frame) {
            game.clock.advance(500);
            world->makeAMoveOnFrame();
        }
    }

    /// Two quests running, a lamp bought and two maps given.
    void furnish() {
        second();
        // The huge cut in waiting time makes the quests due at once, and the second that follows
        // lets the world put them on its list.
        world->discoveryController->decreaseWaitingTime(1e6);
        second();
        ASSERT_EQ(world->discoveryController->todoItems.size(), 2U);
        world->money = TestWorld::lampPrice + 5;
        ASSERT_TRUE(world->artifactsController->buyArtifact(*world->artifactsController->findArtifactOfCode("lamp")));
        // The maps are set directly and not bought; with the lamp that makes three owned
        // artifacts.
        world->artifactsController->findArtifactOfUID(TestWorld::mapUid)->quantity = 2;
        second();
    }

    /// The save without its header and clock block, which move on with time and record each load's time away.
    [[nodiscard]] std::vector<double> saved() const {
        SaveArray ar;
        world->save2Ar(ar, 0);
        // The 1 stands for the block-count slot ahead of the first controller block, which is the
        // clock's. With 20 slots before that count the clock block starts at 21 and its own count
        // sits in 27; if that count is 3, the kept part resumes at 31.
        constexpr int clockBlock = World::headerSlots + World::ownValueSlots + 1;
        constexpr int clockCountSlot = clockBlock + 6;
        const int afterClock = clockCountSlot + 1 + ar.intAt(clockCountSlot);
        // The first range still holds the block count, so a changed number of controllers would
        // show as a difference.
        std::vector<double> kept(ar.values().begin() + World::headerSlots, ar.values().begin() + clockBlock);
        kept.insert(kept.end(), ar.values().begin() + afterClock, ar.values().end());
        return kept;
    }

    // Runs an import from text to playing world: the text is sorted into body and format, 0 means
    // it was accepted, and the next frame carries out the load.
    void importText(const std::string& text) {
        const auto sorted = sortSaveText(text);
        ASSERT_EQ(world->try2LoadFromString(sorted.body, sorted.format), 0) << text.substr(0, 40);
        world->makeAMoveOnFrame();
        ASSERT_EQ(world->playStatus, 1);
    }
};

TEST_F(TestWorldServices, QuestsAndArtifactsLoadBackEqualFromTheArray) {
    furnish();
    const auto before = saved();
    EXPECT_EQ(world->countOwnedArtifacts(), 3);
    SaveArray stored;
    world->save2Ar(stored, 0);

    // The new world starts without quests, so those found after the load can come from the array
    // alone.
    world = make();
    EXPECT_TRUE(world->discoveryController->todoItems.empty());
    world->loadGameFromSpecificAr(stored);
    world->makeAMoveOnFrame();
    ASSERT_EQ(world->playStatus, 1);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(world->countArtifactsOfCode("lamp"), 1);
    EXPECT_EQ(world->discoveryController->todoItems.size(), 2U);
    EXPECT_FALSE(world->discoveryController->todoItems[0]->isCompleted) << "its template is known";
}

TEST_F(TestWorldServices, EveryTextFormImportsTheSameWorldAndRollbackRestoresTheOneBefore) {
    furnish();
    const auto before = saved();
    SaveArray stamped;
    world->save2Ar(stamped, 0);
    nlohmann::json record;
    world->save2Ob(record);
    ByteString bytes;
    Routines::writeArray2ByteArray(stamped, bytes);
    // The older form opens with the dictionaries of its three pair passes, here empty.
    std::string hex;
    for (const std::string_view symbols : Routines::hexPairSymbols) {
        // Three characters are reserved for each symbol, so the zeros keep the data that follows
        // at the offset where it is expected.
        hex += std::string(3 * symbols.size(), '0');
    }
    for (const auto byte : bytes) {
        // The older form: the shifted bytes as lower-case hexadecimal, here without its packing.
        hex += fmt::format("{:02x}", static_cast<std::uint8_t>(byte + Routines::byteOffset));
    }

    for (const auto& text : {makeSaveText(stamped), "[B|" + record.dump() + "]", record.dump(), "[" + hex + "]"}) {
        // The world is altered before each import, so equality with the first save cannot be a
        // leftover, and the rollback has a distinct state to return to.
        world->discoveryController->clear();
        world->artifactsController->findArtifactOfCode("lamp")->quantity = 0;
        world->money = 1;
        const auto changed = saved();
        importText(text);
        EXPECT_EQ(saved(), before) << text.substr(0, 40);

        // The rollback is itself a load and needs a frame of its own before its result can be
        // read.
        game.answer("TXID_MSGANS_ROLLBACK");
        world->makeAMoveOnFrame();
        EXPECT_EQ(saved(), changed) << text.substr(0, 40);
        EXPECT_EQ(world->countArtifactsOfCode("lamp"), 0);
    }
}

TEST_F(TestWorldServices, TutorialRunsItsPhasesWhileItsCallbacksAddTriggersAndTutorials) {
    world->money = 0;
    ASSERT_TRUE(world->startTutorial());
    EXPECT_FALSE(world->startTutorial()) << "one tutorial at a time";
    auto& phases = *world->tutorial;
    second();
    EXPECT_EQ(phases.currentPhase, 0);

    // Money drives the phases in both directions: this sum moves from phase 0 to 1, and dropping
    // to 0 a little later moves back.
    world->money = TestWorld::tutorialSteps[0];
    second();
    EXPECT_EQ(phases.currentPhase, 1);
    second();
    EXPECT_EQ(world->tutorialTriggerRuns, 1) << "the trigger that phase 1 registered ran";
    world->money = 0;
    second();
    EXPECT_EQ(phases.currentPhase, 0);

    // This sum is enough for the earlier phases too, so four seconds carry the tutorial from phase
    // 0 to its end. Phase 1 is passed a second time on the way, which is why the trigger count is
    // checked again.
    world->money = TestWorld::tutorialSteps[2];
    for (int step = 0; step < 4; ++step) {
        second();
    }
    EXPECT_TRUE(phases.wasPerformed);
    EXPECT_EQ(world->tutorialTriggerRuns, 1) << "a trigger runs once in the life of a world";
    ASSERT_TRUE(world->tutorials().hasActiveTutorial()) << "the last phase's own overlay stays";
    world->money = 0;
    second();
    second();
    EXPECT_FALSE(world->tutorials().hasActiveTutorial());

    // Clearing the world's objects takes a running tutorial with it.
    ASSERT_TRUE(world->startTutorial());
    world->clearAllObjects();
    EXPECT_FALSE(world->hasSomethingPreventingTutorial());
}

} // namespace
} // namespace tally
