// Reading the packaged data, and reading and atomically replacing the player's files.
#pragma once

#include "platform/io/DataFolders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

/// What went wrong with a file: the system's error number (0 when the fault is not the system's) and a text.
struct IoError {
    int code = 0;
    std::string message;
};

/// The outcome of a write; a failure must be looked at, since the player's data is at stake.
class [[nodiscard]] IoResult {
public:
    [[nodiscard]] static IoResult success() { return IoResult{}; }
    [[nodiscard]] static IoResult failure(IoError error) { return IoResult{std::move(error)}; }

    [[nodiscard]] bool ok() const { return !failed; }
    explicit operator bool() const { return ok(); }
    /// Empty on success.
    [[nodiscard]] const IoError& error() const { return problem; }

private:
    IoResult() = default;
    explicit IoResult(IoError error) : failed(true), problem(std::move(error)) {}

    bool failed = false;
    IoError problem;
};

/// A read tells a missing file, which is ordinary, from one that could not be read, which is a fault.
struct ReadResult {
    enum class Status { read, missing, failed };

    Status status = Status::missing;
    std::string bytes;
    IoError error;
    /// The file system that holds the file, when it was found: a drive mounted over the folder changes it.
    std::uint64_t device = 0;

    [[nodiscard]] bool ok() const { return status == Status::read; }
};

struct FileProperties {
    bool exists = false;
    /// Wall-clock milliseconds since 1970; the system keeps no creation date, so it is the time of the
    /// last change of the file's status, which an atomic replacement renews.
    double creationDate = 0;
    double modificationDate = 0;
    std::uint64_t size = 0;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// All file access of the program. Data paths are relative to the application folder ("data/all/x.json");
/// stored files are plain names directly in the storage folder. A path that would lead outside its folder
/// (absolute, "..", a stored name with a slash) is refused as a failure, never followed.
class Files {
public:
    /// The steps of replacing a stored file, in their order, for tests that fail one of them.
    enum class WriteStep { createFolder, open, write, sync, close, keepPrevious, rename, syncFolder };

    explicit Files(DataFolders folders);

    [[nodiscard]] const DataFolders& folders() const { return places; }

    [[nodiscard]] ReadResult readData(std::string_view path) const;
    [[nodiscard]] bool dataExists(std::string_view path) const;
    /// The entries of a data folder sorted by name; empty when it is missing.
    [[nodiscard]] std::vector<FolderEntry> listData(std::string_view folder) const;

    [[nodiscard]] ReadResult readStored(std::string_view name) const;
    /// Whether the file is there and on which device, as `readStored` would tell it, without reading it.
    [[nodiscard]] ReadResult lookUpStored(std::string_view name) const;
    [[nodiscard]] bool storedExists(std::string_view name) const;
    [[nodiscard]] FileProperties storedProperties(std::string_view name) const;

    /// Replaces the file's whole content: the bytes go to a file beside it, reach the disk, and the new
    /// file then takes the old one's name, and the folder itself reaches the disk. On failure the old
    /// content is still there, whole. With `keepPreviousAs` the old content moves to that name instead of
    /// vanishing, in the same atomic step.
    IoResult writeStored(std::string_view name, std::string_view bytes, std::string_view keepPreviousAs = {});

    /// Moves a stored file to another name, replacing what had that name.
    IoResult renameStored(std::string_view from, std::string_view to);

    /// How an injected fault ends a write. A failed write tidies up and reports, as a full disk or a yanked card
    /// would; a stopped one leaves on the disk whatever it had made, and refuses every later write untouched, as
    /// when the power goes.
    enum class FaultKind { fail, stop };

    /// Makes the next write fail at the given step.
    void failNextWriteAt(WriteStep step) { injectWriteFault(step); }
    /// Lets `writesFirst` writes through whole, then ends the next one that reaches the step. A new fault ends
    /// an earlier stop.
    void injectWriteFault(WriteStep step, int writesFirst = 0, FaultKind kind = FaultKind::fail) {
        injectedFault = InjectedFault{.step = step, .writesFirst = writesFirst, .kind = kind};
        isStopped = false;
    }
    /// An injected fault that has not struck yet: the writes came to an end before it.
    [[nodiscard]] bool faultPending() const { return injectedFault.has_value(); }
    [[nodiscard]] bool stopped() const { return isStopped; }
    /// Makes every write fail with the system's error number until `endFailingWrites`, as a full disk (ENOSPC) or a
    /// folder that may not be written (EACCES) does, leaving every file as it was.
    void failEveryWrite(int errorNumber) { everyWriteFailsWith = errorNumber; }
    void endFailingWrites() { everyWriteFailsWith.reset(); }
    /// Makes every read of a stored file, or of the one named, fail with the system's error number until
    /// `endFailingReads`, as a folder or file that may not be read (EACCES) or a drive that does not answer (EIO) does.
    void failEveryRead(int errorNumber, std::string onlyName = {}) {
        everyReadFailsWith = errorNumber;
        readsFailOnlyFor = std::move(onlyName);
    }
    void endFailingReads() { everyReadFailsWith.reset(); }

private:
    [[nodiscard]] std::optional<std::filesystem::path> dataPath(std::string_view path) const;
    [[nodiscard]] std::optional<std::filesystem::path> storedPath(std::string_view name) const;
    [[nodiscard]] bool faultAt(WriteStep step);

    struct InjectedFault {
        WriteStep step;
        int writesFirst;
        FaultKind kind;
    };

    DataFolders places;
    std::optional<InjectedFault> injectedFault;
    /// The injected fault may strike in the write under way.
    bool faultArmed = false;
    bool isStopped = false;
    std::optional<int> everyWriteFailsWith;
    std::optional<int> everyReadFailsWith;
    std::string readsFailOnlyFor;
};

} // namespace tally
