/*
 * Plays the test world inside a full game and checks what a player would meet: bonus informers,
 * the offer, the first gift, a save that survives a restart, and taps that outlive their HUD. The
 * tests move simulated time forward, act through taps or named answers, and then read the world's
 * controllers and HUD. Order matters, because notices and gifts depend on the seconds passed so
 * far, and the restart test has to close the game before opening it again.
 */
#include "NewGameScreen.h"
#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/visual/TimedBonusInformer.h"
#include "gameplay/visual/TimedBonusesInformersController.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/StandardHUD.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/OffersController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "gameplay/worlds/service/TriggerController.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/QuarnGiftsPanel.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tally {
namespace {

using testing::GameDriver;
using testing::startTestWorld;

TEST(TestWorldInGame, RunningBonusesAndTheOfferShowOnTheHud) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->worldTypeId, testing::TestWorld::id);
    world->timedBonusesController->createBonus("timeSpeed", 2, 600);
    world->timedBonusesController->createBonus("moneyBonus", 3, 120);
    world->timedBonusesController->createBonus("tapBonus", 1.5, 45);
    game.advance(12'000);

    // The reference stays bound to the controller's own list, so the size goes from 3 to 4 further
    // down without fetching the list again.
    const auto& informers = world->hud->informers().allInformers();
    ASSERT_EQ(informers.size(), 3U);
    for (const auto& informer : informers) {
        EXPECT_TRUE(informer->isVisible());
    }
    EXPECT_TRUE(world->offersController->isOfferActiveNow);
    const auto& offer = world->hud->notifications().offerButton();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->isVisible());
    if (const char* folder = std::getenv("TALLYWORD_PICTURES")) {
        game.saveScreenshot(std::filesystem::path(folder) / "test-world-hud.png");
    }

    // The offer is taken with a tap, as the player would.
    game.touch({55, 480});
    game.advance(500);
    EXPECT_FALSE(offer->isVisible());
    // The offer's reward is another bonus: its notice covers its new informer.
    ASSERT_TRUE(game.isShown("TXID_MSGANS_OK"));
    game.advance(1000);
    ASSERT_EQ(informers.size(), 4U);
    const auto& layer = *world->hud->parSpr;
    for (const auto& child : layer.allChildren()) {
        if (dynamic_cast<const MessageBox*>(child.get()) != nullptr && child->isVisible()) {
            // A lower child index lies further back, so the informer added last must come before
            // the visible message box to be covered by it.
            EXPECT_LT(layer.childIndex(*informers.back()), layer.childIndex(*child));
        }
    }
    game.press("TXID_MSGANS_OK");

    // The first gift comes half a minute after the start and is announced after ten quiet seconds; by then the
    // shortest bonus has run out and its informer is gone.
    game.advance(35'000);
    EXPECT_TRUE(game.isShown("TXID_ANS_GET"));
    game.press("TXID_ANS_GET");
    game.advance(500);
    EXPECT_FALSE(MainHUD::hud->hasOpenMessage());
    EXPECT_TRUE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<QuarnGiftsPanel>()));
    int visible = 0;
    for (const auto& informer : informers) {
        visible += informer->isVisible() ? 1 : 0;
    }
    // Four informers less the 45-second one leave three: 12 + 0.5 + 1 + 35 + 0.5 seconds, 49 in
    // all, have been played since that bonus was created.
    EXPECT_EQ(visible, 3);
    EXPECT_TRUE(world->giftsController->preparedRewardOb) << "taken on the gifts panel";
}

TEST(TestWorldInGame, ObjectsTriggersBonusesAndTheGiftScheduleComeBackAfterARestart) {
    GameDriver game{{.platformGroup = "PC"}};
    auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    // Holding this sum sets off the trigger, whose reward is added on top. The reloaded world must
    // show the two together and not a second reward.
    world->money = testing::TestWorld::triggerMoney;
    world->timedBonusesController->createBonus("moneyBonus", 3, 3600);
    world->findObjectOfClass(testing::TestObject::cls)->changePos(640, 320);
    world->createObjectOfClass(testing::TestObject::cls, {100, 700});
    game.advance(2000);
    // Uses up one gift bonus, so that the save carries a count one below the full batch and a
    // pending refill time.
    world->giftsController->spendTimedBonus();
    const double moneyAfterTrigger = testing::TestWorld::triggerMoney + testing::TestWorld::triggerReward;
    ASSERT_EQ(world->money, moneyAfterTrigger);
    const double refillAt = world->giftsController->timeOfNextTimedBonusReactivation;
    // The test's own reference has to go before the game quits, or it would keep the old world
    // alive into the restarted game.
    world.reset();
    game.quit();

    game.restart();
    world = startTestWorld(game);
    ASSERT_TRUE(world);
    // A stored world finishes loading on a later frame, so up to 20 steps of 100 ms, two seconds,
    // are allowed for the status to reach 1.
    for (int wait = 0; wait < 20 && world->playStatus != 1; ++wait) {
        game.advance(100);
    }
    ASSERT_EQ(world->playStatus, 1);
    EXPECT_EQ(world->money, moneyAfterTrigger) << "the trigger ran once in the life of the save";
    EXPECT_TRUE(world->triggers().isTriggerCompleted(testing::TestWorld::triggerUid));
    EXPECT_TRUE(world->triggers().triggers.empty());
    const auto objects = world->findAllObjectsOfClass(testing::TestObject::cls);
    // One object belongs to the world from its start and was moved; the other was added by the
    // test. They come back in that order.
    ASSERT_EQ(objects.size(), 2U);
    EXPECT_EQ(objects[0]->getX(), 640);
    EXPECT_EQ(objects[1]->getY(), 700);
    ASSERT_EQ(world->timedBonusesController->bonusesAr.size(), 1U);
    EXPECT_EQ(world->timedBonusesController->getBonusOfCode("moneyBonus"), 3);
    // The restarted game's clock starts where the first one did, so the world's clock has gone back: the
    // bonus keeps what it had left and wins nothing back.
    EXPECT_NEAR(world->timedBonusesController->bonusesAr[0]->timeLeft, 3600 - 2, 0.1);
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, testing::TestWorldBallanser::batchSize - 1);
    EXPECT_EQ(world->giftsController->timeOfNextTimedBonusReactivation, refillAt);
}

} // namespace
} // namespace tally

namespace tally {
namespace {

TEST(TestWorldInGame, AHudButtonPressedJustBeforeTheWorldIsReplacedDoesNothing) {
    GameDriver game{{.platformGroup = "PC"}};
    auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    world->hud->showNotificationButtonIfNonexistent("news");
    const auto* hud = dynamic_cast<StandardHUD*>(world->hud.get());
    ASSERT_NE(hud, nullptr);
    // Both references point into the old HUD, so their coordinates are read before the world is
    // released.
    const auto& menu = *hud->getMenuButton();
    const auto& news = *world->hud->notifications().buttons().front();
    // Both taps wait in the button queue while the next world is built; the old world's HUD is gone by then.
    game.device().tap(game.pixelsOf({menu.x(), menu.y()}));
    game.device().tap(game.pixelsOf({news.x(), news.y()}));
    // Gives up the test's share of the old world, so that replacing it can really destroy its HUD
    // while the two taps are still queued.
    world.reset();
    world = startTestWorld(game);
    ASSERT_TRUE(world);
    game.advance(500);
    EXPECT_EQ(world->playStatus, 1);
}

} // namespace
} // namespace tally
