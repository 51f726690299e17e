// The account's saves: the world slots and the global save array, each in the storage record and in a file.
#include "globals/PlayersAccount.h"
#include "globals/controllers/GlobalSaveArray.h"
#include "platform/io/StorageRecord.h"
#include "saves/SaveArrayJson.h"

namespace tally {

void PlayersAccount::save2DiscNew() {
    const nlohmann::json* stored = record->find("newsave1");
    nlohmann::json slots = stored != nullptr ? *stored : nlohmann::json::object();
    savedGame->replicate2Object(slots);
    record->set("newsave1", std::move(slots));
}

std::string PlayersAccount::getSavePath4World(int worldTypeId) const {
    return saveFiles.getSavePath4World(worldTypeId);
}

std::string PlayersAccount::getBkpSavePath4World(int worldTypeId, int backupSlot) const {
    return saveFiles.getBkpSavePath4World(worldTypeId, backupSlot);
}

std::optional<SaveArray> PlayersAccount::loadArFromFile(std::string_view path) const {
    return saveFiles.loadArFromFile(path);
}

void PlayersAccount::saveAr2File(const SaveArray& ar, std::string_view path) const {
    saveFiles.saveAr2File(ar, path);
}

FileProperties PlayersAccount::getFileProperties(std::string_view path) const {
    return saveFiles.getFileProperties(path);
}

SaveArray PlayersAccount::getBestArOf2(const SaveArray& defaultAr, const std::optional<SaveArray>& possibleAr) {
    return SaveFiles::getBestArOf2(defaultAr, possibleAr);
}

void PlayersAccount::loadGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec) {
    const SaveArray best = getBestArOf2(getGlobalDataAr(), loadArFromFile(saveFiles.globalSavePath()));
    readGlobalSaveArray(controllersVec, best);
}

void PlayersAccount::saveGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec) {
    SaveArray ar = getGlobalDataAr();
    writeGlobalSaveArray(controllersVec, ar);
    record->set("additionalVals", numbersToJson(ar.values()));
    saveAr2File(ar, saveFiles.globalSavePath());
}

SaveArray PlayersAccount::getGlobalDataAr() const {
    const nlohmann::json* stored = record->find("additionalVals");
    return SaveArray(stored != nullptr ? numbersFromJson(*stored) : std::vector<double>{});
}

} // namespace tally
