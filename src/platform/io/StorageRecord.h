// A named record of JSON values that survives the program, as the one home of the player's progress.
#pragma once

#include "platform/io/Files.h"
#include "platform/io/StoredFileWatch.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

class DebugLog;

/// Values live in memory and reach the disk, whole and atomically, at flush(). The file of the flush
/// before the last is kept too: when the record's file does not parse, or its owner finds its values
/// impossible, it is set aside (never deleted), the fact is logged, and that previous version is opened
/// instead, so a damaged file costs at most one save interval of progress rather than all of it.
/// A record that is there but cannot be read opens empty and is never written over (see StoredFileWatch).
class StorageRecord {
public:
    enum class FlushStatus { flushed, pending, failed, held };
    struct FlushResult {
        FlushStatus status = FlushStatus::flushed;
        /// Set when the flush failed.
        IoError error;
        /// Why a held flush wrote nothing.
        StoredFileWatch::Look hold;
    };

    /// Whether the values of a record that parsed are possible ones; a record that fails counts as damaged.
    using Check = std::function<bool(const nlohmann::json& values)>;

    /// Reads the record from the storage folder; a record never flushed opens empty. `name` may be
    /// any text ("G_32_P_PC/Saves"); it is encoded into a plain file name.
    StorageRecord(Files& files, std::string name, DebugLog& log, Check isPossible = {});

    /// Why the record, or the previous version that was to stand in for it, could not be read at opening.
    [[nodiscard]] const std::optional<IoError>& unreadAtOpening() const { return openingError; }

    [[nodiscard]] const std::string& name() const { return recordName; }

    /// The value under the key, or null when there is none.
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(const std::string& key, nlohmann::json value);
    void remove(std::string_view key);
    /// The whole record, a JSON object.
    [[nodiscard]] const nlohmann::json& values() const { return data; }

    /// Writes the record now. On this platform a flush is never pending: it is done, failed or held, and a
    /// failed or held one leaves the file on disk as it was and the values in memory, for the next flush.
    [[nodiscard]] FlushResult flush();

    /// The file that holds a record of that name, and the file of its previous version.
    [[nodiscard]] static std::string fileNameOf(std::string_view recordName);
    [[nodiscard]] static std::string previousFileNameOf(std::string_view recordName);
    /// Where a record file that did not parse is moved, replacing an older one.
    [[nodiscard]] static std::string setAsideFileNameOf(std::string_view recordName);

private:
    enum class Opening { opened, missing, unread, damaged };

    [[nodiscard]] Opening open(const std::string& fileName, const char* which, ReadResult& read);
    void openPrevious();

    Files& files;
    DebugLog& log;
    std::string recordName;
    Check isPossible;
    nlohmann::json data = nlohmann::json::object();
    /// Whether the file on disk is one that parsed, and so may become the previous version.
    bool fileIsGood = false;
    StoredFileWatch watch;
    std::optional<IoError> openingError;
};

} // namespace tally
