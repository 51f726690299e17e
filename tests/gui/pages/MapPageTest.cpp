/*
 * Drives the world map page through a running game, with the world started in SetUp as the state
 * the tests share. Each test opens the page through open(), which passes the calling world or
 * leaves it out, and then presses captions as a player would. The checks follow what the page
 * shows and what becomes of NewGameScreen's current world.
 */
#include "gui/pages/MapPage.h"

#include "NewGameScreen.h"
#include "gameplay/worlds/World.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/WorldOnMapInformer.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GameDriver;

struct MapPageInGame : ::testing::Test {
    GameDriver game{{.platformGroup = "PC"}};

    void SetUp() override {
        game.press("TXID_CAP_START");
        game.advance(1000);
        ASSERT_NE(NewGameScreen::screen->currentWorld, nullptr);
    }

    // Passing the world marks it as the one the player came from, which turns the start button
    // into "YOU ARE HERE"; without it the button reads "START".
    std::shared_ptr<MapPage> open(bool fromTheWorld) {
        PageParams params;
        if (fromTheWorld) {
            params.world = NewGameScreen::screen->currentWorld;
        }
        MainHUD::hud->showPageOfClass<MapPage>(std::move(params), MainHUD::pushHidden);
        game.advance(100);
        auto page = std::static_pointer_cast<MapPage>(MainHUD::hud->getPageOfClass(PageClass::of<MapPage>()));
        // This is an EXPECT because ASSERT macros return without a value and so cannot stand in a
        // function that returns the page.
        EXPECT_TRUE(page && page->isVisible());
        return page;
    }
};

TEST_F(MapPageInGame, TheOneWorldStandsInTheMiddleAndStartsFromWhereThePlayerIs) {
    const auto world = NewGameScreen::screen->currentWorld;
    auto page = open(true);
    ASSERT_EQ(page->informers().size(), 1U);
    const auto& informer = *page->informers().front();
    EXPECT_EQ(informer.x(), 0);
    EXPECT_FALSE(informer.showsLock());
    EXPECT_EQ(informer.startButton().getCaptionText(), "YOU ARE HERE");

    game.press("TXID_CAP_YOUAREHERE");
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(NewGameScreen::screen->currentWorld, world) << "the player stays in the world";

    // Without a calling world the same button starts the world anew.
    page = open(false);
    EXPECT_EQ(page->informers().front()->startButton().getCaptionText(), "START");
    game.press("TXID_CAP_START");
    game.advance(1000);
    EXPECT_NE(NewGameScreen::screen->currentWorld, world);
    // The fallback of -1 tells a skin stored as 0 from one never stored.
    EXPECT_EQ(PlayersAccount::account->getIntParamOfName("worldskin_905", -1), 0) << "the default skin is stored";
}

TEST_F(MapPageInGame, VoteOptionsFillTheBottomAndGiveWayToTheThanksOnceChosen) {
    auto page = open(true);
    const auto& options = page->optionButtons();
    ASSERT_EQ(options.size(), 7U);
    // 1280 units wide: three columns, so three rows, the last 50 above the bottom.
    EXPECT_DOUBLE_EQ(options[0]->y() + 160, options[6]->y());
    // Seven options in three columns put options 0 to 2, 3 to 5 and 6 in rows one to three. Option
    // 6 is thus two rows of 80 below option 0, which makes the 160 above, and option 4 is the
    // middle of its row, at x 0.
    EXPECT_DOUBLE_EQ(options[6]->y(), 960 - 50);
    EXPECT_DOUBLE_EQ(options[4]->x(), 0);

    game.press("TXID_CAP_OPTION_PISA");
    EXPECT_TRUE(page->voted());
    EXPECT_FALSE(options[1]->isVisible());
    EXPECT_TRUE(game.isShown("Discord"));

    EXPECT_TRUE(game.device().key(KeyCode::escape));
    EXPECT_FALSE(page->isVisible());
}

} // namespace
} // namespace tally
