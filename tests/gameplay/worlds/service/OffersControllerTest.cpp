#include "gameplay/worlds/service/OffersController.h"

#include "gameplay/visual/OfferButton.h"
#include "gameplay/visual/ProgressBarInformer.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gui/text/ShadowedTextField.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

/// The test world's ten-second offers, given outright instead of through an ad.
class FreeOffersBallanser final : public testing::TestWorldBallanser {
public:
    [[nodiscard]] std::string buildCondition2BuildNextOffer(int /*offerId*/) const override { return "free"; }
};

struct Offers : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world;

    void start(bool free) {
        auto entry = testing::testWorldEntry();
        if (free) {
            entry.balCLS = [] { return std::shared_ptr<Ballanser>(Ballanser::create<FreeOffersBallanser>()); };
        }
        world = game.makeWorldOf(entry);
        world->loadOrCreateNew();
    }
    OffersController& offers() const { return *world->offersController; }
    bool offerButtonShown() const { return world->hud->notifications().hasNotificationOfCode("offer", false); }
    /// Runs frames of a quarter second until the offer's state changes, and gives the offer time by then.
    double frameWhenShownBecomes(bool shown) {
        for (int frame = 0; frame < 400; ++frame) {
            game.clock.advance(250);
            world->makeAMoveOnFrame();
            playingTime += 0.25;
            if (offers().isOfferActiveNow == shown) {
                return playingTime;
            }
        }
        return -1;
    }
    double playingTime = 0;
};

TEST_F(Offers, AnOfferComesWhenDueShowsItsButtonAndIsWithdrawnInTime) {
    start(true);
    EXPECT_EQ(frameWhenShownBecomes(true), 10.25);
    EXPECT_NEAR(offers().getOfferTimeLeft(), 10, 0.001);
    ASSERT_TRUE(offerButtonShown());
    const auto& button = *world->hud->notifications().offerButton();
    EXPECT_EQ(button.x(), 55) << "outside the column, at the left edge half-way down";
    EXPECT_EQ(button.y(), 480);
    EXPECT_FALSE(button.showsAdsMarker()) << "a free offer needs no ad";
    for (int frame = 0; frame < 20; ++frame) {
        game.clock.advance(250);
        world->makeAMoveOnFrame();
    }
    // The HUD steps before the offers, so the button shows the offer as the previous frame left it; the share
    // counts from the moment the offer was due.
    EXPECT_NEAR(button.bar().shownFraction(), 5.25 / 10.25, 0.001);
    EXPECT_EQ(button.timeText().getCurrentText().rfind("5.25", 0), 0U);
    playingTime += 5;
    EXPECT_EQ(frameWhenShownBecomes(false), 20.5);
    EXPECT_FALSE(offerButtonShown());
    EXPECT_EQ(frameWhenShownBecomes(true), 30.75) << "the next one is due ten seconds after the withdrawal";
}

TEST_F(Offers, WithoutARewardedAdTheOfferIsPutOffByTenSecondsAtATime) {
    start(false);
    for (int frame = 0; frame < 140; ++frame) {
        game.clock.advance(250);
        world->makeAMoveOnFrame();
    }
    EXPECT_FALSE(offers().isOfferActiveNow);
    // Tested at 10.25, 20.25 and 30.25 s of play, and due next at 40 s.
    EXPECT_DOUBLE_EQ(offers().getOfferTimeElapsed(), 35.0 - 40.0);
}

TEST_F(Offers, TappingTheOfferButtonGivesTheOfferAndSchedulesTheNext) {
    start(true);
    frameWhenShownBecomes(true);
    offers().offerOb = {.rewardType = "freeMoney", .rewardValue = 25};
    world->hud->notifications().offerButton()->performOnUpFunction();
    EXPECT_FALSE(offerButtonShown());
    EXPECT_EQ(world->money, 25);
    EXPECT_FALSE(offers().isOfferActiveNow);
    EXPECT_EQ(frameWhenShownBecomes(true), 20.5);
}

} // namespace
} // namespace tally
