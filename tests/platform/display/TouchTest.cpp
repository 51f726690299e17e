/*
 * Drives the touch processor directly with presses, moves, releases and hovers, and checks which
 * objects hear of them and in what words. Each call picks or keeps a target, then the event climbs
 * from there through the parents to the stage, where listeners record it as text. The later tests
 * change the tree, send further touches or throw from within a handler, to pin down what an event
 * under way may rely on. Times are passed in by hand and no picture is drawn.
 */
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/loop/EventLoop.h"
#include "support/TestArt.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

// Stands in for a real renderer so that a DisplayList can be built without a window. It reports an
// output of 200 x 100 pixels and drops whatever is drawn.
class NullBackend final : public RenderBackend {
public:
    int outputWidth() const override { return 200; }
    int outputHeight() const override { return 100; }
    void clear(std::uint32_t) override {}
    void drawTriangles(const std::shared_ptr<const Atlas>&, int, std::span<const Vertex>,
                       std::span<const int>) override {}
    Bitmap readPixels() override { return {}; }
    void present() override {}
    bool needsRedraw() const override { return false; }
};

/// A listener that writes down what it heard, as "name:phase@id" per touch of each event.
struct Ear {
    std::vector<std::string> heard;
    // Declared after the list it feeds, so it is destroyed first and the listener is gone before
    // the strings are.
    Subscription subscription;

    Ear(DisplayObject& object, const std::string& name) {
        // The listener holds this object's address, so an Ear has to stay where it was built for
        // as long as it is subscribed.
        subscription = object.onTouch([this, name](const TouchEvent& event) {
            std::string line = name;
            for (const Touch& touch : event.touches) {
                // A first finger beginning on "left", heard by an ear named "left", reads "left
                // began@1>left". A touch whose target no longer exists ends in ">none".
                line += " " + std::string(phaseName(touch.phase)) + "@" + std::to_string(touch.id) + ">" +
                        (touch.target ? touch.target->name() : "none");
            }
            heard.push_back(line);
        });
    }
};

// The members build on one another in the order they are declared: the display takes the backend
// and the loop, and the touch processor is the display's own.
class TouchTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    NullBackend backend;
    DisplayList display{backend, loop};
    TouchProcessor& touches = display.touches();
    std::shared_ptr<const Atlas> atlas = std::make_shared<const Atlas>("art", Bitmap(4, 4), 1.0);

    // The position is the box's top left corner, so a box at (100, 0) covers 100..140 by 0..40.
    // The parent shares ownership with the returned pointer; a test that keeps only a weak one
    // leaves the parent as the sole owner.
    std::shared_ptr<Image> addBox(DisplayContainer& parent, const std::string& name, double x, double y) {
        auto box = std::make_shared<Image>(testing::cut(atlas, {0, 0, 4, 4}));
        box->setName(name);
        box->setPosition(x, y);
        box->setScale(10); // 40 x 40 units
        parent.addChild(box);
        return box;
    }
    void SetUp() override { display.stage().setName("stage"); }
};

TEST_F(TouchTest, AFingerKeepsItsTargetUntilItLiftsWhileOthersStandStill) {
    auto left = addBox(display.stage(), "left", 0, 0);
    auto right = addBox(display.stage(), "right", 100, 0);
    Ear stageEar(display.stage(), "stage");
    Ear leftEar(*left, "left");

    touches.press(1, {10, 10}, 0.0);
    touches.press(2, {110, 10}, 0.1);
    // The point (150, 90) is well outside the left box, yet the touch still belongs to it because
    // it began there.
    touches.move(1, {150, 90}, 0.2);
    touches.release(1, {150, 90}, 0.3);
    touches.release(2, {110, 10}, 0.4);

    // Left hears three of the five events: those in which its own finger did something. When
    // finger 2 begins or ends, left has no changed touch and is passed over. What it does hear
    // lists the other finger too, as stationary.
    EXPECT_EQ(leftEar.heard, (std::vector<std::string>{
                                 "left began@1>left",
                                 "left moved@1>left stationary@2>right",
                                 "left ended@1>left stationary@2>right",
                             }));
    EXPECT_EQ(stageEar.heard.size(), 5U) << "the stage hears every event once";
    EXPECT_EQ(stageEar.heard[1], "stage stationary@1>left began@2>right");
    // Finger 1 was listed as ended in the event before and has dropped out by now.
    EXPECT_EQ(stageEar.heard[4], "stage ended@2>right");
}

