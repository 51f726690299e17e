// File access over POSIX calls, since an atomic replacement needs fsync of the file and of its folder.
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tally {

namespace {

// Turns names into paths below the two folders, refusing those that would lead elsewhere, and
// reports reads and writes as result values that carry the system's error. Reads of content end in
// readWhole, which separates an absent file from an unreadable one. A stored write fills a file
// with this suffix beside the target, flushes it, and only then renames it over the target and
// flushes the folder. The injected faults and the stopped state live in the Files object;
// writeStored arms a fault once per write, and faultAt then asks at each step whether it strikes.
constexpr const char* writingSuffix = ".writing";

// The code is a parameter so that the caller's errno is taken at the call, before building the
// message can change it.
IoError systemError(const char* what, const std::filesystem::path& path, int code) {
    return IoError{.code = code, .message = std::string(what) + " " + path.string() + ": " + std::strerror(code)};
}

// An injected fault carries EIO, so a caller handles it just as it would a real system error.
IoError injected(const char* what, const std::filesystem::path& path) {
    return systemError(what, path, EIO);
}

// ENOTDIR counts as missing too: a parent in the path is an ordinary file, so nothing can exist
// below it. Other open errors, such as a refused permission, are faults.
ReadResult readWhole(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            return ReadResult{.status = ReadResult::Status::missing};
        }
        return ReadResult{.status = ReadResult::Status::failed, .error = systemError("cannot open", path, code)};
    }
    struct stat status {};
    // A failed fstat does not fail the read; the device is then left at 0.
    ReadResult result{.status = ReadResult::Status::read,
                      .device = ::fstat(descriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_dev) : 0};
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            // A signal interrupted the call before any byte arrived, so the same read is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            // The whole result is replaced, so the bytes gathered so far and the device are
            // dropped and no caller can take half a file for a whole one. The loop is left by
            // break so that the descriptor is still closed.
            result = ReadResult{.status = ReadResult::Status::failed, .error = systemError("cannot read", path, errno)};
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return result;
}

// The fraction is kept: 2 seconds and 500,000 nanoseconds give 2000.5.
double milliseconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1'000'000.0;
}

/// A relative path whose every part is an ordinary name.
bool staysInside(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) {
        return false;
    }
    // The test is on the parts, not on the text: "data/a..b" passes, while "data/../x" is refused
    // even though it would end up inside the folder again.
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".." || part == "."; });
}

// A NUL is refused because the system calls take the path as a C string and would stop there,
// reaching a file with a shorter name.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

Files::Files(DataFolders folders) : places(std::move(folders)) {}

std::optional<std::filesystem::path> Files::dataPath(std::string_view path) const {
    std::filesystem::path relative(path);
    // "data/translations/" names the folder just as "data/translations" does.
    if (!relative.empty() && !relative.has_filename()) {
        relative = relative.parent_path();
    }
    // The check follows the trimming, so it judges the very path that is joined below. An empty
    // path is refused too.
    if (!staysInside(relative)) {
        return std::nullopt;
    }
    return places.application / relative;
}

std::optional<std::filesystem::path> Files::storedPath(std::string_view name) const {
    if (!isPlainName(name)) {
        return std::nullopt;
    }
    return places.storage / std::filesystem::path(name);
}

// A refused path is reported as failed, not as missing, so the caller does not mistake it for a
// file that simply is not there.
ReadResult Files::readData(std::string_view path) const {
    const auto full = dataPath(path);
    if (!full) {
        return ReadResult{
            .status = ReadResult::Status::failed,
            .error = IoError{.message = "refused a path outside the application folder: " + std::string(path)}};
    }
    return readWhole(*full);
}

// The error code overload makes a lookup error come out as false instead of an exception.
bool Files::dataExists(std::string_view path) const {
    std::error_code error;
    const auto full = dataPath(path);
    return full && std::filesystem::exists(*full, error);
}

