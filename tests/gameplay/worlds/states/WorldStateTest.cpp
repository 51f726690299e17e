/*
 * Steps world states by hand on a real World and checks how they pace their seldom updates, ease
 * the camera, drop their modules and turn keys and wheel turns into zoom and HUD changes. The
 * fixture loads the world and widens the viewed zone before each test. States built by a test are
 * stepped directly with doAnimStep, which takes seconds, while keys and wheel events enter through
 * the World. The camera tests then read the result from the shared view, so they set its
 * coordinates first wherever the start matters.
 */
#include "gameplay/worlds/states/WorldState.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/states/NormalState.h"
#include "gameplay/worlds/states/StateModule.h"
#include "platform/device/Input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tally {
namespace {

class SeldomCountingState : public WorldState {
public:
    using WorldState::WorldState;
    int seldomUpdates = 0;

protected:
    void performSeldomActualization() override {
        ++seldomUpdates;
        WorldState::performSeldomActualization();
    }
};

class CountingModule : public StateModule {
public:
    CountingModule(WorldState& state, int& finalized) : StateModule(state), finalized(finalized) {}
    void finalize() override { ++finalized; }

private:
    // Refers to a counter owned by the test, so the count can still be read once the state has
    // dropped the module.
    int& finalized;
};

class ModularState : public WorldState {
public:
    ModularState(World& world, int& finalized) : WorldState(world) {
        myModules.push_back(std::make_unique<CountingModule>(*this, finalized));
    }
};

class VisibilityHud : public WorldHUD {
public:
    using WorldHUD::WorldHUD;
    void showAll() override { shown = true; }
    void hideAll() override { shown = false; }
    bool shown = false;
};

struct WorldStateTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    // Has to stay below world, because members are initialised in the order of their declaration.
    VisibleWorld& view = *world->visualization;

    void SetUp() override {
        world->loadOrCreateNew();
        // The zone is far wider than the positions used in these tests, so its limits do not come
        // into the expected coordinates.
        view.setMaxVievedZoneFromRect({-1e5, -1e5, 1e5, 1e5});
    }
};

TEST_F(WorldStateTest, OneSeldomUpdateATenthOfASecondOfPlayAtMost) {
    SeldomCountingState longStep(*world);
    // The step covers three whole tenths of a second and still gives one update: missed updates
    // are not caught up.
    longStep.doAnimStep(0.35);
    EXPECT_EQ(longStep.seldomUpdates, 1);

    SeldomCountingState shortSteps(*world);
    shortSteps.doAnimStep(0.05);
    EXPECT_EQ(shortSteps.seldomUpdates, 0);
    shortSteps.doAnimStep(0.05);
    EXPECT_EQ(shortSteps.seldomUpdates, 1);
    shortSteps.doAnimStep(0.05);
    EXPECT_EQ(shortSteps.seldomUpdates, 1);
}

TEST_F(WorldStateTest, TheCameraEasesInAndOut) {
    WorldState state(*world);
    view.setNewCoords(0, 0);
    state.animateScreenMovement2SetCoordsOfVisualization(-1000, 0);
    // Four quarters make up the default move of one second. The first half follows 2t², so 0.25
    // gives 0.125 of the way, or -125; the second half mirrors it, so 0.75 gives 0.875.
    for (const double expected : {-125.0, -500.0, -875.0, -1000.0}) {
        EXPECT_TRUE(state.isMovingScreen());
        state.doAnimStep(0.25);
        EXPECT_DOUBLE_EQ(view.x(), expected);
    }
    EXPECT_FALSE(state.isMovingScreen());
}

TEST_F(WorldStateTest, ANewCameraMoveStartsWhereTheViewIs) {
    WorldState state(*world);
    view.setNewCoords(0, 0);
    state.animateScreenMovement2SetCoordsOfVisualization(-1000, 0);
    state.doAnimStep(0.5);
    // The first move is halfway, at -500, when it is replaced. The new one starts there and takes
    // two seconds, so after one second it has covered half of the way back to 0.
    state.animateScreenMovement2SetCoordsOfVisualization(0, 0, 2);
    state.doAnimStep(1);
    EXPECT_DOUBLE_EQ(view.x(), -250);
}