TEST_F(TouchTest, HoverFollowsThePointerAndWhatItLeavesHearsOfIt) {
    auto box = addBox(display.stage(), "box", 0, 0);
    Ear boxEar(*box, "box");
    touches.hover({10, 10}, 0.0);
    touches.hover({150, 50}, 0.1);
    // The pointer goes from stage to stage here, and then leaves from there, so the box hears
    // neither.
    touches.hover({160, 50}, 0.2);
    touches.leave(0.3);
    touches.hover({20, 20}, 0.4);
    touches.press(TouchProcessor::mouseId, {20, 20}, 0.5);

    // The second entry is the one that tells the box it was left: the event names the stage as its
    // target but still reaches the box.
    EXPECT_EQ(boxEar.heard, (std::vector<std::string>{
                                "box hover@0>box",
                                "box hover@0>stage",
                                "box hover@0>box",
                                "box began@0>box",
                            }));
}

TEST_F(TouchTest, TheSimulationOfMultitouchBringsAFingerAlongWithCtrlHeldAtThePress) {
    // The size fixes the middle at (100, 50), about which the second finger is mirrored.
    display.stage().setStageSize(200, 100);
    std::vector<std::string> heard;
    const auto listening = display.stage().onTouch([&heard](const TouchEvent& event) {
        std::string line;
        for (const Touch& touch : event.touches) {
            // Joins the touches of one event with spaces, as in "began0@50,20 began-1@150,80"; the
            // simulated finger has the id -1.
            line += std::string(line.empty() ? "" : " ") + std::string(phaseName(touch.phase)) +
                    std::to_string(touch.id) + "@" + std::to_string(static_cast<int>(touch.position.x)) + "," +
                    std::to_string(static_cast<int>(touch.position.y));
        }
        heard.push_back(line);
    });
    struct Case {
        bool simulating;
        bool ctrl;
        bool shift;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> mouseAlone{"began0@50,20", "moved0@40,30", "ended0@40,30"};
    // Mirroring takes (50, 20) to (2 * 100 - 50, 2 * 50 - 20) = (150, 80), and (40, 30) to (160,
    // 70). With shift the second finger stays 100 units right of and below the mouse, even beyond
    // the stage's edge.
    const Case cases[] = {
        {false, true, false, mouseAlone},
        {true, false, true, mouseAlone},
        // Mirrored through the middle of the stage: dragging pinches.
        {true,
         true,
         false,
         {"began0@50,20 began-1@150,80", "moved0@40,30 moved-1@160,70", "ended0@40,30 ended-1@160,70"}},
        // At a fixed distance: dragging moves both fingers the same way.
        {true,
         true,
         true,
         {"began0@50,20 began-1@150,120", "moved0@40,30 moved-1@140,130", "ended0@40,30 ended-1@140,130"}},
    };
    for (const Case& c : cases) {
        touches.setSimulatesMultitouch(c.simulating);
        touches.setHeldKeys(c.ctrl, c.shift);
        heard.clear();
        touches.press(TouchProcessor::mouseId, {50, 20}, 0.0);
        // The keys count at the press; letting go of them later changes nothing.
        touches.setHeldKeys(false, false);
        touches.move(TouchProcessor::mouseId, {40, 30}, 0.1);
        touches.release(TouchProcessor::mouseId, {40, 30}, 0.2);
        EXPECT_EQ(heard, c.expected) << c.simulating << c.ctrl << c.shift;
        // The second finger must lift with the mouse, or it would carry over into the next case,
        // which uses the same processor.
        EXPECT_FALSE(touches.isDown(TouchProcessor::simulatedFingerId));
    }
}

TEST_F(TouchTest, TouchGroupsAndUntouchableObjectsDecideTheTarget) {
    auto group = std::make_shared<DisplayContainer>();
    group->setName("button");
    group->setTouchGroup(true);
    display.stage().addChild(group);
    addBox(*group, "face", 0, 0);
    auto label = addBox(display.stage(), "label", 20, 0); // lies over the button's right half
    label->setTouchable(false);
    auto turned = addBox(display.stage(), "turned", 150, 50);
    turned->setPivot(2, 2);
    turned->setRotation(0.7);

    Ear stageEar(display.stage(), "stage");
    // In turn: the face, which answers as its group; the same face beneath the label, which lets
    // touches through; the middle of the turned box, inside it at any angle; and bare stage.
    for (Point at : {Point{5, 5}, Point{30, 5}, Point{150, 50}, Point{120, 90}}) {
        touches.press(1, at, 0);
        touches.release(1, at, 0);
    }
    EXPECT_EQ(stageEar.heard,
              (std::vector<std::string>{"stage began@1>button", "stage ended@1>button", "stage began@1>button",
                                        "stage ended@1>button", "stage began@1>turned", "stage ended@1>turned",
                                        "stage began@1>stage", "stage ended@1>stage"}));
}

TEST_F(TouchTest, AHandlerMayRemoveItsOwnObjectAndTheTouchStaysWithWhereItBegan) {
    auto page = std::make_shared<DisplayContainer>();
    page->setName("page");
    display.stage().addChild(page);
    // Held weakly so that the page is the button's only owner, and removing it there destroys it
    // once the event is over.
    std::weak_ptr<Image> button = addBox(*page, "button", 0, 0);
    Ear pageEar(*page, "page");
    Ear stageEar(display.stage(), "stage");
    bool stageOwnsTheTouch = false;
    Subscription checking = display.stage().onTouch(
        [&](const TouchEvent& event) { stageOwnsTheTouch = event.firstInside(display.stage()) != nullptr; });
    // The button hears the event before its parents do, so it is already off the page when the
    // page's turn comes. The page and the stage hear it all the same, because the route was
    // settled beforehand.
    Subscription removeSelf = button.lock()->onTouch([&](const TouchEvent&) {
        // Takes the button off the stage and drops its last owner.
        page->removeChildren();
    });
    touches.press(1, {10, 10}, 0);
    EXPECT_TRUE(button.expired()) << "a finger does not keep its target alive";
    EXPECT_EQ(pageEar.heard, (std::vector<std::string>{"page began@1>button"}));

    display.stage().removeChildren();
    touches.move(1, {12, 12}, 0.1);
    // Drops the page's last owner between the move and the release, so its ear stays at two
    // entries while the stage goes on to hear a third.
    page.reset();
    touches.release(1, {12, 12}, 0.2);
    EXPECT_EQ(pageEar.heard.size(), 2U) << "the page, off the stage, still hears the move";
    EXPECT_EQ(stageEar.heard,
              (std::vector<std::string>{"stage began@1>button", "stage moved@1>none", "stage ended@1>none"}));
    // Every event overwrites the flag, so what is checked here is the release, sent after both the
    // button and the page were gone.
    EXPECT_TRUE(stageOwnsTheTouch) << "the release still lies inside the stage where the touch began";
}

TEST_F(TouchTest, ATouchKeptAfterItsEventKeepsNothingOfTheStageAlive) {
    auto page = std::make_shared<DisplayContainer>();
    display.stage().addChild(page);
    std::weak_ptr<Image> button = addBox(*page, "button", 0, 0);
    std::weak_ptr<DisplayContainer> watchedPage = page;
    std::vector<Touch> kept;
    // Copies the touches out of the event, so they live on after it has been delivered.
    Subscription keeping = display.stage().onTouch([&](const TouchEvent& event) { kept = event.touches; });
    touches.press(1, {10, 10}, 0);
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_TRUE(kept[0].isInside(*page));

    // The target is let go separately, so that only the touch's record of the objects above it
    // could still hold the page.
    kept[0].target.reset();
    display.stage().removeChildren();
    page.reset();
    EXPECT_TRUE(watchedPage.expired()) << "the kept touch's chain must not hold the page";
    EXPECT_TRUE(button.expired());
}

TEST_F(TouchTest, ATouchSentFromAHandlerLeavesTheEventBeingHeardAsItWas) {
    auto box = addBox(display.stage(), "box", 0, 0);
    addBox(display.stage(), "other", 100, 0);
    bool pressedOther = false;
    Subscription pressing = box->onTouch([&](const TouchEvent&) {
        // The box hears the release of finger 1 as well; without the flag that would press finger
        // 2 a second time.
        if (!pressedOther) {
            pressedOther = true;
            touches.press(2, {110, 10}, 0.1);
            touches.move(2, {120, 10}, 0.2);
        }
    });
    Ear stageEar(display.stage(), "stage");
    touches.press(1, {10, 10}, 0);
    touches.release(1, {10, 10}, 0.3);

    // The two inner events are sent in full while the box is still handling the first, so the
    // stage records them before it. The outer event still lists finger 1 alone, although finger 2
    // is down by then. Finger 2 is never lifted and so shows as stationary at the end.
    EXPECT_EQ(stageEar.heard, (std::vector<std::string>{
                                  "stage stationary@1>box began@2>other",
                                  "stage stationary@1>box moved@2>other",
                                  "stage began@1>box",
                                  "stage ended@1>box stationary@2>other",
                              }));
}

TEST_F(TouchTest, AThrowingHandlerDoesNotKeepTheEventFromOthers) {
    auto box = addBox(display.stage(), "box", 0, 0);
    int failures = 0;
    // The exception ends up with the loop's listener instead of coming out of the press, and the
    // event goes on to the stage.
    loop.setUncaughtErrorListener([&](const std::exception_ptr&) { ++failures; });
    Subscription failing = box->onTouch([](const TouchEvent&) { throw std::logic_error("handler fault"); });
    Ear stageEar(display.stage(), "stage");
    touches.press(1, {10, 10}, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(stageEar.heard.size(), 1U);
}

} // namespace
} // namespace tally
