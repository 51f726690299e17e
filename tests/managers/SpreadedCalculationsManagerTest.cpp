/*
 * Runs queued jobs against a manual clock and watches how they are spread over frames.
 * Registration opens with prepare2RegisterFunctions(), which shows the gauge; each
 * doCalculationsOnFrame() then runs one slice. When the queue runs dry the gauge hides and the
 * world's continueAfterSpreadedCalculation() is called, which ContinuingWorld counts.
 */
#include "managers/SpreadedCalculationsManager.h"

#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gui/elements/SpreadedCalculationsProgressInformer.h"

#include <gtest/gtest.h>

#include <string>

namespace tally {
namespace {

class ContinuingWorld final : public World {
public:
    using World::World;
    void continueAfterSpreadedCalculation() override { ++continued; }
    int continued = 0;
};

struct SpreadCalculations : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<ContinuingWorld> world = game.makeWorld<ContinuingWorld>();
    // The queue belongs to the world, so world has to be declared first and outlive this
    // reference.
    SpreadedCalculationsManager& queue = *world->spreadedCalculationsManager;
    std::string ran;

    bool gaugeShown() const { return world->hud->progressInformer()->isVisible(); }
};

TEST_F(SpreadCalculations, JobsRunInThirtyMillisecondSlicesBehindTheGauge) {
    queue.prepare2RegisterFunctions();
    EXPECT_TRUE(gaugeShown());
    for (int job = 0; job < 10; ++job) {
        // A job takes 12 ms, so three reach 36 ms and the slice ends: 30 is checked between jobs,
        // and none is cut short. Ten jobs need slices of 3, 3, 3 and 1.
        queue.registerFunction("slow", [this] { game.clock.advance(12); });
    }
    queue.start2PerformFunctions();
    for (const int expected : {3, 6, 9}) {
        queue.doCalculationsOnFrame();
        EXPECT_EQ(queue.processed(), expected);
        EXPECT_TRUE(gaugeShown());
        EXPECT_EQ(world->continued, 0);
    }
    queue.doCalculationsOnFrame();
    EXPECT_EQ(queue.processed(), 10);
    EXPECT_FALSE(gaugeShown());
    EXPECT_EQ(world->continued, 1);
    EXPECT_FALSE(queue.hasSomething2Do());
}

TEST_F(SpreadCalculations, JobsThatAJobRegistersRunNextInTheirOrderOnlyWhenUnfolded) {
    const auto registeringTwo = [this](bool unfolded) {
        // unfolded is captured by value because the job runs after registeringTwo has returned.
        return [this, unfolded] {
            ran += "*";
            if (unfolded) {
                queue.prepare2RegisterUnfoldingFunctions();
            }
            queue.registerFunction("A", [this] { ran += "A"; });
            queue.registerFunction("B", [this] { ran += "B"; });
            if (unfolded) {
                queue.finalize2RegisterUnfoldingFunctions();
            }
        };
    };
    for (const bool unfolded : {false, true}) {
        ran.clear();
        queue.prepare2RegisterFunctions();
        queue.registerFunction("parent", registeringTwo(unfolded));
        queue.registerFunction("older", [this] { ran += "o"; });
        queue.start2PerformFunctions();
        queue.doCalculationsOnFrame();
        // A job registered during a run goes to the front, so B lands before A. Unfolding keeps
        // the pair in order, still ahead of the older job.
        EXPECT_EQ(ran, unfolded ? "*ABo" : "*BAo");
        EXPECT_EQ(queue.added(), 4) << "the gauge's total grows as jobs unfold";
    }
}

TEST_F(SpreadCalculations, AnEmptyQueueEndsAtItsFirstSliceAndAStopKeepsTheGauge) {
    queue.prepare2RegisterFunctions();
    queue.doCalculationsOnFrame();
    EXPECT_FALSE(gaugeShown());
    EXPECT_EQ(world->continued, 1);

    queue.prepare2RegisterFunctions();
    queue.registerFunction("never", [this] { ran += "x"; });
    world->loadOrCreateNew();
    // Leaving the world drops the waiting job without running it and without a second
    // continuation.
    world->handleExit2MainMenu();
    EXPECT_FALSE(queue.hasSomething2Do());
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(world->continued, 1);
}

} // namespace
} // namespace tally
