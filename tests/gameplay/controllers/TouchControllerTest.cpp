/*
 * Feeds made-up touch events to the touch controller and checks what reaches the world, its
 * objects and its view. A recording state writes down the gestures in order, while panning and
 * zooming are read off the view's position and scale. Time moves only when a test waits, which
 * advances the clock and runs the loop, so taps, double taps and long taps are told apart by exact
 * delays. The controller must know both the screen and the view before the first event is sent.
 */
#include "gameplay/controllers/TouchController.h"

#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/states/WorldState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tally {
namespace {

/// Writes down every gesture that reaches it, as "down", "click", ..., and counts the view's notices apart.
class RecordingState : public WorldState {
public:
    // Keeps references, not copies: the log and the counter belong to the fixture, where a test
    // can read and clear them.
    RecordingState(World& world, std::vector<std::string>& heard, int& viewNotices)
        : WorldState(world), heard(heard), viewNotices(viewNotices) {}
    void callWorldDown(const Gesture&) override { heard.emplace_back("down"); }
    void callWorldUp(const Gesture&) override { heard.emplace_back("up"); }
    void callWorldMove(const Gesture&) override { heard.emplace_back("move"); }
    void callWorldHover(const Gesture&) override { heard.emplace_back("hover"); }
    void callWorldClick(const Gesture&) override { heard.emplace_back("click"); }
    void callWorldDoubleClick(const Gesture&) override { heard.emplace_back("double"); }
    void callWorldLongTap(const Gesture& gesture) override {
        // Records the position as well, cut to a whole number, because a test needs to know which
        // position a long tap reports.
        heard.push_back("long at " + std::to_string(static_cast<int>(gesture.screen.x)));
    }
    void callWorldLeave() override { heard.emplace_back("leave"); }
    void react2NewVisualizationScale() override { ++viewNotices; }
    void react2NewVisualizationCoords() override { ++viewNotices; }

private:
    std::vector<std::string>& heard;
    int& viewNotices;
};

class CheatingWorld : public World {
public:
    using World::World;
    void performCheatOfId(std::int32_t index) override { cheats.push_back(index); }
    std::vector<std::int32_t> cheats;
};

/// A world object that keeps every touch to itself.
class GreedyObject : public BasicGameObject {
public:
    // Returning the index unchanged means that the object takes no slots in a save.
    int save2Ar(SaveArray& /*ar*/, int index) override { return index; }
    int loadPropertiesFromAr(const SaveArray& /*ar*/, int index) override { return index; }
    bool react2Touch(const Touch* /*touch*/, TouchInfo& /*finger*/) override {
        ++touched;
        // True claims the touch, and the controller then doesn't pan the view with it.
        return true;
    }
    void react2TouchLeave(const Touch* /*touch*/, TouchInfo& /*finger*/) override { ++left; }
    int touched = 0;
    int left = 0;
};

struct TouchControllerTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<CheatingWorld> world = game.makeWorld<CheatingWorld>();
    TouchController touches;
    std::vector<std::string> heard;
    int viewNotices = 0;

    void SetUp() override {
        touches.registerSenstitiveSprite(game.screen);
        touches.registerMovedSprite(world->visualization);
        world->loadOrCreateNew();
        world->startState([this](World& w) { return std::make_shared<RecordingState>(w, heard, viewNotices); });
        // A zone far larger than the screen, so that pans and zooms are not clamped.
        world->visualization->setMaxVievedZoneFromRect({-1e5, -1e5, 1e5, 1e5});
    }

    static Touch finger(int id, TouchPhase phase, Point at) { return Touch{.id = id, .phase = phase, .position = at}; }

    // Sends all the fingers as one event, aimed at the screen unless a target is given. An empty
    // list is an event without touches, which the world hears as the pointer leaving.
    void send(std::vector<Touch> list, const std::shared_ptr<DisplayObject>& target = nullptr) {
        for (auto& touch : list) {
            touch.target = target ? target : game.screen;
        }
        touches.react2Touch(TouchEvent{.touches = std::move(list)});
    }

    void one(TouchPhase phase, Point at) { send({finger(0, phase, at)}); }

    void wait(Milliseconds duration) { advanceAndRun(game.clock, game.loop, duration); }

    // The default hold of 10 is far shorter than a long tap, and the clock advances by it, so
    // delays between taps must be counted from the release.
    void tapAt(Point at, Milliseconds held = 10) {
        one(TouchPhase::began, at);
        wait(held);
        one(TouchPhase::ended, at);
    }