TEST_F(WorldStateTest, ACentringMoveEndsOnWholeWorldUnits) {
    WorldState state(*world);
    // With a duration of 0 a single step ends the move. Fractions are cut towards zero: -3.6
    // becomes -3, where rounding or flooring would give -4.
    state.animateScreenMovement2ShowPointAtCenter(10.7, -3.6, 0);
    state.doAnimStep(0.016);
    const Point centre = view.getWorldPointAtScreenCenter();
    EXPECT_DOUBLE_EQ(centre.x, 10);
    EXPECT_DOUBLE_EQ(centre.y, -3);
}

TEST_F(WorldStateTest, FinalizeEmptiesTheModules) {
    int finalized = 0;
    ModularState state(*world, finalized);
    state.finalize();
    // The second call finds no modules left, so the count stays at 1.
    state.finalize();
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(state.isActive);
}

TEST_F(WorldStateTest, NormalStateZoomsByKeysAndWheel) {
    ASSERT_TRUE(std::dynamic_pointer_cast<NormalState>(world->currentState));
    const auto key = [this](int code) { return world->handleKeyboardEent(KeyEvent{.keyCode = code}); };
    const auto wheel = [this](double delta, Point at) {
        return world->handleMouseWheel(WheelEvent{.delta = delta, .position = at});
    };
    EXPECT_TRUE(key(88));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.05);
    EXPECT_TRUE(key(90));
    // The two factors do not cancel out: 1.05 * 0.95 leaves the scale at 0.9975.
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.05 * 0.95);
    EXPECT_FALSE(key(65));

    view.setNewCoordsAndScale(0, 0, 1);
    // Small turns of 2 either way leave the scale alone, while 5 and -3 below change it by a
    // tenth. The result is false in both cases, so it does not tell whether the view was zoomed.
    EXPECT_FALSE(wheel(2, {480, 480}));
    EXPECT_FALSE(wheel(-2, {480, 480}));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1);
    EXPECT_FALSE(wheel(5, {480, 480}));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.1);
    // The zoom keeps the point under the pointer.
    const double underPointer = view.scrX2World(100);
    EXPECT_FALSE(wheel(-3, {100, 0}));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.1 * 0.9);
    EXPECT_NEAR(view.scrX2World(100), underPointer, 1e-9);

    // A window shrunk to nothing gives the pointer no place on the stage.
    game.sizes.screenW = 0;
    game.sizes.screenH = 0;
    EXPECT_FALSE(wheel(5, {0, 0}));
    EXPECT_DOUBLE_EQ(view.scaleX(), 1.1 * 0.9);
    EXPECT_TRUE(std::isfinite(view.x()) && std::isfinite(view.y()));
}

TEST_F(WorldStateTest, NormalStateHidesAndShowsTheHud) {
    // Works on a copy, so that the other HUD class does not get into the catalogue.
    auto entry = *game.catalogue.getObOfId(905);
    entry.hudCLS = [](const std::shared_ptr<DisplayContainer>& layer, World& owner) {
        return std::shared_ptr<WorldHUD>(WorldHUD::create<VisibilityHud>(layer, owner));
    };
    const auto hudWorld = std::make_shared<World>(entry, game.back, game.screen, game.front);
    auto& hud = dynamic_cast<VisibilityHud&>(*hudWorld->hud);
    EXPECT_FALSE(hud.shown);
    EXPECT_TRUE(hudWorld->handleKeyboardEent(KeyEvent{.keyCode = 86}));
    EXPECT_TRUE(hud.shown);
    EXPECT_TRUE(hudWorld->handleKeyboardEent(KeyEvent{.keyCode = 67}));
    EXPECT_FALSE(hud.shown);
}

} // namespace
} // namespace tally
