// The save files in the player's storage folder: their names, and a number array as a whole file.
#include "saves/SaveFiles.h"

#include "Routines.h"
#include "platform/io/Files.h"
#include "saves/SaveArray.h"

#include <fmt/format.h>

namespace tally {

namespace {

// Builds the report of a failed file operation. `where` stands in for a stack trace, so each
// caller passes its own name; the error type comes from the caller too, because a read error can
// also surface during a save.
StorageError ioErrorOf(std::string_view errorType, std::string_view path, const IoError& error, const char* where) {
    return StorageError{.errorType = std::string(errorType),
                        .path = std::string(path),
                        .errorId = error.code,
                        .errorName = "IOError",
                        .errorMessage = error.message,
                        .stackTrace = where};
}

} // namespace

// The Files object is held by reference and has to outlive this one.
SaveFiles::SaveFiles(Files& files, Setup setup) : files(files), setup(std::move(setup)) {}

std::string SaveFiles::globalSavePath() const {
    return fmt::format("globalFile_G_{}_P_{}.sav", setup.gameId, setup.platformGroup);
}

std::string SaveFiles::getSavePath4World(int worldTypeId) const {
    return fmt::format("worldSave_G_{}_W_{}_P_{}.sav", setup.gameId, worldTypeId, setup.platformGroup);
}

// For game 7, world 905, slot 2 and group PC this gives worldBackup_G_7_W_905_S_2_P_PC.sav; the
// slot keeps the backups of one world apart.
std::string SaveFiles::getBkpSavePath4World(int worldTypeId, int backupSlot) const {
    return fmt::format("worldBackup_G_{}_W_{}_S_{}_P_{}.sav", setup.gameId, worldTypeId, backupSlot,
                       setup.platformGroup);
}

std::optional<SaveArray> SaveFiles::loadArFromFile(std::string_view path) const {
    if (setup.log) {
        setup.log(fmt::format("loading save file {}", path));
    }
    const ReadResult read = files.readStored(path);
    // Looked up before the operator[] below inserts the entry. A save that came first has made the
    // entry already, so a later read does not count as the first one and leaves the noted start as
    // it is.
    const bool firstRead = !watches.contains(path);
    if (firstRead) {
        watches[std::string(path)].noteStart(read, path);
    }
    if (read.status == ReadResult::Status::missing) {
        return std::nullopt;
    }
    if (!read.ok()) {
        const StorageError error = ioErrorOf(readErrorType, path, read.error, "SaveFiles::loadArFromFile");
        report(error);
        if (firstRead && setup.tellOfKeptProgress) {
            setup.tellOfKeptProgress(KeptProgress::unread, error);
        }
        return std::nullopt;
    }
    try {
        SaveArray ar;
        Routines::readArrayFromByteArray(ar, ByteString(read.bytes.begin(), read.bytes.end()));
        return ar;
    } catch (const EndOfDataError& error) {
        // errorId is left at 0, since the file itself was read and it is the bytes that ended too
        // early. The partly filled array is dropped.
        report({.errorType = std::string(readErrorType),
                .path = std::string(path),
                .errorName = "EOFError",
                .errorMessage = error.what(),
                .stackTrace = "SaveFiles::loadArFromFile"});
        return std::nullopt;
    }
}

void SaveFiles::saveAr2File(const SaveArray& ar, std::string_view path) const {
    if (setup.log) {
        setup.log(fmt::format("writing save file {}", path));
    }
    if (!mayReplace(path)) {
        return;
    }
    ByteString bytes;
    Routines::writeArray2ByteArray(ar, bytes);
    const IoResult written =
        files.writeStored(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Noted before the result is looked at, so the watch also learns of a write that failed.
    watches[std::string(path)].noteWritten(files, path);
    if (!written) {
        report(ioErrorOf(writeErrorType, path, written.error(), "SaveFiles::saveAr2File"));
    }
}

bool SaveFiles::mayReplace(std::string_view path) const {
    auto watch = watches.find(path);
    if (watch == watches.end()) {
        watch = watches.emplace(std::string(path), StoredFileWatch{}).first;
    }
    const StoredFileWatch::Look look = watch->second.look(files, path);
    if (look.verdict == StoredFileWatch::Verdict::replace) {
        return true;
    }
    if (setup.log) {
        setup.log(fmt::format("not writing save file {}, since this run did not start from what is there", path));
    }
    const StorageError error = ioErrorOf(readErrorType, path, look.error, "SaveFiles::saveAr2File");
    // The error report goes out for a new finding only, while the teller below is called at each
    // write held back.
    if (look.isNew && look.verdict == StoredFileWatch::Verdict::unread) {
        report(error);
    }
    if (setup.tellOfKeptProgress) {
        setup.tellOfKeptProgress(
            look.verdict == StoredFileWatch::Verdict::unread ? KeptProgress::unread : KeptProgress::foundLater, error);
    }
    return false;
}

FileProperties SaveFiles::getFileProperties(std::string_view path) const {
    return files.storedProperties(path);
}

// A stored {5, 0, 0} loses to a file {5, 2, 0}, equally long with 2 non-zero values against 1, but
// is kept against {0, 7, 0}, where both have 1. Length is compared first, so a file of four zeros
// also replaces {5, 0, 0}.
SaveArray SaveFiles::getBestArOf2(const SaveArray& defaultAr, const std::optional<SaveArray>& possibleAr) {
    if (!possibleAr) {
        return defaultAr;
    }
    if (possibleAr->size() > defaultAr.size()) {
        return *possibleAr;
    }
    if (possibleAr->size() == defaultAr.size() &&
        Routines::calcNonZeroElems(*possibleAr) > Routines::calcNonZeroElems(defaultAr)) {
        return *possibleAr;
    }
    return defaultAr;
}

// Both receivers are optional, and calling an empty std::function throws, so each is tested first.
void SaveFiles::report(StorageError error) const {
    if (setup.log) {
        setup.log(fmt::format("{} {}: {}", error.errorType, error.path, error.errorMessage));
    }
    if (setup.reportError) {
        setup.reportError(error);
    }
}

} // namespace tally
