/*
 * Starts the test world inside a running game, gives it three timed bonuses and checks that their
 * informers and the offer button show on the HUD until a tap takes the offer. The helper moves the
 * game by simulated time until the world is current, and the test then reads its results straight
 * from the world's controllers and HUD.
 */
#include "NewGameScreen.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/visual/TimedBonusInformer.h"
#include "gameplay/visual/TimedBonusesInformersController.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/service/OffersController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tally {
namespace {

using testing::GameDriver;

/// The test world, added to the catalogue of the running game and started as the world map would start it.
std::shared_ptr<World> startTestWorld(GameDriver& game) {
    auto& screen = *NewGameScreen::screen;
    screen.worldsController.worldData.push_back(testing::testWorldEntry());
    screen.startPlayingWorld(screen.worldsController.worldData.back(), 0);
    // Polls in steps of 100 ms for up to 50 rounds, five seconds of game time. Running out of
    // rounds is not reported here, so the caller checks the returned pointer and its type id.
    for (int wait = 0;
         wait < 50 && !(screen.currentWorld && screen.currentWorld->worldTypeId == testing::TestWorld::id); ++wait) {
        game.advance(100);
    }
    return screen.currentWorld;
}

TEST(TestWorldInGame, RunningBonusesAndTheOfferShowOnTheHud) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->worldTypeId, testing::TestWorld::id);
    world->timedBonusesController->createBonus("timeSpeed", 2, 600);
    world->timedBonusesController->createBonus("moneyBonus", 3, 120);
    world->timedBonusesController->createBonus("tapBonus", 1.5, 45);
    // Twelve seconds bring up the offer while the shortest bonus, 45 seconds long, still has about
    // 33 to run.
    game.advance(12'000);

    const auto& informers = world->hud->informers().allInformers();
    ASSERT_EQ(informers.size(), 3U);
    for (const auto& informer : informers) {
        EXPECT_TRUE(informer->isVisible());
    }
    EXPECT_TRUE(world->offersController->isOfferActiveNow);
    const auto& offer = world->hud->notifications().offerButton();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isVisible());
    // The picture is written when the variable names a folder; an ordinary run leaves no file.
    if (const char* folder = std::getenv("TALLYWORD_PICTURES")) {
        game.saveScreenshot(std::filesystem::path(folder) / "test-world-hud.png");
    }

    // The offer is taken with a tap, as the player would.
    game.touch({55, 480});
    game.advance(500);
    EXPECT_FALSE(offer->isVisible());
}

} // namespace
} // namespace tally
