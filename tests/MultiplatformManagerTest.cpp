/*
 * Checks which link MultiplatformManager builds for the current game, for more games and for
 * rating, given a store name and a game id. The links come from a MainConfig whose link texts all
 * differ, so a wrong choice shows at once which entry was taken.
 */
#include "MultiplatformManager.h"

#include "MainConfig.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

// Amazon has a developer page here but no store page, and Steam has neither, which lets the cases
// reach the fallbacks.
MainConfig configFor(const std::string& store, std::int32_t gameId = 32) {
    MainConfig config{.platform = store, .gameId = gameId};
    config.storeLinks = {
        .generalPage = "general",
        .developerPageGoogle = "dev-google",
        .developerPageApple = "dev-apple",
        .developerPageAmazon = "dev-amazon",
        .developerPageItch = "dev-itch",
        .gamePage = "own",
        .storePageGoogle = "store-google",
        .storePageApple = "store-apple",
        .storePageItch = "store-itch",
    };
    return config;
}

TEST(MultiplatformManager, LinksFollowTheStore) {
    struct Case {
        std::string store;
        std::int32_t gameId;
        std::string game, moreGames, rate;
    };
    // Game 32 uses its store's page if there is one and "own" otherwise, while game 7 gets
    // "general" on both stores tried. The more-games link depends on the store alone. Rating
    // reuses the game link, and Itch adds "/rate" to it, even to the general page.
    const Case cases[] = {
        {"Google", 32, "store-google", "dev-google", "store-google"},
        {"Amazon", 32, "own", "dev-amazon", "own"},
        {"Itch", 32, "store-itch", "dev-itch", "store-itch/rate"},
        {"Steam", 32, "own", "general", "own"},
        {"Google", 7, "general", "dev-google", "general"},
        {"Itch", 7, "general", "dev-itch", "general/rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store + " " + std::to_string(c.gameId));
        const MultiplatformManager links{configFor(c.store, c.gameId)};
        EXPECT_EQ(links.buildCurrentGameLink(), c.game);
        EXPECT_EQ(links.buildMoreGamesLink(), c.moreGames);
        EXPECT_EQ(links.buildRateGameLink(), c.rate);
    }
}

TEST(MultiplatformManager, RowWithoutOwnPageFallsBackToTheGeneralPage) {
    MainConfig config = configFor("Amazon");
    // Amazon would answer "own" for this game, as in the table above. An empty page must not be
    // returned as a link, so the general one takes its place.
    config.storeLinks.gamePage.clear();
    const MultiplatformManager links{config};
    EXPECT_EQ(links.buildCurrentGameLink(), "general");
}

} // namespace
} // namespace tally