    [[nodiscard]] Point viewAt() const { return {world->visualization->x(), world->visualization->y()}; }
};

using Heard = std::vector<std::string>;

TEST_F(TouchControllerTest, AQuickReleaseIsATapAndNoLongTapFollows) {
    tapAt({100, 100}, 100);
    // Waits well past the time of a long tap to show that the release has cancelled it.
    wait(1000);
    EXPECT_EQ(heard, (Heard{"down", "click", "up"}));
}

TEST_F(TouchControllerTest, TapsWithinTheWindowOfTheFirstReleaseAreDoubleTaps) {
    tapAt({100, 100});
    wait(90);
    tapAt({100, 100});
    wait(90);
    // The presses come at 0, 100 and 200 and the first release at 10. The third tap is a double
    // tap again, so a double tap neither closes the window nor needs a fresh single tap before the
    // next one.
    tapAt({100, 100});
    EXPECT_EQ(heard, (Heard{"down", "click", "up", "down", "double", "up", "down", "double", "up"}));
}

TEST_F(TouchControllerTest, TheFirstPressLongTapTimerClosesTheDoubleTapWindow) {
    tapAt({100, 100}, 300);
    wait(220);
    // The releases come at 300 and 540. The timer started by the press at 0 runs out between them
    // and ends the window, so the second tap is a plain click.
    tapAt({100, 100}, 20);
    EXPECT_EQ(heard, (Heard{"down", "click", "up", "down", "click", "up"}));
}

TEST_F(TouchControllerTest, APressHeldStillIsALongTapAtItsLatestPosition) {
    one(TouchPhase::began, {100, 100});
    wait(200);
    one(TouchPhase::moved, {110, 100});
    // The press has now lasted 600 in all. The move of 10 units was too small to cancel the long
    // tap, which reports 110 and not the 100 of the press, and the release adds no click.
    wait(400);
    one(TouchPhase::ended, {110, 100});
    EXPECT_EQ(heard, (Heard{"down", "move", "long at 110", "up"}));
}

TEST_F(TouchControllerTest, AFingerWithinFifteenUnitsStillTaps) {
    one(TouchPhase::began, {100, 100});
    // Moves by 9 and 12, which is exactly 15 in a straight line and still a tap. The 12.01 below
    // goes just over it, and then neither a click nor a long tap follows.
    one(TouchPhase::moved, {109, 112});
    one(TouchPhase::ended, {109, 112});
    EXPECT_EQ(heard, (Heard{"down", "move", "click", "up"}));
    heard.clear();
    // Lets the double-tap window of the first tap run out before the second press.
    wait(300);
    one(TouchPhase::began, {100, 100});
    one(TouchPhase::moved, {109, 112.01});
    one(TouchPhase::ended, {109, 112.01});
    wait(600);
    EXPECT_EQ(heard, (Heard{"down", "move", "up"}));
}

TEST_F(TouchControllerTest, HoverAndLeaveReachTheWorld) {
    one(TouchPhase::hover, {10, 10});
    send({});
    EXPECT_EQ(heard, (Heard{"hover", "leave"}));
}

TEST_F(TouchControllerTest, OneFingerDragsTheView) {
    const Point start = viewAt();
    one(TouchPhase::began, {100, 100});
    one(TouchPhase::moved, {130, 90});
    EXPECT_EQ(viewAt().x - start.x, 30);
    EXPECT_EQ(viewAt().y - start.y, -10);
}

TEST_F(TouchControllerTest, AWorldObjectThatTakesTheTouchIsNotDraggedAcross) {
    const auto object = std::make_shared<GreedyObject>();
    game.screen->addChild(object);
    const Point start = viewAt();
    send({finger(0, TouchPhase::began, {100, 100})}, object);
    // A move of 60 that the object claims must leave the view where it is.
    send({finger(0, TouchPhase::moved, {160, 100})}, object);
    EXPECT_EQ(viewAt(), start);
    EXPECT_EQ(object->touched, 2);
    // Off the object the finger pans again, and the object hears that it has gone.
    send({finger(0, TouchPhase::moved, {200, 100})});
    EXPECT_EQ(object->left, 1);
    // The pan is 200 - 160 = 40, counted from the finger's last position. Counting from the press
    // at 100 would make the view jump by the distance travelled over the object.
    EXPECT_EQ(viewAt().x - start.x, 40);
}

