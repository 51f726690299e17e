// The world catalogue of this game and its lookups.
#include "gameplay/worlds/WorldsController.h"

#include "gameplay/basics/Ballanser.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersPurchaser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "gameplay/worlds/WorldHUD.h"
#include "globals/controllers/CurrencyObject.h"

namespace tally {
// Fills the catalogue with one world, unlocked and with a single skin, and the shared currencies
// with one record, then answers lookups by walking worldData in order. The factories are only
// stored here; the world, its HUD and its balance data are built when someone calls them. Entries
// are returned as pointers into worldData, so adding to that public vector can leave earlier
// pointers dangling.
WorldsController::WorldsController() {
    worldData.push_back(
        {.id = numbersWorldId,
         .skins = {{.code = "905_standard", .folder = "905", .name = "TXID_NUMBERSKIN_CLASSIC", .numFiles = 1}},
         .isLockedByDefault = false,
         .defaultSkinId = 0,
         .cls = World::factory<NumbersWorld>(),
         .hudCLS = [](const std::shared_ptr<DisplayContainer>& layer, World& world) -> std::shared_ptr<WorldHUD> {
             return WorldHUD::create<NumbersHUD>(layer, world);
         },
         .purchCLS = [] { return std::shared_ptr<Purchaser>(std::make_shared<NumbersPurchaser>()); },
         .balCLS = [] { return std::shared_ptr<Ballanser>(Ballanser::create<NumbersBallanser>()); },
         .name = "TXID_WORLDNAME_NUMBERS",
         .desc = "TXID_WORLDDESC_NUMBERS",
         .discordIcon = ":world_numbers:",
         .frame = "wadd_WorldsIcons4new0013"});
    consumableCurrencies.push_back(std::make_shared<CurrencyObject>(CurrencyRecord{
        .uid = 0, .code = "currency_bulbs", .name = "TXID_CURR_NAME_BULBS", .desc = "TXID_CURR_DESC_BULBS"}));
}

const WorldCatalogueEntry* WorldsController::getObOfId(std::int32_t id) const {
    for (const auto& entry : worldData) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

const WorldCatalogueEntry* WorldsController::getObOfIdRemainder(std::int32_t value, std::int32_t modulus) const {
    // A remainder by zero is undefined in C++, so a zero modulus finds nothing.
    if (modulus == 0) {
        return nullptr;
    }
    for (const auto& entry : worldData) {
        // With modulus 100, the value 5 matches world 905, since both leave 5; the value -95
        // leaves -95 and matches no positive id.
        if (entry.id % modulus == value % modulus) {
            return &entry;
        }
    }
    return nullptr;
}

std::int32_t WorldsController::getIdOfWorldSkin(std::int32_t listIndex, const std::string& skinCode) const {
    // Tested before the cast to size_t, which would turn a negative position into a huge one. With
    // the single entry built above, position 0 is valid, while the world id 905 gives -1.
    if (listIndex < 0 || listIndex >= static_cast<std::int32_t>(worldData.size())) {
        return -1;
    }
    const auto& skins = worldData[static_cast<std::size_t>(listIndex)].skins;
    for (std::size_t skin = 0; skin < skins.size(); ++skin) {
        if (skins[skin].code == skinCode) {
            return static_cast<std::int32_t>(skin);
        }
    }
    return -1;
}

bool WorldsController::isWorldUnlockedFromStart(std::int32_t wid) const {
    const auto* entry = getObOfId(wid);
    // An id that the catalogue lacks counts as unlocked, so this answer does not prove that the
    // world exists.
    return entry == nullptr || !entry->isLockedByDefault;
}

} // namespace tally
