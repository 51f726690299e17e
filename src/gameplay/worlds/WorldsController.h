// The world catalogue: the worlds that can be played, their skins, and the currencies that they share.
#pragma once

#include "gameplay/basics/RewardRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class Ballanser;
class CurrencyObject;
class DisplayContainer;
class Purchaser;
class World;
class WorldHUD;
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

/// Builds a world's HUD into its front layer for the world, with the HUD's set-up run.
using HudFactory =
    std::function<std::shared_ptr<WorldHUD>(const std::shared_ptr<DisplayContainer>& layer, World& world)>;
/// Builds a world's balance data with its set-up run.
using BalanceFactory = std::function<std::shared_ptr<Ballanser>()>;
using PurchaserFactory = std::function<std::shared_ptr<Purchaser>()>;

struct WorldCatalogueEntry {
    std::int32_t id = 0;
    std::vector<SkinRecord> skins;
    bool isLockedByDefault = false;
    std::int32_t defaultSkinId = 0;
    /// Empty while the world's class is not part of the program; starting such a world builds nothing.
    WorldFactory cls;
    /// Empty ones build the framework's own bases.
    HudFactory hudCLS;
    PurchaserFactory purchCLS;
    BalanceFactory balCLS;
    std::string name;
    std::string desc;
    /// The world's icon code in community chat lines.
    std::string discordIcon;
    /// The world's icon on the world map.
    std::string frame;
    /// The gifts that the world's gift codes grant, by the code's gift field.
    std::vector<RewardRecord> availableGiftCodes;
};

class WorldsController {
public:
    static constexpr std::int32_t numbersWorldId = 905;

    WorldsController();

    [[nodiscard]] const WorldCatalogueEntry* getObOfId(std::int32_t id) const;
    /// The first entry whose id leaves the same remainder as the value, with C++'s truncating remainder.
    [[nodiscard]] const WorldCatalogueEntry* getObOfIdRemainder(std::int32_t value, std::int32_t modulus) const;
    /// The skin's position among the skins of the entry at that list position (not a world id), or -1.
    [[nodiscard]] std::int32_t getIdOfWorldSkin(std::int32_t listIndex, const std::string& skinCode) const;
    /// True unless the catalogue holds the world and locks it by default.
    [[nodiscard]] bool isWorldUnlockedFromStart(std::int32_t wid) const;

    std::vector<WorldCatalogueEntry> worldData;
    std::vector<std::shared_ptr<CurrencyObject>> consumableCurrencies;
    std::string globalGameName = "Game";
    /// The community channel named at the end of a gift-code announcement.
    std::string gameDiscordChannel = "#game";
};

} // namespace tally