TEST_F(TouchControllerTest, TwoFingersPinchApartOrPanTogether) {
    send({finger(1, TouchPhase::began, {450, 500}), finger(2, TouchPhase::began, {550, 500})});
    send({finger(1, TouchPhase::moved, {440, 500}), finger(2, TouchPhase::moved, {560, 500})});
    // The distance between the fingers grows from 100 to 120, so the scale becomes 120 / 100 =
    // 1.2.
    EXPECT_DOUBLE_EQ(world->visualization->scaleX(), 1.2);
    // The point under the fingers' midpoint stays there.
    EXPECT_DOUBLE_EQ(world->visualization->x(), 500 - 500 * 1.2);
    EXPECT_DOUBLE_EQ(world->visualization->scrX2World(500), 500);

    const Point before = viewAt();
    send({finger(1, TouchPhase::moved, {450, 500}), finger(2, TouchPhase::moved, {570, 500})});
    // Both fingers moved by 10, so their distance stays 120 and the scale is kept, while the
    // midpoint goes from 500 to 510 and takes the view along.
    EXPECT_DOUBLE_EQ(viewAt().x - before.x, 10);
}

TEST_F(TouchControllerTest, OnlyTheFirstFingerPansAlone) {
    send({finger(1, TouchPhase::began, {400, 500}), finger(2, TouchPhase::began, {600, 500})});
    Point before = viewAt();
    send({finger(1, TouchPhase::moved, {420, 500}), finger(2, TouchPhase::stationary, {600, 500})});
    EXPECT_DOUBLE_EQ(viewAt().x - before.x, 20);
    before = viewAt();
    send({finger(1, TouchPhase::stationary, {420, 500}), finger(2, TouchPhase::moved, {640, 500})});
    // The second finger moved by 40 while the first stood still, and that alone doesn't pan.
    EXPECT_EQ(viewAt(), before);
    // The first finger lifts: the second takes its record and reaches the world, but does not pan at once.
    send({finger(2, TouchPhase::moved, {660, 500})});
    EXPECT_EQ(viewAt(), before);
    EXPECT_EQ(heard.back(), "move");
    send({finger(2, TouchPhase::moved, {670, 500})});
    // Only the step from 660 to 670 counts, because the event before it was spent on taking over
    // the first finger's record.
    EXPECT_DOUBLE_EQ(viewAt().x - before.x, 10);
}

TEST_F(TouchControllerTest, ZoomStopsAtTheViewLimitsWithoutNotice) {
    // Asks for far more than the limit, so the scale must stop exactly at the maximum.
    TouchController::scaleViewAround(*world->visualization, 100, 480, 480);
    EXPECT_DOUBLE_EQ(world->visualization->scaleX(), world->visualization->getMaxScale());
    EXPECT_GT(viewNotices, 0) << "a zoom that changes the view tells the world";
    const int noticesAtTheLimit = viewNotices;
    const Point before = viewAt();
    // With no room left to zoom, the view must not shift around the given point either.
    touches.changeVisWorldScale(1.5, 0, 0);
    EXPECT_EQ(viewAt(), before);
    EXPECT_EQ(viewNotices, noticesAtTheLimit) << "a zoom held at the limit tells nobody";
}

TEST_F(TouchControllerTest, SevenPressesInTheEdgeStripsFireTheCheatOnce) {
    // In terms of strips this is left, right, left, left, right, right, left. 95.9 and 864 lie
    // close to the inner edges: 95.9 still counts as left, while 96 below doesn't.
    const std::vector<double> sequence{10, 900, 95.9, 0, 864, 950, 50};
    for (const double x : sequence) {
        tapAt({x, 500});
    }
    EXPECT_EQ(world->cheats, std::vector<std::int32_t>{0});

    // A press just outside a strip, or in the middle, starts the sequence over.
    for (const double x : {10.0, 900.0, 96.0}) {
        tapAt({x, 500});
    }
    // Sends the last four presses of the sequence. They would complete it had the press at 96
    // counted as left, but after the restart they are too few, and the cheat count stays at one.
    for (std::size_t press = 3; press < sequence.size(); ++press) {
        tapAt({sequence[press], 500});
    }
    EXPECT_EQ(world->cheats.size(), 1U);
}

} // namespace
} // namespace tally
