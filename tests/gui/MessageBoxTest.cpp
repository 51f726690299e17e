/*
 * Opens message boxes through MainHUD and checks where their pieces stand, what an answer runs and
 * how a box closes. The fixture gives each test a GUI without a game; the press and release test
 * drives a whole game instead, since it needs real pointer input. An answer runs its effect first,
 * then closes the box, then calls the close function. A closed box is hidden and filled again by a
 * later message, so the tests compare box pointers to tell a reused box from a new one.
 */
#include "gui/MessageBox.h"

#include "gui/GuiFixture.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/ComicFace.h"
#include "gui/elements/Console.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/elements/SpreadedCalculationsProgressInformer.h"
#include "gui/text/LetterMC.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/display/Image.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GuiFixture;

// Members are built in the order they stand and destroyed in reverse: gui must be there before
// hud, and screen before hud, whose constructor takes it.
struct MessageBoxTest : ::testing::Test {
    GuiFixture gui{1280, 960};
    std::shared_ptr<DisplayContainer> screen = std::make_shared<DisplayContainer>();
    MainHUD hud{screen};
    std::vector<std::string> happened;

    MessageBoxTest() {
        gui.startAnalytics();
        gui.textures["TEX_NINEPARTALL"] = gui.texture("panel", 156, 170, {78, 85});
        gui.textures["TEX_TMP_WHITESQUARE"] = gui.texture("white", 8, 8, {0, 0});
        // The 240 given here returns in the placement test, where a box with a face ends at 960 -
        // 240 = 720.
        gui.addNumberedFrames("TXS_FACES", 4, 240);
    }
};

TEST_F(MessageBoxTest, AnswersStandTwoToARowAndALastOddOneIsCentredBelow) {
    // The sizes expected below hold for a column 960 wide, such as the panel's 0.85 * 960 = 816.
    ASSERT_EQ(gui.sizes.fitterWidth, 960);
    // Three answers get two icon entries, which leaves the third without one. The highlighted id
    // counts from 0, so 1 means "B".
    const auto box = hud.showMessage("caption", "text", {"A", "B", "C"}, {}, {-1, 4}, {.highlightedButtonId = 1});
    const auto& buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    const double bottom = box->textField().y() + box->textField().getTextHeight();
    // A pair stands evenly about x = 0, the middle of the box, 299 apart.
    EXPECT_EQ(buttons[0]->x(), -149.5);
    EXPECT_EQ(buttons[1]->x(), 149.5);
    EXPECT_EQ(buttons[2]->x(), 0);
    // The first row lies 50 below the text and each further row 75 lower, so the third button
    // stands at bottom + 125.
    EXPECT_EQ(buttons[0]->y(), bottom + 50);
    EXPECT_EQ(buttons[2]->y(), bottom + 75 + 50);
    EXPECT_EQ(buttons[1]->viewMode(), "highlighted");
    EXPECT_EQ(buttons[0]->viewMode(), "standard");
    EXPECT_FALSE(buttons[0]->icon().isVisible()) << "-1 is a text-only button";
    EXPECT_TRUE(buttons[1]->icon().isVisible());
    EXPECT_FALSE(buttons[2]->icon().isVisible()) << "a missing icon entry is -1";
    EXPECT_EQ(box->closeButton().x(), 384);
    EXPECT_EQ(box->x(), 640);
    EXPECT_EQ(box->y(), 50);
    // The panel's outer size is 0.85 of the column by the bottom of the last row plus 20.
    EXPECT_NEAR(box->background().image().width(), 816, 1);
    // Two rows take 2 * 75 = 150, and the panel adds 45 to the height it is given. The tolerance
    // leaves room for its rounding to an even inner size.
    EXPECT_NEAR(box->background().image().height(), bottom + 150 + 20 + 45, 1);
}

