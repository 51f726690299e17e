// Opening, falling back and flushing a storage record.
#include "platform/io/StorageRecord.h"

#include "platform/io/DebugLog.h"
#include "platform/io/Json.h"

#include <fmt/format.h>

namespace tally {

namespace {

/// Letters, digits, "_" and "-" stand; every other byte becomes "%" and two hex digits.
std::string encodedName(std::string_view name) {
    std::string encoded;
    for (const char c : name) {
        // `char` may be signed, so the byte is made unsigned before it is formatted: "/" gives
        // `%2F`. "%" itself is encoded too, which keeps different names from encoding alike.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '_' || byte == '-';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace

std::string StorageRecord::fileNameOf(std::string_view recordName) {
    return encodedName(recordName) + ".record.json";
}

std::string StorageRecord::previousFileNameOf(std::string_view recordName) {
    return encodedName(recordName) + ".record.previous.json";
}

std::string StorageRecord::setAsideFileNameOf(std::string_view recordName) {
    return encodedName(recordName) + ".record.unreadable.json";
}

// Tries the current file first and lets the outcome decide between three paths: use it, stop with
// empty values, or fall back to the previous version. Each path tells `watch` what the run started
// from, since `flush()` relies on that to decide whether it may write.
StorageRecord::StorageRecord(Files& files, std::string name, DebugLog& log, Check isPossible)
    : files(files), log(log), recordName(std::move(name)), isPossible(std::move(isPossible)) {
    const std::string current = fileNameOf(recordName);
    ReadResult read;
    const Opening opening = open(current, "record", read);
    if (opening == Opening::opened) {
        fileIsGood = true;
        watch.noteStart(read, current);
        return;
    }
    if (opening == Opening::unread) {
        // Its previous version would stand in for values that are still there, and would be saved over them.
        watch.noteStart(read, current);
        openingError = read.error;
        return;
    }
    if (opening == Opening::damaged) {
        const auto moved = files.renameStored(current, setAsideFileNameOf(recordName));
        log.write(fmt::format("Storage record {}: set aside as {}{}", recordName, setAsideFileNameOf(recordName),
                              moved ? "" : " failed: " + moved.error().message));
        if (!moved) {
            // The damaged file stays where it was, and the next flush replaces it as before.
            watch.noteStart(read, current);
            openPrevious();
            return;
        }
    }
    // Reached when the file was missing or has just been moved away. `read` may still describe the
    // moved file, so a fresh "missing" result is noted; a file that turns up here later then holds
    // the flush.
    watch.noteStart(ReadResult{.status = ReadResult::Status::missing}, current);
    openPrevious();
}

// `fileIsGood` stays false even when this succeeds, because it speaks of the current file, not of
// this one.
void StorageRecord::openPrevious() {
    const std::string previous = previousFileNameOf(recordName);
    ReadResult read;
    switch (open(previous, "previous version", read)) {
    case Opening::opened:
        log.write(fmt::format("Storage record {}: opened its previous version", recordName));
        break;
    case Opening::unread:
        // The next flushes would replace it with what this run makes of an empty record.
        watch.noteStart(read, previous);
        openingError = read.error;
        break;
    case Opening::missing:
    // The record starts with an empty object, and no opening error is set.
    case Opening::damaged:
        break;
    }
}

// `data` is assigned only after every check has passed, so a failed attempt leaves it untouched
// for the next one. `read` is handed back for the caller to pass to `watch`.
StorageRecord::Opening StorageRecord::open(const std::string& fileName, const char* which, ReadResult& read) {
    read = files.readStored(fileName);
    if (read.status == ReadResult::Status::missing) {
        return Opening::missing;
    }
    if (!read.ok()) {
        log.write(fmt::format("Storage record {}: cannot read its {}: {}", recordName, which, read.error.message));
        return Opening::unread;
    }
    auto parsed = parseJson(read.bytes);
    // Valid JSON such as `[1]` counts as damaged too, since keys are looked up in an object. So
    // does text nested past the limit.
    if (!parsed || !parsed->is_object()) {
        log.write(fmt::format("Storage record {}: its {} is damaged ({} bytes)", recordName, which, read.bytes.size()));
        return Opening::damaged;
    }
    if (isPossible && !isPossible(*parsed)) {
        log.write(fmt::format("Storage record {}: its {} is damaged (impossible values)", recordName, which));
        return Opening::damaged;
    }
    data = std::move(*parsed);
    return Opening::opened;
}

// The pointer leads into `data`, so it must not be used after its key is removed.
const nlohmann::json* StorageRecord::find(std::string_view key) const {
    const auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

void StorageRecord::set(const std::string& key, nlohmann::json value) {
    data[key] = std::move(value);
}

void StorageRecord::remove(std::string_view key) {
    const auto it = data.find(key);
    if (it != data.end()) {
        data.erase(it);
    }
}

StorageRecord::FlushResult StorageRecord::flush() {
    const std::string current = fileNameOf(recordName);
    // The look has to come before the write, while what is on disk can still be compared with what
    // the run started from.
    const StoredFileWatch::Look look = watch.look(files, current);
    if (look.verdict != StoredFileWatch::Verdict::replace) {
        // A hold is logged when first found; later flushes return the same status without
        // repeating the line.
        if (look.isNew) {
            log.write(fmt::format("Storage record {}: not written, since this run did not start from what is there",
                                  recordName));
        }
        return FlushResult{.status = FlushStatus::held, .error = look.error, .hold = look};
    }
    // A current file that did not open is not offered as the previous version, where it would
    // displace the copy that may have just been opened.
    const std::string previous = fileIsGood ? previousFileNameOf(recordName) : std::string{};
    const IoResult written = files.writeStored(current, toJsonText(data), previous);
    // Noted even after a failure. Without it, a record that began as missing would find its own
    // first file at the second flush and be held.
    watch.noteWritten(files, current);
    if (!written) {
        log.write(fmt::format("Storage record {}: flush failed: {}", recordName, written.error().message));
        return FlushResult{.status = FlushStatus::failed, .error = written.error()};
    }
    // From here the file holds this run's values, so the next flush may keep it as the previous
    // version.
    fileIsGood = true;
    return FlushResult{.status = FlushStatus::flushed};
}

} // namespace tally
