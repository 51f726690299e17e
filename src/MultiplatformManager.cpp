// The store-link builder: the links of this game, of the maker's developer page and of the rating page.
#include "MultiplatformManager.h"

#include "MainConfig.h"

namespace tally {

MultiplatformManager::MultiplatformManager(const MainConfig& config)
    : defaultLink(config.storeLinks.generalPage), platform(config.platform), gameId(config.gameId) {
    const StoreLinks& links = config.storeLinks;
    devLinksOnPlatforms = {
        {"Google", links.developerPageGoogle},
        {"Apple", links.developerPageApple},
        {"Amazon", links.developerPageAmazon},
        {"Itch", links.developerPageItch},
    };
    // This game is not sold on the "Amazon" store, so the row has no page there and its own page serves.
    gamesLinks.games.push_back({
        .code = thisGameCode,
        .defaultLink = links.gamePage,
        .gameLinksOnPlatforms = {{"Google", links.storePageGoogle},
                                 {"Apple", links.storePageApple},
                                 {"Itch", links.storePageItch}},
    });
}

std::string MultiplatformManager::buildLink4AnotherGameOnThisPlatform(std::int32_t gid) const {
    for (const GameLinks& row : gamesLinks.games) {
        if (row.code != gid) {
            continue;
        }
        if (const auto store = row.gameLinksOnPlatforms.find(platform); store != row.gameLinksOnPlatforms.end()) {
            return store->second;
        }
        return row.defaultLink.empty() ? defaultLink : row.defaultLink;
    }
    return defaultLink;
}

std::string MultiplatformManager::buildCurrentGameLink() const {
    return buildLink4AnotherGameOnThisPlatform(gameId);
}

std::string MultiplatformManager::buildMoreGamesLink() const {
    const auto page = devLinksOnPlatforms.find(platform);
    return page != devLinksOnPlatforms.end() ? page->second : defaultLink;
}

std::string MultiplatformManager::buildRateGameLink() const {
    return buildCurrentGameLink() + (platform == "Itch" ? "/rate" : "");
}

} // namespace tally