TEST_F(MessageBoxTest, WideButtonsStandOnePerRowAndNoAnswersLeaveTheCloseButton) {
    // Two buttons 900 wide cannot share a column of 960, so the pair is stacked.
    const auto wide = hud.showMessage("caption", "text", {"A", "B"}, {}, {}, {.buttonsWidth = 900});
    EXPECT_EQ(wide->buttons()[0]->x(), 0);
    EXPECT_EQ(wide->buttons()[1]->x(), 0);
    EXPECT_EQ(wide->buttons()[1]->y() - wide->buttons()[0]->y(), 75);
    // Without this close the box would still be open, and the next message would get a box of its
    // own.
    wide->close();

    // The same box again, with nothing of the last message left.
    const auto bare = hud.showMessage("caption", "text", {});
    EXPECT_EQ(bare, wide);
    // The box keeps its old button objects and hides them, so visibility, not the length of the
    // list, tells which answers a message has.
    EXPECT_FALSE(bare->buttons()[0]->isVisible());
    const double bottom = bare->textField().y() + bare->textField().getTextHeight();
    // With no row of buttons the height has no multiple of 75 in it.
    EXPECT_NEAR(bare->background().image().height(), bottom + 20 + 45, 1);
    EXPECT_TRUE(bare->closeButton().isVisible());
}

TEST_F(MessageBoxTest, AnAnswerRunsItsEffectWhileOpenThenClosesAndRunsTheCloseFunction) {
    const auto first = hud.showMessage("first", "", {"OK"});
    // Declared ahead of the call because the effect captures it by reference; it is assigned by
    // the time a button can run the effect.
    std::shared_ptr<MessageBox> second;
    second =
        hud.showMessage("TXID_SOMETHINGWRONG", "", {"Retry", "Quit"},
                        {[&] { happened.push_back(second->isVisible() ? "effect while open" : "effect after close"); }},
                        {}, {.closeFunc = [&] { happened.push_back("closed"); }});
    EXPECT_NE(first, second) << "two messages stand in two boxes";

    second->buttons()[0]->performOnUpFunction();
    EXPECT_EQ(happened, (std::vector<std::string>{"effect while open", "closed"}));
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(first->isVisible());

    const auto answered = gui.analytics->eventsNamed("message_answered");
    ASSERT_EQ(answered.size(), 1u);
    // Without a statsCode of its own a message is reported under its caption, with "msg_" in
    // front.
    EXPECT_EQ(std::get<std::string>(answered[0]["msg_code"]), "msg_TXID_SOMETHINGWRONG");
    // std::get throws when the variant holds another type, so these counts have to be stored as
    // double.
    EXPECT_EQ(std::get<double>(answered[0]["ans_id"]), 0);
    EXPECT_EQ(std::get<double>(answered[0]["num_buttonss"]), 2);

    // An answer beyond the effects only closes.
    happened.clear();
    const auto third = hud.showMessage("third", "", {"A", "B"}, {[&] { happened.push_back("A"); }});
    third->buttons()[1]->performOnUpFunction();
    // The empty list also shows that the close function of the message before is not called again.
    EXPECT_TRUE(happened.empty());
    EXPECT_FALSE(third->isVisible());
}

// The effect closes and refills the box while that box is still handling the answer. The close
// that normally follows an effect must then be left out, or it would hide the new message.
TEST_F(MessageBoxTest, AnEffectThatFillsTheSameBoxAnewLeavesTheNewMessageOpen) {
    std::shared_ptr<MessageBox> next;
    const auto box = hud.showMessage("ask", "", {"Next"}, {[&] {
                                         hud.closeAllMessages();
                                         next = hud.showMessage("answer", "", {"OK"});
                                     }});
    box->buttons()[0]->performOnUpFunction();
    // Checked first because a different box would be visible anyway and prove nothing.
    EXPECT_EQ(next, box);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->statsCode(), "msg_answer");
}

