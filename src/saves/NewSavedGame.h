// The ten world save slots of the account: each world's save array and save version, kept in the storage record.
#pragma once

#include "saves/SaveArray.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class SaveFiles;

/// A world's slot is its type id minus 1, taken modulo 10, so worlds whose ids differ by a multiple of 10 share
/// one. Every slot also has a file copy, written at each save; loading takes the better of the two.
class NewSavedGame {
public:
    static constexpr int slotCount = 10;

    /// Fresh slots: empty arrays, no versions.
    explicit NewSavedGame(const SaveFiles& files);

    /// A copy of the slots stored in a record; later changes reach the record only through `replicate2Object`.
    /// Whatever a damaged record holds is read as far as it has the expected form.
    NewSavedGame(const SaveFiles& files, const nlohmann::json& stored);

    /// The stored form of fresh slots.
    [[nodiscard]] static nlohmann::json freshRecord();

    /// The better of the slot's array and its world file's, for loading.
    [[nodiscard]] SaveArray getBigSaveArOfId(int slotId) const;

    /// The slot's own array, which the save tick overwrites.
    [[nodiscard]] SaveArray& slotArray(int slotId);

    [[nodiscard]] bool doesSaveExist(int slotId) const;

    [[nodiscard]] const std::optional<std::string>& getSaveVersion(int slotId) const;
    void setSaveVersion(int slotId, std::string version);

    /// Writes the slot's array as its world file.
    void backupSave2File(int slotId) const;

    void fixSavedInitialization(int slotId);
    void clearSave(int slotId);

    /// Writes every slot into the stored record.
    void replicate2Object(nlohmann::json& stored) const;

    /// The slot id of the world saved last.
    int defaultLoadedWorldId = 0;

    [[nodiscard]] static int slotIndex(int slotId);

private:
    const SaveFiles& files;
    std::array<SaveArray, slotCount> bigSaveArs;
    std::array<std::optional<std::string>, slotCount> saveVersions;
    std::vector<double> initializedArrays = std::vector<double>(slotCount, 0.0);
};

} // namespace tally
