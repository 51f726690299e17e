/*
 * Checks the controls around the number board: their layering and layout, the callbacks behind
 * their buttons, and what remains once the world is gone. The fixture builds a world whose
 * catalogue entry creates this HUD, then links it to callbacks that log a name for each press.
 * Tests reach the board through the HUD's taskScreen and compare the log or the board's text
 * afterwards. The world owns the HUD, so the raw hud pointer is valid just as long as the world
 * is.
 */
#include "gameplay/visual/numbers/NumbersHUD.h"

#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/visual/numbers/BgdOfMathSymbols.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/text/MultilangTextField.h"
#include "managers/MyPool.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

struct NumbersHUDTest : ::testing::Test {
    WorldTestEnvironment game{1280, 960};
    MyPool pool;
    std::shared_ptr<World> world;
    NumbersHUD* hud = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        // The entry is copied, so swapping its factories for the HUD and the balancer leaves the
        // catalogue itself as it was.
        auto entry = *game.catalogue.getObOfId(WorldsController::numbersWorldId);
        entry.hudCLS = [](const std::shared_ptr<DisplayContainer>& layer, World& owner) {
            return std::shared_ptr<WorldHUD>(WorldHUD::create<NumbersHUD>(layer, owner));
        };
        entry.balCLS = [] { return std::shared_ptr<Ballanser>(Ballanser::create<NumbersBallanser>()); };
        world = std::make_shared<World>(entry, game.back, game.screen, game.front);
        hud = dynamic_cast<NumbersHUD*>(world->hud.get());
        // A HUD of another type would make the cast give null, so setup stops here before the
        // pointer is used.
        ASSERT_NE(hud, nullptr);
        // The name is captured by value, because the callback outlives the parameter it came from.
        const auto record = [this](const std::string& what) { return [this, what] { calls.push_back(what); }; };
        hud->linkWorld({.loadNextTask = record("next"),
                        .discardHint = record("discard"),
                        .openMenu = record("menu"),
                        .openHints = record("hints")});
    }
};

TEST_F(NumbersHUDTest, LayersItsControlsWithTheMenuButtonOnTop) {
    const auto& layer = *game.front;
    const auto indexOf = [&](const DisplayObject& object) { return layer.childIndex(object); };
    EXPECT_LT(indexOf(hud->background()), indexOf(*hud->taskScreen));
    EXPECT_LT(indexOf(*hud->taskScreen), indexOf(hud->hintsButton()));
    EXPECT_LT(indexOf(hud->hintsButton()), indexOf(hud->hintsDiscardButton()));
    EXPECT_LT(indexOf(hud->hintsDiscardButton()), indexOf(hud->hintLine()));
    // The highest child index is drawn last, so the menu button lies above all else in the layer.
    EXPECT_EQ(indexOf(*hud->getMenuButton()), layer.numChildren() - 1);
    EXPECT_FALSE(hud->hintsDiscardButton().isVisible());
}

