/*
 * Checks the looks and layout of BitBtn and SmallButton, then the way a touch becomes a button's
 * calls. The first tests set a button's mode, size, icon or caption and read its parts back. The
 * dispatch tests put buttons on a screen and feed touches to FancyGuiController, which queues the
 * down and up calls in handleTouch and runs them from onFrame, one frame apart. Nothing is called
 * until frames are run, so those tests step them by hand and compare the list of calls.
 */
#include "Routines.h"
#include "globals/Translator.h"
#include "gui/FancyGuiController.h"
#include "gui/GuiFixture.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/HighlightOfButton.h"
#include "gui/buttons/SmallButton.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"
#include "managers/SoundPlayer.h"
#include "platform/display/Touch.h"
#include "support/ScriptedParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tally {
namespace {

using testing::GuiFixture;

// The frames are registered in the constructor, before a test body builds its first button.
// DispatchTest inherits them.
struct ButtonsTest : ::testing::Test {
    GuiFixture gui;

    ButtonsTest() {
        // Top faces 274 x 60 centred; four looks each.
        FrameList tops;
        // The index of a look is the frame the view modes pick: 1 for highlighted, 2 for
        // unavailable, 3 for blocked.
        FrameList fronts;
        for (int look = 0; look < 4; ++look) {
            tops.push_back(gui.texture("top" + std::to_string(look), 274, 60, {137, 30}));
            fronts.push_back(gui.texture("front" + std::to_string(look), 274, 20, {137, 10}));
        }
        gui.frameLists["TXS_BTN_TOP"] = tops;
        gui.frameLists["TXS_BTN_FRONT"] = fronts;
        // The counts matter to the wrapping tests below: 10 icons for BitBtn and 120 for
        // SmallButton.
        gui.addNumberedFrames("TXS_BITBTNICONS", 10);
        gui.addNumberedFrames("TXS_SMALLBTNICONS", 120);
        // A base 72 wide reaches 36 from its centre, which the hit area test at the end relies on.
        gui.textures["TEX_SMALLBTNBASE1"] = gui.texture("base1", 72, 72, {36, 36});
        gui.textures["TEX_SMALLBTNBASE4"] = gui.texture("base4", 96, 96, {48, 48});
        gui.textures["TEX_SMALLBTNCOVER0"] = gui.texture("cover0", 72, 72, {36, 36});
    }
};

TEST_F(ButtonsTest, ViewModesSetFramesRaysAndWhetherTheButtonTakesPresses) {
    BitBtn button;
    button.setViewMode("highlighted");
    EXPECT_EQ(button.top().currentFrame(), 1);
    EXPECT_TRUE(button.rays().isVisible());
    EXPECT_TRUE(button.isBouncing());

    // Follows the highlighted mode on purpose, so that rays and bouncing have to be switched off
    // again.
    button.setViewMode("blocked");
    EXPECT_FALSE(button.isEnabled);
    EXPECT_FALSE(button.front().isVisible());
    EXPECT_FALSE(button.rays().isVisible());
    // With the front hidden, the top sinks by 7 to give the look of a button pressed in.
    EXPECT_EQ(button.sprTop().y(), 7);
    EXPECT_EQ(button.top().currentFrame(), 3);
    EXPECT_FALSE(button.isBouncing());

    // An unknown word enables and raises the button but keeps the look of the mode before.
    button.setViewMode("normal");
    EXPECT_TRUE(button.isEnabled);
    EXPECT_TRUE(button.front().isVisible());
    EXPECT_EQ(button.sprTop().y(), 0);
    EXPECT_EQ(button.top().currentFrame(), 3);

    button.setViewMode("unavailable");
    // Unlike a blocked button, an unavailable one still takes presses; just its look differs.
    EXPECT_TRUE(button.isEnabled);
    EXPECT_EQ(button.front().currentFrame(), 2);
}

TEST_F(ButtonsTest, TheHighlightedHopRunsOnItsTimerAndEndsAtTheRestingPose) {
    BitBtn button;
    button.setViewMode("highlighted");
    // The hop lies in the middle of a cycle of 10 to 11 seconds.
    double highest = 0;
    // Stops at the first tick that moves the holder. 200 ticks of 30 ms make 6 seconds, enough to
    // reach a hop in the middle of a cycle that lasts 11 at most.
    for (int tick = 0; tick < 6'000 / 30 && button.holder().y() == 0; ++tick) {
        gui.advance(30);
    }
    // The hop must be under way here, or setting the mode again would be tried at rest and show
    // nothing.
    ASSERT_LT(button.holder().y(), 0);
    // The same mode again must not take the pose in mid-hop for the resting one.
    button.setViewMode("highlighted");
    for (int tick = 0; tick < 20; ++tick) {
        gui.advance(30);
        // y grows downwards, so the highest point of the hop is the smallest y.
        highest = std::min(highest, button.holder().y());
    }
    EXPECT_LT(highest, -5);
    // Exactly 0 after 600 ms: had the pose in mid-hop been taken for the resting one, the button
    // would settle above its place.
    EXPECT_EQ(button.holder().y(), 0);

    gui.advance(5'000);
    button.setViewMode("standard");
    EXPECT_EQ(button.holder().y(), 0);
    EXPECT_FALSE(button.rays().isVisible());
    EXPECT_FALSE(button.isBouncing());
}

TEST_F(ButtonsTest, WidthsAndModesPlaceIconAndCaption) {
    BitBtn button;
    EXPECT_EQ(button.getBaseWidth(), 274);
    button.setBaseWidth(350);
    EXPECT_DOUBLE_EQ(button.getBaseWidth(), 350);
    EXPECT_DOUBLE_EQ(button.front().width(), 350);
    // The icon keeps 22 from the left edge, which lies at -350 / 2 = -175.
    EXPECT_DOUBLE_EQ(button.icon().x(), -175 + 22);
    // Beside an icon the caption gets the width less 50. Without one, below, it is centred and
    // gets the width less 20, so 330.
    EXPECT_DOUBLE_EQ(button.caption().getMaxTextWidth(), 300);

    button.setIconTextMode(IconTextMode::text);
    EXPECT_FALSE(button.icon().isVisible());
    EXPECT_EQ(button.caption().x(), 0);
    EXPECT_DOUBLE_EQ(button.caption().getMaxTextWidth(), 330);

    button.setBaseHeight(100);
    // The front face hangs at the lower edge of the top one, half the height below the centre.
    EXPECT_DOUBLE_EQ(button.front().y(), 50);

    // The bounds are the top face's alone, wherever the rays reach.
    button.setViewMode("highlighted");
    const Rect bounds = button.bounds(&button);
    EXPECT_DOUBLE_EQ(bounds.width, 350);
    EXPECT_DOUBLE_EQ(bounds.height, 100);

    // -1 gives the first frame, not the last, while -2 wraps over the ten icons to 10 - 2 = 8.
    button.setIcon(-1);
    EXPECT_EQ(button.icon().currentFrame(), 0);
    button.setIcon(-2);
    EXPECT_EQ(button.icon().currentFrame(), 8);
}

TEST_F(ButtonsTest, ACaptionOfTwoLinesIsCentredOnTheFace) {
    BitBtn button;
    button.setCaption("short");
    // One line on the same button is the reference; a second line must lift the caption by half a
    // line to keep the block centred.
    const double oneLineY = button.caption().y();
    button.setCaption("a caption long enough for two lines");
    EXPECT_EQ(button.caption().getTextLines(), 2);
    EXPECT_DOUBLE_EQ(button.caption().y(), oneLineY - button.caption().getSingleLineHeight() / 2);
}

TEST_F(ButtonsTest, ACaptionIsCentredAgainWhenALanguageChangeAltersItsLines) {
    testing::ScriptedParams params;
    // The row is short in English and long in Ukrainian, so the change of language alone turns one
    // line into two.
    Translator translator(Translator::Setup{
        .builtInRows = {{"TXID_CAP_WRITE", {{"en", "write"}, {"uk", "a caption long enough for two lines"}}}},
        .readParam = params.reader(),
        .writeParam = params.writer(),
        .systemLanguage = [] { return std::string("en"); },
        .loadTranslationFiles = [](Translator&) {}});
    const auto button = std::make_shared<BitBtn>();
    button->setCaption("TXID_CAP_WRITE");
    // Measured in English, the language the stubbed system reports.
    const double oneLineY = button->caption().y();

    // The caption is not set again after this, so the button has to notice the new line count by
    // itself.
    translator.changeLanguage("uk");
    ASSERT_EQ(button->caption().getTextLines(), 2);
    EXPECT_DOUBLE_EQ(button->caption().y(), oneLineY - button->caption().getSingleLineHeight() / 2);
}

TEST_F(ButtonsTest, BuildBitBtnMakesTextOnlyButtonsForIconMinusOne) {
    const auto parent = std::make_shared<DisplayContainer>();
    int clicks = 0;
    const auto plain = Routines::buildBitBtn(
        "OK", -1, parent.get(), [&](BasicButton&) { ++clicks; }, 10, 20);
    EXPECT_FALSE(plain->icon().isVisible());
    EXPECT_EQ(plain->getCaptionText(), "OK");
    EXPECT_EQ(plain->x(), 10);
    EXPECT_EQ(parent->childIndex(*plain), 0);
    plain->performOnUpFunction();
    EXPECT_EQ(clicks, 1);

    // Both the parent and the click function may be left out.
    const auto withIcon = Routines::buildBitBtn("GO", 3, nullptr);
    EXPECT_TRUE(withIcon->icon().isVisible());
    EXPECT_EQ(withIcon->icon().currentFrame(), 3);
}

TEST_F(ButtonsTest, SmallButtonIconsByCodeAndPressedLook) {
    SmallButton button(0);
    button.setIconByCode("close");
    EXPECT_EQ(button.iconFrame(), 73);
    EXPECT_EQ(button.getIconFrameCode(), "close");
    // An unknown code keeps the frame but clears the code, so the frame alone does not tell
    // whether a lookup succeeded.
    button.setIconByCode("no such icon");
    EXPECT_EQ(button.iconFrame(), 73);
    EXPECT_EQ(button.getIconFrameCode(), "");
    // Frames wrap at the 120 registered: 121 - 120 = 1.
    button.setIconFrame(121);
    EXPECT_EQ(button.iconFrame(), 1);

    button.setDownState();
    EXPECT_EQ(button.top().scaleX(), 0.8);
    button.setUpSate();
    EXPECT_EQ(button.top().scaleX(), 1);

    button.setBaseFrame(4);
    EXPECT_DOUBLE_EQ(button.width(), 96);
}

/// A screen with buttons, touched as the display list would touch it.
struct DispatchTest : ButtonsTest {
    std::shared_ptr<DisplayContainer> screen = std::make_shared<DisplayContainer>();
    FancyGuiController dispatcher;
    std::vector<std::string> calls;
    // Kept between calls, because a touch holds on to the object it began on.
    std::shared_ptr<DisplayObject> target;

    // Buttons all stand at y = 100, so a test tells them apart by x. The name is copied into both
    // calls, which outlive this function.
    std::shared_ptr<SmallButton> addButton(const std::string& name, double x) {
        auto button = std::make_shared<SmallButton>(0);
        button->setPosition(x, 100);
        button->registerOnDownFunction([this, name](BasicButton&) { calls.push_back(name + " down"); });
        button->registerOnUpFunction([this, name](BasicButton&) { calls.push_back(name + " up"); });
        screen->addChild(button);
        return button;
    }

    void touch(TouchPhase phase, Point at) {
        // Later phases skip the hit test and keep the earlier target, so an ended touch may lie
        // far from its button.
        if (phase == TouchPhase::began || phase == TouchPhase::hover) {
            target = screen->hitTest(at);
        }
        TouchEvent event;
        event.touches.push_back(Touch{.id = 0, .phase = phase, .position = at, .target = target});
        dispatcher.handleTouch(event, *screen);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher.onFrame();
        }
    }
};

TEST_F(DispatchTest, ATapRunsTheDownCallOnTheNextFrameAndTheUpCallOnTheOneAfter) {
    const auto button = addButton("a", 100);
    touch(TouchPhase::began, {100, 100});
    // Lifted well away from the button, which does not cancel the click.
    touch(TouchPhase::ended, {400, 400});
    EXPECT_TRUE(calls.empty()) << "nothing runs inside the touch handler";
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a down"}));
    EXPECT_EQ(button->top().scaleX(), 0.8);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a down", "a up"})) << "lifting away still clicks";
    EXPECT_EQ(button->top().scaleX(), 1);
}

TEST_F(DispatchTest, DisabledButtonsHoverAndTouchesOutsideCancelThePress) {
    const auto enabled = addButton("a", 100);
    const auto disabled = addButton("b", 300);
    disabled->isEnabled = false;

    touch(TouchPhase::began, {100, 100});
    frames(1);
    // A new touch on a disabled button presses nothing but still ends the press before it, and
    // that press gets no up call.
    touch(TouchPhase::began, {300, 100});
    EXPECT_EQ(dispatcher.pressedButton(), nullptr);
    EXPECT_EQ(enabled->top().scaleX(), 1) << "the earlier press was released";
    touch(TouchPhase::ended, {300, 100});
    // More frames than the two calls of a tap need, so a late up call would show.
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a down"}));

    touch(TouchPhase::began, {100, 100});
    // A hover means the pointer is no longer down: the press is dropped, and the ended touch after
    // it has nothing to click.
    touch(TouchPhase::hover, {100, 100});
    touch(TouchPhase::ended, {100, 100});
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a down", "a down"}));

    touch(TouchPhase::began, {100, 100});
    // An event without touches counts as a press that was lost.
    dispatcher.handleTouch(TouchEvent{}, *screen);
    EXPECT_EQ(dispatcher.pressedButton(), nullptr);
}

TEST_F(DispatchTest, WaitingCallsAreNotQueuedTwiceAndRunAfterTheirButtonIsGone) {
    auto button = addButton("a", 100);
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::ended, {100, 100});
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::ended, {100, 100});
    // Two taps before any frame leave one down and one up call, not four.
    EXPECT_EQ(dispatcher.queuedCalls(), 2u);

    // The page holding the button goes before its calls run; the calls still run, and safely.
    screen->removeChildren();
    button.reset();
    // The fixture's target also points at the button and would keep it alive after the screen and
    // the test let go.
    target.reset();
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a down", "a up"}));
}

