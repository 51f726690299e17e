// A named record of JSON values that survives the program, as the one home of the player's progress.
#pragma once

#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tally {

class DebugLog;

/// Values live in memory and reach the disk, whole and atomically, at flush(). The file of the flush
/// before the last is kept too: when the record's file does not parse, it is set aside (never deleted),
/// the fact is logged, and that previous version is opened instead, so a damaged file costs at most one
/// save interval of progress rather than all of it.
class StorageRecord {
public:
    enum class FlushStatus { flushed, pending, failed };
    struct FlushResult {
        FlushStatus status = FlushStatus::flushed;
        /// Set when the flush failed.
        IoError error;
    };

    /// Reads the record from the storage folder; a record never flushed opens empty. `name` may be
    /// any text ("G_32_P_PC/Saves"); it is encoded into a plain file name.
    StorageRecord(Files& files, std::string name, DebugLog& log);

    [[nodiscard]] const std::string& name() const { return recordName; }

    /// The value under the key, or null when there is none.
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;
    [[nodiscard]] bool contains(std::string_view key) const { return find(key) != nullptr; }
    void set(const std::string& key, nlohmann::json value);
    void remove(std::string_view key);
    /// The whole record, a JSON object.
    [[nodiscard]] const nlohmann::json& values() const { return data; }

    /// Writes the record now. On this platform a flush is never pending: it is done or it failed, and a
    /// failed one leaves the file on disk as it was and the values in memory, for the next flush.
    [[nodiscard]] FlushResult flush();

    /// The file that holds a record of that name, and the file of its previous version.
    [[nodiscard]] static std::string fileNameOf(std::string_view recordName);
    [[nodiscard]] static std::string previousFileNameOf(std::string_view recordName);
    /// Where a record file that did not parse is moved, replacing an older one.
    [[nodiscard]] static std::string setAsideFileNameOf(std::string_view recordName);

private:
    [[nodiscard]] bool open(const std::string& fileName, const char* which);

    Files& files;
    DebugLog& log;
    std::string recordName;
    nlohmann::json data = nlohmann::json::object();
    /// Whether the file on disk is one that parsed, and so may become the previous version.
    bool fileIsGood = false;
};

} // namespace tally