TEST(MessageBoxInGame, AReleaseAnswersOnlyTheMessageItsPressBeganOn) {
    testing::GameDriver game{{.platformGroup = "PC"}};
    std::vector<std::string> happened;
    // The name is captured by value, since the parameter is gone when the effect runs; the list is
    // shared by reference.
    const auto effect = [&happened](const std::string& name) {
        return [&happened, name] { happened.push_back(name); };
    };
    const auto asked = MainHUD::hud->showMessage("seen", "", {"Keep", "Erase"}, {effect("keep"), effect("erase")});
    game.advance(100);
    // Taken while "Erase" is showing, because the same point is used again after the message has
    // changed.
    const Point erase = game.pixelsOfButton("Erase");

    // Between the press and its release the box is closed and filled with a message the player never saw.
    game.device().press(erase);
    game.advance(100);
    MainHUD::hud->closeAllMessages();
    const auto unseen = MainHUD::hud->showMessage("unseen", "", {"Stay", "Leave"}, {effect("stay"), effect("leave")});
    ASSERT_EQ(unseen, asked) << "the hidden box is the one reused";
    game.device().release(erase);
    game.advance(200);
    // The release falls on a box that now holds another message, so neither the old "erase" nor
    // the new "leave" may run.
    EXPECT_TRUE(happened.empty());
    EXPECT_TRUE(unseen->isVisible());
    game.press("Leave");
    EXPECT_EQ(happened, (std::vector<std::string>{"leave"})) << "a press on the new message answers it";

    // Only closed meanwhile, the box still holds the message pressed, which takes its answer.
    MainHUD::hud->showMessage("again", "", {"Keep", "Erase"}, {effect("keep"), effect("erase")});
    game.device().press(erase);
    game.advance(100);
    // Closing hides the box but leaves its message in place, which is the difference from the case
    // above.
    MainHUD::hud->closeAllMessages();
    game.device().release(erase);
    game.advance(200);
    EXPECT_EQ(happened, (std::vector<std::string>{"leave", "erase"}));
}

TEST_F(MessageBoxTest, BackAndEscapeCloseOnlyBoxesWithACloseButton) {
    int closes = 0;
    const auto closable = hud.showMessage("a", "", {}, {}, {}, {.closeFunc = [&] { ++closes; }});
    // False means the key was not taken, which leaves it to whatever else listens.
    EXPECT_FALSE(closable->handleKeyboardEvent({.keyCode = KeyCode::letterA}));
    EXPECT_TRUE(closable->handleKeyboardEvent({.keyCode = KeyCode::back}));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(closable->handleKeyboardEvent({.keyCode = KeyCode::back})) << "a hidden box declines";

    const auto fixed = hud.showMessage("b", "", {"OK"}, {}, {}, {.canClose = false});
    EXPECT_FALSE(fixed->closeButton().isVisible());
    // Asked of the HUD this time: with the open box refusing, escape is taken by nothing.
    EXPECT_FALSE(hud.handleKeyboardEvent({.keyCode = KeyCode::escape}));
    EXPECT_TRUE(fixed->isVisible());

    const auto viaButton = hud.showMessage("c", "", {}, {}, {}, {.statsCode = "code"});
    viaButton->closeButton().performOnUpFunction();
    EXPECT_FALSE(viaButton->isVisible());
    const auto closed = gui.analytics->eventsNamed("message_closed");
    // The box closed with the back key above left no event; the one recorded comes from the close
    // button.
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(std::get<std::string>(closed[0]["msg_code"]), "msg_code");
}

