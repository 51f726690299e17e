/*
 * Steps tutorial overlays by hand through doAnimStep and checks when they are tested, when they
 * end and where they are shown. An overlay sits on the top layer of the view or on the HUD, and
 * leaves both screen and list when its test passes or its object goes. A multi-phased tutorial is
 * itself an entry in the list and makes and removes the overlays of its phases. Tests may add or
 * clear tutorials during a step, so the list can change while it is walked.
 */
#include "gameplay/worlds/service/TutController.h"

#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

// Has nothing to save, so both methods return the index unchanged; the tests need only an object
// whose life can end.
class Marker : public BasicGameObject {
public:
    int save2Ar(SaveArray& /*ar*/, int index) override { return index; }
    int loadPropertiesFromAr(const SaveArray& /*ar*/, int index) override { return index; }
};

/// An overlay with a label, to show that a game's overlay gets its own constructor arguments.
class LabelledOverlay : public TutorialSprite {
public:
    // The first three arguments are those of every overlay; whatever follows the test in
    // createTutor arrives here as extra ones.
    LabelledOverlay(World& world, std::weak_ptr<BasicGameObject> object, TutorialTest test, std::string text)
        : TutorialSprite(world, std::move(object), std::move(test)), label(std::move(text)) {}
    std::string label;
};

struct TutControllerTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    TutController& tutorials = world->tutorials();
    const std::shared_ptr<DisplayContainer>& topLayer = world->visualization->getLayerOfId(VisibleWorld::numLayers - 1);
};

TEST_F(TutControllerTest, TestRunsOncePerSecondOfLifeCatchingUpOneAStep) {
    int tests = 0;
    tutorials.createTutor({}, [&] {
        ++tests;
        return false;
    });
    struct Step {
        double dt;
        int testsAfter;
    };
    // The first test runs at the first step; a 3 s step owes two more, paid one a step.
    for (const auto& [dt, testsAfter] : {Step{0.1, 1}, Step{3.0, 2}, Step{0.1, 3}, Step{0.1, 4}, Step{0.1, 4}}) {
        // The ages after each step are 0.1, 3.1, 3.2, 3.3 and 3.4 s. Tests fall due at 0, 1, 2 and
        // 3 s, so the fourth step pays the last one owed and the fifth runs none.
        tutorials.doAnimStep(dt);
        EXPECT_EQ(tests, testsAfter) << "after a step of " << dt;
    }
    // What is left of 3.4 s after three whole seconds have been paid for.
    EXPECT_NEAR(tutorials.tutorials().front()->lambda, 0.4, 1e-9);
}

TEST_F(TutControllerTest, DoneTutorialLeavesListAndScreenInTheSameStep) {
    bool done = false;
    const auto onView = tutorials.createTutor<LabelledOverlay>(
        {}, [&] { return done; }, "drag here");
    const auto onHud = tutorials.createTutorOnHUD([] { return true; });
    EXPECT_EQ(onView->label, "drag here");
    EXPECT_EQ(onView->parent(), topLayer.get());
    EXPECT_EQ(onHud->parent(), world->hud->parSpr.get());
    EXPECT_FALSE(onView->isTouchable());

    // The first step tests both: the HUD overlay passes and goes at once, while the other fails
    // and waits a second for its next test.
    tutorials.doAnimStep(0.016);
    EXPECT_EQ(onHud->parent(), nullptr);
    ASSERT_EQ(tutorials.tutorials().size(), 1U);
    done = true;
    tutorials.doAnimStep(0.016); // not yet a second old: no test
    EXPECT_TRUE(tutorials.hasActiveTutorial());
    tutorials.doAnimStep(1.0);
    EXPECT_FALSE(tutorials.hasActiveTutorial());
    EXPECT_EQ(onView->parent(), nullptr);
}

TEST_F(TutControllerTest, TutorialEndsWhenItsObjectGoesThoughItsTestNeverPasses) {
    auto queued = std::make_shared<Marker>();
    auto destroyed = std::make_shared<Marker>();
    tutorials.createTutor(queued, [] { return false; });
    tutorials.createTutor(destroyed, [] { return false; });
    // Made without an object, which must not be mistaken for one whose object has gone.
    tutorials.createTutor({}, [] { return false; });
    tutorials.doAnimStep(0.1);
    EXPECT_EQ(tutorials.tutorials().size(), 3U);

    // The test still holds this object, so the mark for removal alone must end its tutorial; the
    // other object is really destroyed, leaving an expired weak pointer.
    queued->prepare4Removal();
    destroyed.reset();
    tutorials.doAnimStep(1.0);
    EXPECT_EQ(tutorials.tutorials().size(), 1U); // the one without an object stays
}

