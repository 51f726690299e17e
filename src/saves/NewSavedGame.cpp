// The ten world save slots of the account: each world's save array and save version, kept in the storage record.
#include "saves/NewSavedGame.h"

#include "platform/Numbers.h"
#include "saves/SaveArrayJson.h"
#include "saves/SaveFiles.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tally {

namespace {

std::string fieldName(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

// Reduces any slot id to an index from 0 to 9, so the fixed-size arrays can be indexed with the
// result unchecked.
std::size_t at(int slotId) {
    return static_cast<std::size_t>(NewSavedGame::slotIndex(slotId));
}

} // namespace

NewSavedGame::NewSavedGame(const SaveFiles& files) : files(files) {}

NewSavedGame::NewSavedGame(const SaveFiles& files, const nlohmann::json& stored) : files(files) {
    // `value()` throws on JSON that is not an object, so such a record leaves the fresh slots as
    // they are.
    if (!stored.is_object()) {
        return;
    }
    for (int index = 0; index < slotCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        bigSaveArs[slot] = SaveArray(numbersFromJson(stored.value(fieldName("bigSaveAr", index), nlohmann::json())));
        const auto version = stored.find(fieldName("saveVersion", index));
        // A null version, which is how a slot without one is stored, fails this test and stays
        // empty.
        if (version != stored.end() && version->is_string()) {
            saveVersions[slot] = version->get<std::string>();
        }
    }
    const auto lastSaved = stored.find("defaultLoadedWorldId");
    if (lastSaved != stored.end() && lastSaved->is_number()) {
        defaultLoadedWorldId = toInt32(lastSaved->get<double>());
    }
    // The list replaces the ten default zeros at whatever length it was read, so code that indexes
    // it by slot must check its size first.
    if (const auto marks = stored.find("initializedArrays"); marks != stored.end() && marks->is_array()) {
        initializedArrays = numbersFromJson(*marks);
    }
}

nlohmann::json NewSavedGame::freshRecord() {
    nlohmann::json stored = nlohmann::json::object();
    stored["defaultLoadedWorldId"] = 0;
    stored["initializedArrays"] = numbersToJson(std::vector<double>(slotCount, 0.0));
    for (int index = 0; index < slotCount; ++index) {
        stored[fieldName("saveVersion", index)] = nullptr;
        stored[fieldName("bigSaveAr", index)] = nlohmann::json::array();
    }
    return stored;
}

// C++ gives a remainder the sign of the dividend, so a negative one is caught here: 13 gives 3,
// -10 gives 0, and -3 gives 0 rather than -3.
int NewSavedGame::slotIndex(int slotId) {
    const int remainder = slotId % slotCount;
    return remainder < 0 ? 0 : remainder;
}

// The array comes from the reduced slot, while the path is asked for with the unreduced id plus 1,
// which is the world's type id again.
SaveArray NewSavedGame::getBigSaveArOfId(int slotId) const {
    return SaveFiles::getBestArOf2(bigSaveArs[at(slotId)], files.loadArFromFile(files.getSavePath4World(slotId + 1)));
}

SaveArray& NewSavedGame::slotArray(int slotId) {
    return bigSaveArs[at(slotId)];
}

// Compares the slot with its file just as loading does, so each call loads the file too.
bool NewSavedGame::doesSaveExist(int slotId) const {
    return !getBigSaveArOfId(slotId).empty();
}

const std::optional<std::string>& NewSavedGame::getSaveVersion(int slotId) const {
    return saveVersions[at(slotId)];
}

void NewSavedGame::setSaveVersion(int slotId, std::string version) {
    saveVersions[at(slotId)] = std::move(version);
}

void NewSavedGame::backupSave2File(int slotId) const {
    files.saveAr2File(bigSaveArs[at(slotId)], files.getSavePath4World(slotId + 1));
}

void NewSavedGame::fixSavedInitialization(int slotId) {
    const std::size_t slot = at(slotId);
    // A list read from a record may be shorter than the slot's index; it grows with zeros, which
    // leave the slots in between unmarked.
    if (initializedArrays.size() <= slot) {
        initializedArrays.resize(slot + 1, 0.0);
    }
    initializedArrays[slot] = 1;
}

// Empties the array and its mark in memory only; the save version and the world file stay, and the
// record changes at the next `replicate2Object`.
void NewSavedGame::clearSave(int slotId) {
    const std::size_t slot = at(slotId);
    if (slot < initializedArrays.size()) {
        initializedArrays[slot] = 0;
    }
    bigSaveArs[slot].clear();
}

void NewSavedGame::replicate2Object(nlohmann::json& stored) const {
    // Anything but an object is replaced; in an object, fields other than those written below keep
    // their values.
    if (!stored.is_object()) {
        stored = nlohmann::json::object();
    }
    stored["defaultLoadedWorldId"] = defaultLoadedWorldId;
    stored["initializedArrays"] = numbersToJson(initializedArrays);
    for (int index = 0; index < slotCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const auto& version = saveVersions[slot];
        stored[fieldName("saveVersion", index)] = version ? nlohmann::json(*version) : nlohmann::json(nullptr);
        stored[fieldName("bigSaveAr", index)] = numbersToJson(bigSaveArs[slot].values());
    }
}

} // namespace tally