TEST_F(MessageBoxTest, AutoHideClosesSilently) {
    int closes = 0;
    const auto box = hud.showMessage("a", "", {}, {}, {}, {.closeFunc = [&] { ++closes; }, .autohideMS = 1500});
    // 1,400 ms is short of the 1,500 set, and the next 200 bring it to 1,600.
    gui.advance(1'400);
    EXPECT_TRUE(box->isVisible());
    gui.advance(200);
    EXPECT_FALSE(box->isVisible());
    // Hiding by timer counts as no answer and no closing by the player: neither the close function
    // nor the event follows.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(gui.analytics->eventsNamed("message_closed").empty());
}

TEST_F(MessageBoxTest, PlacementKeepsABoxWithAFaceClearOfTheFace) {
    const auto bottom = hud.showMessage("a", "", {}, {}, {}, {.screenPos = "bottom"});
    const double height = bottom->background().image().height();
    EXPECT_NEAR(bottom->y(), 960 - 50 - height, 1e-9);
    bottom->close();

    const auto withFace = hud.showMessage("a", "", {}, {}, {}, {.screenPos = "bottom", .faceData = MessageFace{2, 1}});
    EXPECT_NEAR(withFace->y(), std::trunc(960 - 240) - std::trunc(height), 1);
    ASSERT_NE(withFace->face(), nullptr);
    EXPECT_EQ(withFace->face()->x(), 640);
    EXPECT_EQ(withFace->face()->image().currentFrame(), 2);
    gui.advance(1'000);
    EXPECT_EQ(withFace->face()->image().y(), 0) << "the face has slid up";

    // Held here because the box drops its face on closing, while the face itself still has to
    // slide down.
    const auto face = withFace->face();
    withFace->close();
    EXPECT_EQ(withFace->face(), nullptr);
    EXPECT_TRUE(face->isVisible());
    gui.advance(1'000);
    EXPECT_FALSE(face->isVisible()) << "hidden once it has slid down";
    // Getting the same object back shows that the HUD reuses a face once it is hidden.
    EXPECT_EQ(hud.getOrCreateFaceIm(0, 0), face) << "and free again";
}

TEST_F(MessageBoxTest, ColouredMessagesTintTheirPiecesAndTakeNoCloseFunction) {
    int closes = 0;
    const auto box = hud.showColoredMessage("a", {{"red ", "green"}, {0xFF0000, 0x00FF00}}, {"OK"}, {}, {},
                                            {.closeFunc = [&] { ++closes; }});
    EXPECT_EQ(box->textField().getCurrentText(), "red green");
    EXPECT_EQ(box->textField().glyphs()[0]->color(), 0xFF0000u);
    // "red " fills glyphs 0 to 3, the space included, so 4 is the first letter of the green piece.
    EXPECT_EQ(box->textField().glyphs()[4]->color(), 0x00FF00u);
    box->buttons()[0]->performOnUpFunction();
    EXPECT_EQ(closes, 0);
}

TEST_F(MessageBoxTest, PanelGaugeAndConsoleSizes) {
    NinePartsBgd panel;
    // The inner size keeps an even number of pixels: 301 - 45 = 256 stays, 300 - 45 = 255 would grow to 256.
    panel.setDims(400, 301);
    EXPECT_DOUBLE_EQ(panel.image().width(), 400);
    EXPECT_DOUBLE_EQ(panel.image().height(), 346);
    const Rect bounds = panel.bounds(&panel);
    EXPECT_DOUBLE_EQ(bounds.x, -200);
    // The panel's origin lies 45 below its top edge, so it reaches from -45 to 301, which makes
    // the 346 above.
    EXPECT_DOUBLE_EQ(bounds.y, -45);

    SpreadedCalculationsProgressInformer gauge;
    // The text does not follow the fraction in a straight line: 0.5 reads as 25%, which fits its
    // square, 0.5 * 0.5 = 0.25.
    for (const auto& [fraction, text] :
         std::vector<std::pair<double, std::string>>{{0, "0.00%"}, {0.5, "25.00%"}, {1, "100.00%"}}) {
        gauge.showFraction(fraction);
        EXPECT_EQ(gauge.percentage().getCurrentText(), text);
    }
    // The last fraction shown was 1, so this is the full length.
    EXPECT_DOUBLE_EQ(gauge.gauge().width(), 200);

    Console console;
    EXPECT_DOUBLE_EQ(console.background().width(), gui.sizes.gameWidth);
    console.showText("line");
    // The background grows with the text, keeping 50 beyond its height.
    EXPECT_DOUBLE_EQ(console.background().height(), 50 + console.text().getTextHeight());
}

} // namespace
} // namespace tally
