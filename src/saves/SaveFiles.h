// The save files in the player's storage folder: their names, and a number array as a whole file.
#pragma once

#include "platform/io/StoredFileWatch.h"
#include "saves/StorageError.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

class Files;
class SaveArray;
struct FileProperties;

/// Each file holds one save array in the byte form of the save encodings and nothing else. Every write replaces
/// the file atomically, so that a write cut short by a crash or a full disk leaves the previous save whole, and
/// never replaces a file that this run could not read (see StoredFileWatch): the first read of each file, or the
/// write when it comes first, tells what the run starts from.
class SaveFiles {
public:
    struct Setup {
        std::int32_t gameId = 0;
        std::string platformGroup;
        /// Told every path that is read or written, and every failure.
        std::function<void(std::string_view line)> log;
        StorageErrorReporter reportError;
        KeptProgressTeller tellOfKeptProgress;
    };

    /// The error types of a save file that could not be read, and of one that could not be written.
    static constexpr std::string_view readErrorType = "ERROR_IN_LOADARFROMFILE";
    static constexpr std::string_view writeErrorType = "ERROR_IN_SAVEAR2FILE";

    SaveFiles(Files& files, Setup setup);

    [[nodiscard]] std::string globalSavePath() const;
    [[nodiscard]] std::string getSavePath4World(int worldTypeId) const;
    [[nodiscard]] std::string getBkpSavePath4World(int worldTypeId, int backupSlot) const;

    /// Nothing, silently, when the file does not exist; nothing, reported, when it cannot be read or decoded.
    [[nodiscard]] std::optional<SaveArray> loadArFromFile(std::string_view path) const;

    /// A failure is reported; the array in memory stays as it was, and the next save tries again. A file kept from
    /// the run's writes is told of and left as it is.
    void saveAr2File(const SaveArray& ar, std::string_view path) const;

    [[nodiscard]] FileProperties getFileProperties(std::string_view path) const;

    /// The file copy when it is longer than the stored copy, or as long with more values that are not 0
    /// (NaN counting); the stored copy otherwise, ties included.
    [[nodiscard]] static SaveArray getBestArOf2(const SaveArray& defaultAr, const std::optional<SaveArray>& possibleAr);

private:
    void report(StorageError error) const;
    [[nodiscard]] bool mayReplace(std::string_view path) const;

    Files& files;
    Setup setup;
    /// What the run read or wrote of each file; it changes as reads and writes happen, which callers see as const.
    mutable std::map<std::string, StoredFileWatch, std::less<>> watches;
};

} // namespace tally