// A three-phase tutorial steered by two flags. Its callbacks keep this object's address, so it
// must stay in place for as long as the tutorial is stepped.
struct PhasedTutorial {
    explicit PhasedTutorial(TutController& tutorials) {
        std::vector<TutorialPhase> phases;
        phases.reserve(shown.size());
        for (int phase = 0; phase < static_cast<int>(shown.size()); ++phase) {
            phases.emplace_back([this, phase, &tutorials]() -> std::shared_ptr<TutorialSprite> {
                // Counts entries into a phase, so coming back to one counts again.
                ++shown[phase];
                if (phase == 1) {
                    return nullptr; // a phase without an overlay still ends by its tests
                }
                // Has no test of its own, so it stays until the phase is left.
                return tutorials.createTutorOnHUD({});
            });
        }
        // Each test reads the flag itself, not a copy, so changing next or back later steers all
        // three phases.
        auto test = [](const bool& flag) { return [&flag] { return flag; }; };
        tutorial = tutorials.createMultiPhasedTutor(std::move(phases), {test(next), test(next), test(next)},
                                                    {test(back), test(back), test(back)});
    }

    std::shared_ptr<MultiPhasedTutSprite> tutorial;
    std::array<int, 3> shown{};
    bool next = false;
    bool back = false;
};

TEST_F(TutControllerTest, PhasesMoveOnAndBackAndTheLastEndsTheTutorial) {
    PhasedTutorial phased(tutorials);
    auto& tutorial = *phased.tutorial;
    const auto second = [&] { tutorials.doAnimStep(1.0); };
    // Phase 0 is entered on creation, before any step.
    EXPECT_EQ(phased.shown[0], 1);
    EXPECT_EQ(tutorials.tutorials().size(), 2U); // the tutorial and phase 0's overlay

    phased.back = true;
    second();
    EXPECT_EQ(tutorial.currentPhase, 0) << "phase 0 has no way back";

    phased.next = true;
    // Both flags are set here, and the tutorial goes forward.
    second();
    EXPECT_EQ(tutorial.currentPhase, 1) << "the next test wins over the previous";
    EXPECT_EQ(tutorial.currentSubTut, nullptr);
    EXPECT_EQ(tutorials.tutorials().size(), 1U) << "phase 0's overlay is gone";

    phased.next = false;
    // Only back is set now, so phase 0 is entered a second time and makes a new overlay.
    second();
    EXPECT_EQ(tutorial.currentPhase, 0);
    EXPECT_EQ(phased.shown[0], 2);

    phased.back = false;
    phased.next = true;
    // The steps go from phase 0 to 1, from 1 to 2, and then past the last phase, which marks the
    // tutorial as performed.
    for (int step = 0; step < 3; ++step) {
        second();
    }
    EXPECT_EQ(phased.shown[2], 1);
    EXPECT_TRUE(tutorial.wasPerformed);
    second();
    EXPECT_FALSE(tutorials.hasActiveTutorial());
}

TEST_F(TutControllerTest, TestsMayMakeEndOrClearTutorialsWhileTheyAreStepped) {
    std::shared_ptr<TutorialSprite> late;
    tutorials.createTutor({}, [&] {
        late = tutorials.createTutor({}, [] { return true; });
        return true;
    });
    tutorials.doAnimStep(0.1);
    ASSERT_EQ(tutorials.tutorials().size(), 1U);
    EXPECT_EQ(tutorials.tutorials().front(), late) << "made during the step, stepped from the next one";

    // The last made is stepped first; its test clears all, so the earlier one is passed over.
    int earlierTests = 0;
    tutorials.createTutor({}, [&] {
        ++earlierTests;
        return false;
    });
    tutorials.createTutor({}, [&] {
        // This drops the very tutorial whose test is running, so the controller must keep it alive
        // until the test returns.
        tutorials.clear();
        return false;
    });
    tutorials.doAnimStep(0.1);
    EXPECT_FALSE(tutorials.hasActiveTutorial());
    EXPECT_EQ(earlierTests, 0);
    // The overlay made during the earlier step is gone as well, without its test having passed.
    EXPECT_EQ(topLayer->numChildren(), 0);
}

TEST_F(TutControllerTest, WorldsClearingTakesTutorialsOffAndUnblocksTheNext) {
    // With neither object nor test it would never end by itself, so only the clearing can take it
    // off.
    tutorials.createTutor({}, {});
    EXPECT_TRUE(world->hasSomethingPreventingTutorial());
    world->clearAllObjects();
    EXPECT_FALSE(world->hasSomethingPreventingTutorial());
    EXPECT_EQ(topLayer->numChildren(), 0);
}

} // namespace
} // namespace tally
