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

void PlayersAccount::loadGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec) {
    auto fileCopy = fileCopies.loadArFromFile(fileCopies.globalSavePath());
    // The record's own copy was checked when it opened. A file copy that no writer could have made (a billion billion
    // bulbs) would win the better-of-two rule by its length alone, and would then be written into the record as well.
    if (fileCopy && !isPossibleGlobalSaveArray(*fileCopy)) {
        if (hooks.reportError) {
            hooks.reportError(StorageError{.errorType = "ERROR_IN_LOADARFROMFILE",
                                           .path = fileCopies.globalSavePath(),
                                           .errorName = "RangeError",
                                           .errorMessage = "a value no count, time or amount can take",
                                           .stackTrace = "PlayersAccount::loadGlobalData"});
        }
        fileCopy.reset();
    }
    readGlobalSaveArray(controllersVec, SaveFiles::getBestArOf2(getGlobalDataAr(), fileCopy));
}

void PlayersAccount::saveGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec) {
    SaveArray ar = getGlobalDataAr();
    writeGlobalSaveArray(controllersVec, ar);
    record->set("additionalVals", numbersToJson(ar.values()));
    fileCopies.saveAr2File(ar, fileCopies.globalSavePath());
}

SaveArray PlayersAccount::getGlobalDataAr() const {
    const nlohmann::json* stored = record->find("additionalVals");
    return SaveArray(stored != nullptr ? numbersFromJson(*stored) : std::vector<double>{});
}

} // namespace tally