TEST_F(NumbersHUDTest, AlignsTheControlsOnTheMenuButtonsRowAndFollowsAResize) {
    // The three buttons share the row y = 60 and stand 110 units apart, counted from the right
    // edge: 55, 165 and 275.
    EXPECT_EQ((Point{hud->getMenuButton()->x(), hud->getMenuButton()->y()}), (Point{1280 - 55, 60}));
    EXPECT_EQ((Point{hud->hintsButton().x(), hud->hintsButton().y()}), (Point{1280 - 165, 60}));
    EXPECT_EQ((Point{hud->hintsDiscardButton().x(), hud->hintsDiscardButton().y()}), (Point{1280 - 275, 60}));
    EXPECT_EQ((Point{hud->hintLine().x(), hud->hintLine().y()}), (Point{25, 35}));
    // The hint line may take half the width less 70, here 570 units, which ends it well before the
    // buttons.
    EXPECT_DOUBLE_EQ(hud->hintLine().getMaxTextWidth(), 1280 / 2.0 - 70);

    hud->startNewTask(8, "two times four", "", "TXID_HINT_MUL");
    EXPECT_EQ(hud->hintLine().getCurrentText(), "TXID_HINT_MUL");
    hud->taskScreen->letterTokens()[0]->go2Place(hud->taskScreen->letterSlots()[3]);
    game.resize(960, 1280);
    world->react2Resize();
    EXPECT_EQ(hud->getMenuButton()->x(), 960 - 55);
    const auto& slot = *hud->taskScreen->letterSlots()[3];
    const auto& token = *hud->taskScreen->letterTokens()[0];
    // No frame runs after the resize, so the token has to be placed on its moved slot directly,
    // not by a glide.
    EXPECT_EQ((Point{token.x(), token.y()}), (Point{slot.x(), slot.y()}));
    EXPECT_TRUE(liesOnScreen(hud->taskScreen->layout(), 960, 1280));
}

TEST_F(NumbersHUDTest, ItsButtonsOpenTheNumberGamesOwnPagesAndEndAHintWithoutTouchingTheBoard) {
    hud->startNewTask(7, "seven", "", "");
    hud->taskScreen->letterTokens()[3]->go2Place(hud->taskScreen->letterSlots()[0]);
    const std::string before = hud->taskScreen->buildText();

    hud->getMenuButton()->performOnUpFunction();
    hud->hintsButton().performOnUpFunction();
    hud->showDiscardHintButton();
    hud->hintsDiscardButton().performOnUpFunction();
    // Pressing next merely reports the press; a new task appears when startNewTask is called, so
    // the board's text must still be the same.
    hud->taskScreen->nextButton().performOnUpFunction();
    EXPECT_EQ(calls, (std::vector<std::string>{"menu", "hints", "discard", "next"}));
    // The press went to the linked openMenu callback and not to the general world menu as well.
    EXPECT_EQ(game.worldMenusOpened, 0);
    EXPECT_EQ(hud->taskScreen->buildText(), before);
    // The placed s does not show: the task text keeps a star for every letter and lists the whole
    // set.
    EXPECT_EQ(hud->buildCurrentTaskText(), "7 = ***** (eensv)");
}

TEST_F(NumbersHUDTest, ShowsAndHidesItsControlsAndStepsTheBackground) {
    hud->startNewTask(7, "seven", "", "");
    EXPECT_TRUE(hud->taskScreen->isVisible());
    hud->hideTaskElems();
    EXPECT_FALSE(hud->taskScreen->isVisible());
    // A new task has to bring back a board that hideTaskElems hid.
    hud->startNewTask(7, "seven", "", "");
    EXPECT_TRUE(hud->taskScreen->isVisible());

    hud->hideHintButton();
    hud->hideMenuButton();
    EXPECT_FALSE(hud->hintsButton().isVisible());
    EXPECT_FALSE(hud->getMenuButton()->isVisible());
    hud->showHintButton();
    hud->showMenuButton();
    EXPECT_TRUE(hud->hintsButton().isVisible());
    EXPECT_TRUE(hud->getMenuButton()->isVisible());

    hud->doAnimStep(1.0 / 60);
    hud->doAnimStep(1.0 / 60);
    EXPECT_EQ(hud->background().listOfSymbols().size(), 2U);
}

TEST_F(NumbersHUDTest, LeavesNothingInTheLayerThatCallsBackWhenItGoes) {
    // The button is fetched while the HUD still exists, and the shared pointer keeps it alive
    // after the world has gone. Pressing it then shows that its callback was cut off, as otherwise
    // "next" would be logged.
    const auto next = std::static_pointer_cast<BitBtn>(hud->taskScreen->nextButton().shared_from_this());
    world.reset();
    EXPECT_EQ(game.front->numChildren(), 0);
    next->performOnUpFunction();
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace tally
