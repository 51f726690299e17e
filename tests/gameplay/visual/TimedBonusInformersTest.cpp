/*
 * Checks how running bonuses appear on the HUD: how many informers show, where they stand and what
 * text, bar and icon they carry. The fixture makes a world and works on the controller owned by
 * its HUD. Most tests hand a list of bonuses straight to that controller, and the layout test then
 * sets a zone and aligns. The last test goes the long way, through the world's own bonus
 * controller, the clock and the frame moves. Informers stay in the controller once made, so the
 * visible ones tell which are in use.
 */
#include "gameplay/visual/ProgressBarInformer.h"
#include "gameplay/visual/TimedBonusInformer.h"
#include "gameplay/visual/TimedBonusesInformersController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/TimedBonus.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "gui/pages/InterfacePage.h"
#include "gui/text/ShadowedTextField.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

struct Informers : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    // Refers into the HUD of the world above, so it has to be declared after the world and is
    // valid only as long as the world lives.
    TimedBonusesInformersController& informers = world->hud->informers();

    std::vector<TimedBonusInfo> bonuses(int count) {
        return std::vector<TimedBonusInfo>(static_cast<std::size_t>(count), {"moneyBonus", 2, 90, 30});
    }
    std::vector<Point> placesOfVisible() const {
        std::vector<Point> places;
        for (const auto& informer : informers.allInformers()) {
            if (informer->isVisible()) {
                places.push_back({informer->x(), informer->y()});
            }
        }
        return places;
    }
};

TEST_F(Informers, RowsOfWholeCellsAreCentredOnTheZone) {
    struct Case {
        int count;
        std::vector<Point> offsets;
    };
    // A zone 720 wide holds six cells of 120, with centres from -300 to 300 around its middle.
    // Eight bonuses fill one row and leave two for the next, which is centred by itself at -60 and
    // 60 and lies 60 lower.
    const Case cases[] = {
        {1, {{0, 0}}},
        {6, {{-300, 0}, {-180, 0}, {-60, 0}, {60, 0}, {180, 0}, {300, 0}}},
        {8, {{-300, 0}, {-180, 0}, {-60, 0}, {60, 0}, {180, 0}, {300, 0}, {-60, 60}, {60, 60}}},
        {12,
         {{-300, 0},
          {-180, 0},
          {-60, 0},
          {60, 0},
          {180, 0},
          {300, 0},
          {-300, 60},
          {-180, 60},
          {-60, 60},
          {60, 60},
          {180, 60},
          {300, 60}}},
    };
    // All cases run on the same controller with growing counts, so each one also lays out
    // informers left over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        informers.updateInformers(bonuses(c.count));
        informers.setZone4Informers(480, 50, 720);
        informers.alignInformers();
        std::vector<Point> expected;
        for (const auto& offset : c.offsets) {
            expected.push_back({480 + offset.x, 50 + offset.y});
        }
        EXPECT_EQ(placesOfVisible(), expected);
    }
    informers.updateInformers({});
    EXPECT_TRUE(placesOfVisible().empty());
    EXPECT_EQ(informers.allInformers().size(), 12U) << "informers are kept for reuse";
}

TEST_F(Informers, AnInformerShowsTheMultiplierTheShareLeftAndTheTimeLeft) {
    informers.updateInformers(bonuses(1));
    const auto& informer = *informers.allInformers().front();
    // The bonus has 90 seconds left and 30 in its last field: 90 / (90 + 30) = 0.75. The same 90
    // seconds read as "1:30" below.
    EXPECT_DOUBLE_EQ(informer.bar().shownFraction(), 0.75);
    EXPECT_EQ(informer.coefText().getCurrentText(), "x2");
    EXPECT_EQ(informer.timeText().getCurrentText(), "1:30");

    // With both times zero there is no share to work out, so the bar keeps the 0.75 of the first
    // update; this check depends on that update coming before it.
    informers.updateInformers({{"timeSpeed", 1.5, 0, 0}});
    EXPECT_DOUBLE_EQ(informer.bar().shownFraction(), 0.75) << "a bonus without any time leaves the bar";

    for (const auto& [code, frame] : std::vector<std::pair<std::string, int>>{
             {"timeSpeed", 4}, {"tapBonus", 7}, {"workforceGrowthBonus", 11}, {"newerBonus", 4}}) {
        EXPECT_EQ(iconFrameOfBonusCode(code), frame) << code;
    }
}

TEST_F(Informers, NewInformersGoBelowTheOpenPages) {
    auto page = std::make_shared<InterfacePage>();
    // The page is added first, so an informer merely appended to the same parent would get the
    // higher index and cover the page.
    world->hud->parSpr->addChild(page);
    informers.updateInformers(bonuses(1));
    EXPECT_LT(world->hud->parSpr->childIndex(*informers.allInformers().front()), world->hud->parSpr->childIndex(*page));
}

TEST_F(Informers, TheHudShowsTheWorldsRunningBonuses) {
    world->loadOrCreateNew();
    world->timedBonusesController->createBonus("tapBonus", 3, 60);
    game.clock.advance(600);
    world->makeAMoveOnFrame();
    ASSERT_EQ(informers.allInformers().size(), 1U);
    const auto& informer = *informers.allInformers().front();
    EXPECT_TRUE(informer.isVisible());
    EXPECT_EQ(informer.x(), 480) << "the middle of the zone between the two side margins";
    EXPECT_EQ(informer.y(), 50);

    // The clock jumps by 60'000 and then moves on by 200 steps of 500, another 100'000, which
    // takes it well past the end of the bonus. The reference to the informer stays usable because
    // a finished one is hidden, not removed.
    game.clock.advance(60'000);
    for (int frame = 0; frame < 200; ++frame) {
        game.clock.advance(500);
        world->makeAMoveOnFrame();
    }
    EXPECT_FALSE(informer.isVisible());
}

} // namespace
} // namespace tally
