#include "AppPreloader.h"
#include "Main.h"
#include "NewGameScreen.h"
#include "StarApp.h"
#include "globals/PlayersAccount.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GameDriver;

TEST(StartUp, ShowsTheStartPageAfterTheLoadingScreen) {
    GameDriver game({.platformGroup = "PC"});
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
    EXPECT_TRUE(game.isShown("TXID_CAP_EXIT"));
    EXPECT_TRUE(game.isShown("langselect"));
    EXPECT_EQ(StarApp::app->preloader()->parent(), nullptr);
}

} // namespace
} // namespace tally
