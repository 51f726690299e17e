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

StorageRecord::StorageRecord(Files& files, std::string name, DebugLog& log)
    : files(files), log(log), recordName(std::move(name)) {
    const std::string current = fileNameOf(recordName);
    if (open(current, "record")) {
        fileIsGood = true;
        return;
    }
    if (files.storedExists(current)) {
        const auto moved = files.renameStored(current, setAsideFileNameOf(recordName));
        log.write(fmt::format("Storage record {}: set aside as {}{}", recordName, setAsideFileNameOf(recordName),
                              moved ? "" : " failed: " + moved.error().message));
    }
    if (open(previousFileNameOf(recordName), "previous version")) {
        log.write(fmt::format("Storage record {}: opened its previous version", recordName));
    }
}

bool StorageRecord::open(const std::string& fileName, const char* which) {
    const ReadResult read = files.readStored(fileName);
    if (read.status == ReadResult::Status::missing) {
        return false;
    }
    if (!read.ok()) {
        log.write(fmt::format("Storage record {}: cannot read its {}: {}", recordName, which, read.error.message));
        return false;
    }
    auto parsed = parseJson(read.bytes);
    if (!parsed || !parsed->is_object()) {
        log.write(fmt::format("Storage record {}: its {} is damaged ({} bytes)", recordName, which, read.bytes.size()));
        return false;
    }
    data = std::move(*parsed);
    return true;
}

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
    const std::string previous = fileIsGood ? previousFileNameOf(recordName) : std::string{};
    const IoResult written = files.writeStored(fileNameOf(recordName), toJsonText(data), previous);
    if (!written) {
        log.write(fmt::format("Storage record {}: flush failed: {}", recordName, written.error().message));
        return FlushResult{.status = FlushStatus::failed, .error = written.error()};
    }
    fileIsGood = true;
    return FlushResult{.status = FlushStatus::flushed};
}

} // namespace tally
