#include "gameplay/worlds/WorldsController.h"

#include "globals/controllers/CurrencyObject.h"

namespace tally {
WorldsController::WorldsController() {
    worldData.push_back(
        {.id = numbersWorldId,
         .skins = {{.code = "905_standard", .folder = "905", .name = "TXID_NUMBERSKIN_CLASSIC", .numFiles = 1}},
         .isLockedByDefault = false,
         .defaultSkinId = 0,
         .name = "TXID_WORLDNAME_NUMBERS",
         .desc = "TXID_WORLDDESC_NUMBERS"});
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

bool WorldsController::isWorldUnlockedFromStart(std::int32_t wid) const {
    const auto* entry = getObOfId(wid);
    return entry == nullptr || !entry->isLockedByDefault;
}

} // namespace tally
