// The save files in the player's storage folder: their names, and a number array as a whole file.
#include "saves/SaveFiles.h"

#include "Routines.h"
#include "platform/io/Files.h"
#include "saves/SaveArray.h"

#include <fmt/format.h>

namespace tally {

SaveFiles::SaveFiles(Files& files, Setup setup) : files(files), setup(std::move(setup)) {}

std::string SaveFiles::globalSavePath() const {
    return fmt::format("globalFile_G_{}_P_{}.sav", setup.gameId, setup.platformGroup);
}

std::string SaveFiles::getSavePath4World(int worldTypeId) const {
    return fmt::format("worldSave_G_{}_W_{}_P_{}.sav", setup.gameId, worldTypeId, setup.platformGroup);
}

std::string SaveFiles::getBkpSavePath4World(int worldTypeId, int backupSlot) const {
    return fmt::format("worldBackup_G_{}_W_{}_S_{}_P_{}.sav", setup.gameId, worldTypeId, backupSlot,
                       setup.platformGroup);
}

std::optional<SaveArray> SaveFiles::loadArFromFile(std::string_view path) const {
    if (setup.log) {
        setup.log(fmt::format("loading save file {}", path));
    }
    const ReadResult read = files.readStored(path);
    if (read.status == ReadResult::Status::missing) {
        return std::nullopt;
    }
    if (!read.ok()) {
        report({.errorType = "ERROR_IN_LOADARFROMFILE",
                .path = std::string(path),
                .errorId = read.error.code,
                .errorName = "IOError",
                .errorMessage = read.error.message,
                .stackTrace = "SaveFiles::loadArFromFile"});
        return std::nullopt;
    }
    try {
        SaveArray ar;
        Routines::readArrayFromByteArray(ar, ByteString(read.bytes.begin(), read.bytes.end()));
        return ar;
    } catch (const EndOfDataError& error) {
        report({.errorType = "ERROR_IN_LOADARFROMFILE",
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
    ByteString bytes;
    Routines::writeArray2ByteArray(ar, bytes);
    const IoResult written =
        files.writeStored(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) {
        report({.errorType = std::string(writeErrorType),
                .path = std::string(path),
                .errorId = written.error().code,
                .errorName = "IOError",
                .errorMessage = written.error().message,
                .stackTrace = "SaveFiles::saveAr2File"});
    }
}

FileProperties SaveFiles::getFileProperties(std::string_view path) const {
    return files.storedProperties(path);
}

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

void SaveFiles::report(StorageError error) const {
    if (setup.log) {
        setup.log(fmt::format("{} {}: {}", error.errorType, error.path, error.errorMessage));
    }
    if (setup.reportError) {
        setup.reportError(error);
    }
}

} // namespace tally
