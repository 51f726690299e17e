// The player account: identity, consent answers, launch count, named parameters and saves, in one storage record.
#include "globals/PlayersAccount.h"

#include "MainConfig.h"
#include "platform/Text.h"
#include "platform/io/DebugLog.h"
#include "platform/io/StorageRecord.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Random.h"
#include "saves/SaveArrayJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace tally {

// Opens the player's storage record, fills in whatever it lacks, and keeps identity, launch count
// and saved game available for the run. Construction sets the static pointer, tells of an
// unreadable record, completes the fields, flushes and only then counts the launch. Errors from
// the save files and from the record meet in the same flags, which limit how often the player is
// told. doFlush() reads and resets those flags, so the news that saving works again depends on
// both the record and the save files.
PlayersAccount* PlayersAccount::account = nullptr;

namespace {

// Game 12 on platform group "web" gives "G_12_P_web/Saves". The name selects the stored record, so
// changing the pattern would open a different one and leave existing progress behind.
std::string recordNameOf(const MainConfig& config) {
    return fmt::format("G_{}_P_{}/Saves", config.gameId, config.platformGroup);
}

/// The whole text as a decimal integer, or nothing.
std::optional<std::int32_t> decimalInteger(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12a" gives nothing instead of 12. Empty text
    // and numbers beyond 32 bits are refused through the error code.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

PlayersAccount::PlayersAccount(const MainConfig& config, Files& files, DebugLog& log, const Clock& clock,
                               Random& random, Hooks hooks)
    : hooks(std::move(hooks)),
      record(std::make_unique<StorageRecord>(files, recordNameOf(config), log, &PlayersAccount::isPossibleRecord)),
      fileCopies(files, SaveFiles::Setup{.gameId = config.gameId,
                                         .platformGroup = config.platformGroup,
                                         .log = [&log](std::string_view line) { log.write(line); },
                                         .reportError =
                                             [this](const StorageError& error) {
                                                 // The member has to be named through this, because
                                                 // the constructor's parameter has the same name and
                                                 // has already been moved from.
                                                 if (this->hooks.reportError) {
                                                     this->hooks.reportError(error);
                                                 }
                                                 // Other kinds of error are only reported. A write
                                                 // error also marks the save as incomplete and may
                                                 // open the storage settings.
                                                 if (error.errorType == SaveFiles::writeErrorType) {
                                                     noteFileWriteFailure(error);
                                                 }
                                             },
                                         .tellOfKeptProgress =
                                             [this](KeptProgress kept, const StorageError& error) {
                                                 // A file held back is not saved, so the save is not whole.
                                                 fileWriteFailedSinceFlush = true;
                                                 tellOfKeptProgressOnce(kept, error);
                                             }}) {
    assert(account == nullptr && "one account at a time");
    account = this;
    if (const auto& unread = record->unreadAtOpening()) {
        tellOfKeptProgressOnce(KeptProgress::unread, StorageError{.errorId = unread->code,
                                                                  .errorName = "IOError",
                                                                  .errorMessage = unread->message,
                                                                  .stackTrace = "PlayersAccount::PlayersAccount"});
    }
    completeFixedFields(config, clock, random);
    doFlush();
    const std::int32_t launches = numLaunches();
    // The count stops at the largest 32-bit value, because adding one there would overflow a
    // signed integer.
    setNumLaunches(launches < std::numeric_limits<std::int32_t>::max() ? launches + 1 : launches);
}

PlayersAccount::~PlayersAccount() {
    if (account == this) {
        account = nullptr;
    }
}

// Writes only what is missing or, for the texts, empty, so stored answers and progress survive
// each start. The order matters: the default name is cut from the UID, and the saved game needs
// its record entry to exist.
void PlayersAccount::completeFixedFields(const MainConfig& config, const Clock& clock, Random& random) {
    if (!record->contains("UserInfo")) {
        record->set("UserInfo", numbersToJson({0, 0, 0}));
    }
    const auto storedUID = storedText("playerNewUID");
    if (!storedUID || storedUID->empty()) {
        record->set("playerNewUID", makePlayerUID(config, clock, random));
    }
    playerNewUID = storedText("playerNewUID").value_or("");
    const auto storedName = storedText("playerName4Score");
    if (!storedName || storedName->empty()) {
        const std::u16string uid = toUtf16(playerNewUID);
        const std::size_t tail = std::min<std::size_t>(uid.size(), 8);
        // Takes the last eight UTF-16 units, or the whole UID if it is shorter. A UID ending in
        // "1700000000123_042" gives "Player_0123_042".
        record->set("playerName4Score", "Player_" + toUtf8(std::u16string_view(uid).substr(uid.size() - tail)));
    }
    playerName4Score = storedText("playerName4Score").value_or("");
    for (const auto& [name, value] :
         {std::pair{"dataOptInResult", "unknown"}, std::pair{"allowPeronalizedAds", "allow"}}) {
        const auto stored = storedText(name);
        if (!stored || stored->empty()) {
            record->set(name, value);
        }
    }
    if (!record->contains("newsave1")) {
        record->set("newsave1", NewSavedGame::freshRecord());
    }
    // The dereference relies on the step just above, which puts the entry in the record when it is
    // absent.
    savedGame = std::make_unique<NewSavedGame>(fileCopies, *record->find("newsave1"));
    if (!record->contains("additionalVals")) {
        record->set("additionalVals", numbersToJson(std::vector<double>(globalSaveArrayStartLength, 0.0)));
    }
}

std::string PlayersAccount::makePlayerUID(const MainConfig& config, const Clock& clock, Random& random) const {
    const double wall = std::max(0.0, std::floor(clock.wallMilliseconds()));
    // The clamp holds the draw to three digits even if the random source returned 1. A draw of
    // 0.0425 becomes 42 and is written as "042"; a clock value below zero counts as 0.
    const int draw = std::clamp(static_cast<int>(random.next() * 1000), 0, 999);
    return fmt::format("PL_{}_G_{}_{:013}_{:03}", config.platform, config.gameId, static_cast<std::int64_t>(wall),
                       draw);
}

std::int32_t PlayersAccount::getMyOwnReceiverId() const {
    const std::u16string uid = toUtf16(playerNewUID);
    std::u16string code;
    // Joins the fifth unit from the end to the last three, stepping over the underscore between
    // them: a UID ending in "0123_042" gives "3042", so the id is 3042. Changing the UID's format
    // would change these codes.
    if (uid.size() >= 5) {
        code += uid[uid.size() - 5];
    }
    code += std::u16string_view(uid).substr(uid.size() - std::min<std::size_t>(uid.size(), 3));
    const std::string digits = toUtf8(code);
    // Read as far as it is a number, as a receiver code typed by a friend would be.
    std::int32_t value = 0;
    // Parsing stops at the first character that is not part of the number. If there is no number
    // at all, the value stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool PlayersAccount::isCurrentPlayersCodeEqualTo(std::int32_t receiverId) const {
    return receiverId == getMyOwnReceiverId();
}

std::int32_t PlayersAccount::numLaunches() {
    // A negative cache means that the parameter has not been read yet. Text that is no integer, or
    // a negative one, counts as 0, so the cached result can never look unread.
    if (cachedNumLaunches < 0) {
        cachedNumLaunches = std::max(0, decimalInteger(getParamOfName("numLaunches", "0")).value_or(0));
    }
    return cachedNumLaunches;
}

void PlayersAccount::setNumLaunches(std::int32_t value) {
    cachedNumLaunches = value;
    setParamOfName("numLaunches", std::to_string(value));
}

void PlayersAccount::doFlush() {
    const StorageRecord::FlushResult result = record->flush();
    // The flag is taken and cleared before the outcome is known, so it covers only file trouble
    // since the previous flush, whether this one is held, fails or succeeds.
    const bool filesWritten = !fileWriteFailedSinceFlush;
    fileWriteFailedSinceFlush = false;
    if (result.status == StorageRecord::FlushStatus::held) {
        // Held back is not saved, so a failure told before still stands.
        if (result.hold.isNew && result.hold.verdict == StoredFileWatch::Verdict::foundLater) {
            tellOfKeptProgressOnce(KeptProgress::foundLater, StorageError{});
        }
        return;
    }
    // This platform never leaves a flush pending; a pending one would need nothing more from us either.
    if (result.status != StorageRecord::FlushStatus::failed) {
        // Only a save of everything ends the failure that the player was told of.
        if (filesWritten && std::exchange(storageSettingsOpened, false) && hooks.savedAfterAll) {
            hooks.savedAfterAll();
        }
        return;
    }
    // The storage record is not a save file, so its report names no path.
    const StorageError error{.errorType = "ERROR_IN_DOFLUSH",
                             .errorId = result.error.code,
                             .errorName = "IOError",
                             .errorMessage = result.error.message,
                             .stackTrace = "PlayersAccount::doFlush"};
    openStorageSettingsOnce(error);
    if (hooks.reportError) {
        hooks.reportError(error);
    }
}

void PlayersAccount::noteFileWriteFailure(const StorageError& error) {
    // Without this mark, the next successful flush of the record alone would announce that
    // everything is saved.
    fileWriteFailedSinceFlush = true;
    openStorageSettingsOnce(error);
}

void PlayersAccount::tellOfKeptProgressOnce(KeptProgress kept, const StorageError& error) {
    // Each kind of kept progress has its own flag, so being told of one does not silence the
    // other. The flag is set even when no hook is there to show the message.
    bool& told = kept == KeptProgress::unread ? toldOfUnreadProgress : toldOfProgressFound;
    if (told) {
        return;
    }
    told = true;
    if (hooks.tellOfKeptProgress) {
        hooks.tellOfKeptProgress(kept, error);
    }
}

void PlayersAccount::openStorageSettingsOnce(const StorageError& error) {
    if (storageSettingsOpened) {
        return;
    }
    // Set before the hook runs, so a further failure during the hook does not open the settings a
    // second time. It stays set until doFlush() sees a complete save.
    storageSettingsOpened = true;
    if (hooks.openStorageSettings) {
        hooks.openStorageSettings(error);
    }
}

} // namespace tally