std::vector<FolderEntry> Files::listData(std::string_view folder) const {
    std::vector<FolderEntry> entries;
    const auto full = dataPath(folder);
    std::error_code error;
    if (!full || !std::filesystem::is_directory(*full, error)) {
        return entries;
    }
    // An error while stepping ends the loop, and the entries found until then are still returned.
    for (auto it = std::filesystem::directory_iterator(*full, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // The type lookup has its own error code, so that one entry that cannot be examined counts
        // as a file and does not end the listing.
        std::error_code typeError;
        entries.push_back(FolderEntry{.name = it->path().filename().string(), .isFolder = it->is_directory(typeError)});
    }
    // The system gives entries in no particular order; sorting makes the result the same on every
    // machine.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

ReadResult Files::readStored(std::string_view name) const {
    const auto full = storedPath(name);
    if (!full) {
        return ReadResult{.status = ReadResult::Status::failed,
                          .error = IoError{.message = "refused a stored file name: " + std::string(name)}};
    }
    // The simulated failure comes before the disk is touched, so it also strikes files that do not
    // exist. A name in readsFailOnlyFor limits it to that file.
    if (everyReadFailsWith && (readsFailOnlyFor.empty() || readsFailOnlyFor == name)) {
        return ReadResult{.status = ReadResult::Status::failed,
                          .error = systemError("cannot open", *full, *everyReadFailsWith)};
    }
    return readWhole(*full);
}

// Uses stat alone, so a found file has status read with its bytes left empty.
ReadResult Files::lookUpStored(std::string_view name) const {
    const auto full = storedPath(name);
    if (!full) {
        return ReadResult{.status = ReadResult::Status::failed,
                          .error = IoError{.message = "refused a stored file name: " + std::string(name)}};
    }
    struct stat status {};
    if (::stat(full->c_str(), &status) != 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) {
            return ReadResult{.status = ReadResult::Status::missing};
        }
        return ReadResult{.status = ReadResult::Status::failed, .error = systemError("cannot look up", *full, code)};
    }
    return ReadResult{.status = ReadResult::Status::read, .device = static_cast<std::uint64_t>(status.st_dev)};
}

// A folder that bears the name does not count as a stored file.
bool Files::storedExists(std::string_view name) const {
    std::error_code error;
    const auto full = storedPath(name);
    return full && std::filesystem::is_regular_file(*full, error);
}

FileProperties Files::storedProperties(std::string_view name) const {
    const auto full = storedPath(name);
    struct stat status {};
    if (!full || ::stat(full->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileProperties{};
    }
    return FileProperties{.exists = true,
                          .creationDate = milliseconds(status.st_ctim),
                          .modificationDate = milliseconds(status.st_mtim),
                          .size = static_cast<std::uint64_t>(status.st_size)};
}

// Strikes at most once: the fault is removed as it fires, after its kind has decided whether later
// writes are refused. It depends on writeStored having set faultArmed for the write under way.
bool Files::faultAt(WriteStep step) {
    if (!faultArmed || !injectedFault || injectedFault->step != step) {
        return false;
    }
    isStopped = injectedFault->kind == FaultKind::stop;
    injectedFault.reset();
    return true;
}

IoResult Files::writeStored(std::string_view name, std::string_view bytes, std::string_view keepPreviousAs) {
    const auto target = storedPath(name);
    const auto previous = keepPreviousAs.empty() ? std::optional<std::filesystem::path>{} : storedPath(keepPreviousAs);
    assert((keepPreviousAs.empty() || keepPreviousAs != name) && "the previous version needs a name of its own");
    // The assertion stops a debug build when both names are equal; where assertions are off, this
    // condition turns the same mistake into a failure. Equal names would have the target unlinked
    // as its own previous version.
    if (!target || (!keepPreviousAs.empty() && (!previous || keepPreviousAs == name))) {
        return IoResult::failure(IoError{.message = "refused a stored file name: " + std::string(name)});
    }
    // The file aside lies in the target's folder, because rename replaces atomically only within
    // one file system.
    const std::filesystem::path aside = target->string() + writingSuffix;
    // This and the next check come before the countdown, so writes refused here do not use up
    // writesFirst.
    if (isStopped) {
        return IoResult::failure(IoError{.message = "writing has stopped: " + std::string(name)});
    }
    if (everyWriteFailsWith) {
        return IoResult::failure(systemError("cannot create", aside, *everyWriteFailsWith));
    }
    // With writesFirst at 2, the first write lowers it to 1, the second to 0, and the third is
    // armed. An armed fault whose step is not reached, such as keepPrevious in a write that keeps
    // nothing, stays for the next write.
    faultArmed = injectedFault && injectedFault->writesFirst <= 0;
    if (injectedFault && !faultArmed) {
        --injectedFault->writesFirst;
    }

    std::error_code folderError;
    // The player's folder is his alone; it is made so when the game makes it.
    if (!std::filesystem::is_directory(places.storage, folderError) &&
        std::filesystem::create_directories(places.storage, folderError)) {
        // Only a folder made by this call gets its permissions set; one that was there keeps its
        // own.
        std::filesystem::permissions(places.storage, std::filesystem::perms::owner_all, folderError);
    }
    // A failure to set the permissions ends the write just as a failure to create the folder does.
    if (faultAt(WriteStep::createFolder) || folderError) {
        return IoResult::failure(folderError ? systemError("cannot create", places.storage, folderError.value())
                                             : injected("cannot create", places.storage));
    }

    const bool openFault = faultAt(WriteStep::open);
    // O_TRUNC empties a file aside that a stopped write left behind, so its old bytes cannot trail
    // the new ones.
    const int descriptor = openFault ? -1 : ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return IoResult::failure(openFault ? injected("cannot create", aside)
                                           : systemError("cannot create", aside, errno));
    }
    // From here a failure leaves only the file aside, which is removed; the target is untouched.
    const auto abandon = [&](IoError error, bool stillOpen) {
        // After a close the descriptor number may already belong to another file, so it must not
        // be closed again.
        if (stillOpen) {
            ::close(descriptor);
        }
        // A write cut short by a stop leaves its file aside behind, as a real one would.
        if (!isStopped) {
            ::unlink(aside.c_str());
        }
        return IoResult::failure(std::move(error));
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        if (faultAt(WriteStep::write)) {
            return abandon(injected("cannot write", aside), true);
        }
        // The system may take only part: if 6 of 10 bytes go through, the next pass starts at byte
        // 6 and offers 4.
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of 0 is reported as a full disk, since trying again could loop forever.
        if (count <= 0) {
            return abandon(systemError("cannot write", aside, count < 0 ? errno : ENOSPC), true);
        }
        written += static_cast<std::size_t>(count);
    }
    if (faultAt(WriteStep::write)) { // an empty file fails here too, so every step can be tested
        return abandon(injected("cannot write", aside), true);
    }
    if (faultAt(WriteStep::sync)) {
        return abandon(injected("cannot flush", aside), true);
    }
    // The flush must come before the rename; otherwise a power cut could leave the target's name
    // on a file whose content never reached the disk.
    if (::fsync(descriptor) != 0) {
        return abandon(systemError("cannot flush", aside, errno), true);
    }
    const bool closeFault = faultAt(WriteStep::close);
    // The real close comes first in the condition, so the descriptor is released even when the
    // fault strikes.
    if (::close(descriptor) != 0 || closeFault) {
        return abandon(closeFault ? injected("cannot close", aside) : systemError("cannot close", aside, errno), false);
    }
    if (previous) {
        // A hard link keeps the old content under both names until the rename below, so there is no
        // moment at which the target is missing.
        ::unlink(previous->c_str());
        if (faultAt(WriteStep::keepPrevious)) {
            return abandon(injected("cannot keep", *previous), false);
        }
        // The link fails when the new name is taken, hence the unlink before it. ENOENT means
        // there is no target yet: a first write has nothing to keep and goes on.
        if (::link(target->c_str(), previous->c_str()) != 0 && errno != ENOENT) {
            return abandon(systemError("cannot keep", *previous, errno), false);
        }
    }
    if (faultAt(WriteStep::rename)) {
        return abandon(injected("cannot replace", *target), false);
    }
    // The name passes from the old file to the new in one step, so whoever opens the target gets
    // either content whole.
    if (::rename(aside.c_str(), target->c_str()) != 0) {
        return abandon(systemError("cannot replace", *target, errno), false);
    }
    // After the rename the new content is in place, but without this it may not survive a power cut;
    // the caller hears of it and writes again later.
    if (faultAt(WriteStep::syncFolder)) {
        return IoResult::failure(injected("cannot flush", places.storage));
    }
    // A folder is opened for reading only to have a descriptor for fsync, which makes the renamed
    // entry itself durable.
    const int folder = ::open(places.storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return IoResult::failure(systemError("cannot open", places.storage, errno));
    }
    const bool folderSynced = ::fsync(folder) == 0;
    // Saved at once, because the close that follows may overwrite errno.
    const int folderErrno = errno;
    ::close(folder);
    if (!folderSynced) {
        return IoResult::failure(systemError("cannot flush", places.storage, folderErrno));
    }
    return IoResult::success();
}

// Both names are checked before anything moves. A missing source is a failure with ENOENT.
IoResult Files::renameStored(std::string_view from, std::string_view to) {
    const auto source = storedPath(from);
    const auto target = storedPath(to);
    if (!source || !target) {
        return IoResult::failure(IoError{.message = "refused a stored file name: " + std::string(from)});
    }
    if (::rename(source->c_str(), target->c_str()) != 0) {
        return IoResult::failure(systemError("cannot rename", *source, errno));
    }
    return IoResult::success();
}

} // namespace tally
