// The world catalogue: the worlds that can be played, their skins, and the currencies that they share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class CurrencyObject;
class DisplayContainer;
class World;
struct WorldCatalogueEntry;

/// One look of a world: the art folder under "data/" (or a mod's folder) and its atlas count.
struct SkinRecord {
    std::string code;
    std::string folder;
    std::string name;
    std::int32_t numFiles = 1;
};

/// Builds a world from its entry into the back container, the container that receives its view, and the front
/// container that holds its HUD.
using WorldFactory = std::function<std::shared_ptr<World>(
    const WorldCatalogueEntry& entry, const std::shared_ptr<DisplayContainer>& back,
    const std::shared_ptr<DisplayContainer>& view, const std::shared_ptr<DisplayContainer>& front)>;

struct WorldCatalogueEntry {
    std::int32_t id = 0;
    std::vector<SkinRecord> skins;
    bool isLockedByDefault = false;
    std::int32_t defaultSkinId = 0;
    /// Empty while the world's class is not part of the program; starting such a world builds nothing.
    WorldFactory cls;
    std::string name;
    std::string desc;
};

class WorldsController {
public:
    static constexpr std::int32_t numbersWorldId = 905;

    WorldsController();

    [[nodiscard]] const WorldCatalogueEntry* getObOfId(std::int32_t id) const;
    /// True unless the catalogue holds the world and locks it by default.
    [[nodiscard]] bool isWorldUnlockedFromStart(std::int32_t wid) const;

    std::vector<WorldCatalogueEntry> worldData;
    std::vector<std::shared_ptr<CurrencyObject>> consumableCurrencies;
    std::string globalGameName = "Game";
};

} // namespace tally