TEST_F(DispatchTest, ClicksSoundOnPressAndRelease) {
    std::vector<std::string> played;
    // The stubs accept any sound name and record what is played, so no audio is needed.
    SoundPlayer player({.soundExists = [](std::string_view) { return true; },
                        .play = [&](std::string_view name, double, double) { played.emplace_back(name); },
                        .readParam = [](std::string_view, std::string_view fallback) { return std::string(fallback); },
                        .writeParam = [](std::string_view, std::string_view) {},
                        .random = gui.random});
    player.init();
    addButton("a", 100);
    touch(TouchPhase::began, {100, 100});
    touch(TouchPhase::ended, {100, 100});
    frames(2);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(played[0].starts_with("snd_buttonDown_")) << played[0];
    EXPECT_TRUE(played[1].starts_with("snd_buttonUp_")) << played[1];
}

TEST_F(DispatchTest, OnlyTheBaseOfASmallButtonIsItsHitArea) {
    addButton("a", 100);
    // 30 lies within the 36 that the base reaches, and the 40 tried next lies outside it. The miss
    // also clears the press made here.
    touch(TouchPhase::began, {100 + 30, 100});
    EXPECT_NE(dispatcher.pressedButton(), nullptr);
    touch(TouchPhase::began, {100 + 40, 100});
    EXPECT_EQ(dispatcher.pressedButton(), nullptr);
}

} // namespace
} // namespace tally
