/*
 * Checks the HUD of an ordinary world: its slow update, the menu button and the column of
 * notification buttons below it. A subclass counts the slow updates, and tests drive HUD time by
 * calling doAnimStep with seconds. Button animations run on the separate clock and loop of the
 * environment, so the pulse test has to advance both.
 */
#include "gameplay/worlds/StandardHUD.h"

#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gui/buttons/BasicButton.h"
#include "gui/buttons/SmallButton.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

class CountingHud : public StandardHUD {
public:
    using StandardHUD::StandardHUD;
    int seldomUpdates = 0;

protected:
    void seldomUpdateInterface() override {
        ++seldomUpdates;
        // The base version still runs, because the offer of news depends on these updates.
        StandardHUD::seldomUpdateInterface();
    }
};

struct StandardHUDTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world;
    CountingHud* hud = nullptr;

    void SetUp() override {
        auto entry = *game.catalogue.getObOfId(905);
        entry.hudCLS = [](const std::shared_ptr<DisplayContainer>& layer, World& owner) {
            return std::shared_ptr<WorldHUD>(WorldHUD::create<CountingHud>(layer, owner));
        };
        world = std::make_shared<World>(entry, game.back, game.screen, game.front);
        hud = dynamic_cast<CountingHud*>(world->hud.get());
        world->loadOrCreateNew();
    }

    [[nodiscard]] const std::vector<std::shared_ptr<BasicButton>>& buttons() const {
        return hud->notifications().buttons();
    }
};

TEST_F(StandardHUDTest, SeldomUpdatesComeEveryHalfSecondOfHudTime) {
    // 0.3 s is short of the half second and 0.6 s is past it; the next two steps together pass it
    // once more.
    hud->doAnimStep(0.3);
    EXPECT_EQ(hud->seldomUpdates, 0);
    hud->doAnimStep(0.3);
    EXPECT_EQ(hud->seldomUpdates, 1);
    hud->doAnimStep(0.3);
    hud->doAnimStep(0.3);
    EXPECT_EQ(hud->seldomUpdates, 2);
}

TEST_F(StandardHUDTest, TheMenuButtonFollowsTheScreenAndTheHud) {
    const auto& menu = *hud->getMenuButton();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.x(), 960 - 36);
    EXPECT_EQ(menu.y(), 40);
    game.resize(1280, 960);
    world->react2Resize();
    EXPECT_EQ(menu.x(), 1280 - 36);
    world->hud->hideAll();
    EXPECT_FALSE(menu.isVisible());
    // The handler runs even though the button is hidden, as hiding affects what is shown and not
    // what the call does.
    hud->getMenuButton()->performOnUpFunction();
    EXPECT_EQ(game.worldMenusOpened, 1);
}

TEST_F(StandardHUDTest, NewsIsOfferedOnceToAReturningPlayer) {
    game.newsWaiting = true;
    hud->doAnimStep(0.5);
    EXPECT_TRUE(buttons().empty());

    // News is waiting all along; the launch count is what changes between the two steps, and with
    // it the button appears.
    game.account.setNumLaunches(3);
    hud->doAnimStep(0.5);
    ASSERT_EQ(buttons().size(), 1U);
    const auto news = buttons()[0];
    EXPECT_TRUE(news->isVisible());
    EXPECT_EQ(news->strVal, "news");
    EXPECT_EQ(news->x(), 960 - 36);
    // A button's y is the menu's 40, plus 80, plus 100 for its place in the column: 220 for the
    // first and 320 for the second.
    EXPECT_EQ(news->y(), 40 + 80 + 100);

    news->performOnUpFunction();
    EXPECT_EQ(game.newsPagesOpened, 1);
    EXPECT_FALSE(news->isVisible());
    // News is still waiting, but a button that was pressed does not come back with a later update.
    hud->doAnimStep(0.5);
    EXPECT_FALSE(news->isVisible());
}

TEST_F(StandardHUDTest, AHiddenButtonGivesUpItsPlaceInTheColumn) {
    hud->showNotificationButtonIfNonexistent("news");
    hud->showNotificationButtonIfNonexistent("rate");
    hud->showNotificationButtonIfNonexistent("unknown");
    // An unknown name creates no button, so three calls leave two.
    ASSERT_EQ(buttons().size(), 2U);
    const auto rate = buttons()[1];
    EXPECT_EQ(rate->y(), 40 + 80 + 200);
    buttons()[0]->performOnUpFunction();
    EXPECT_EQ(rate->y(), 40 + 80 + 100);

    // By default a pressed button stays hidden; passing false shows it again, and the existing
    // button is reused instead of a third being added.
    hud->showNotificationButtonIfNonexistent("news");
    EXPECT_FALSE(buttons()[0]->isVisible());
    hud->showNotificationButtonIfNonexistent("news", false);
    EXPECT_TRUE(buttons()[0]->isVisible());
    EXPECT_EQ(buttons().size(), 2U);
}

TEST_F(StandardHUDTest, AVisibleButtonPulsesEveryTenSeconds) {
    hud->showNotificationButtonIfNonexistent("news");
    const auto news = buttons()[0];
    // At 9.9 s no pulse is due, so running the clock changes nothing. The next step reaches 10.1 s
    // and starts one, which is under way after 200 ms and over after 500 ms.
    hud->doAnimStep(9.9);
    advanceAndRun(game.clock, game.loop, 200);
    EXPECT_EQ(news->scaleX(), 1);
    hud->doAnimStep(0.2);
    advanceAndRun(game.clock, game.loop, 200);
    EXPECT_GT(news->scaleX(), 1);
    advanceAndRun(game.clock, game.loop, 300);
    EXPECT_DOUBLE_EQ(news->scaleX(), 1);
}

} // namespace
} // namespace tally
