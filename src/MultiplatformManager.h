// The store-link builder: the links of this game, of the maker's developer page and of the rating page.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tally {

struct MainConfig;

class MultiplatformManager {
public:
    struct GameLinks {
        std::int32_t code = 0;
        /// The game's own page; may be empty.
        std::string defaultLink;
        std::map<std::string, std::string> gameLinksOnPlatforms;
    };

    struct GamesLinks {
        std::vector<GameLinks> games;
    };

    /// The game's id in the link table, whatever the configuration says.
    static constexpr std::int32_t thisGameCode = 32;

    explicit MultiplatformManager(const MainConfig& config);

    [[nodiscard]] std::string buildLink4AnotherGameOnThisPlatform(std::int32_t gid) const;
    [[nodiscard]] std::string buildCurrentGameLink() const;
    [[nodiscard]] std::string buildMoreGamesLink() const;
    [[nodiscard]] std::string buildRateGameLink() const;

    std::string defaultLink;
    std::map<std::string, std::string> devLinksOnPlatforms;
    GamesLinks gamesLinks;

private:
    std::string platform;
    std::int32_t gameId;
};

} // namespace tally
