// The player account: identity, consent answers, launch count, named parameters and saves, in one storage record.
#pragma once

#include "saves/NewSavedGame.h"
#include "saves/SaveFiles.h"
#include "saves/StorageError.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class Clock;
class DebugLog;
class Files;
class PlayersDataController;
class Random;
class SaveArray;
class StorageRecord;
struct MainConfig;

/// Everything about the player that no world keeps lives in one storage record named after the game and the
/// platform group. Setters change it in memory; it reaches the disk only at `doFlush`, while the save files are
/// written at once. A string or integer read of a missing name stores its default, so a reader's default sticks.
class PlayersAccount {
public:
    /// What the account tells the rest of the game.
    struct Hooks {
        /// Sends "error_reporting" to analytics.
        StorageErrorReporter reportError;
        /// Shows the platform's storage settings, where the player can make room, when the progress did not reach
        /// the disk: a flush of the record or the write of a save file failed. It is told the first failure, and
        /// hears of none after it until a flush that followed only writes that succeeded has succeeded too, so a
        /// disk that stays full asks once, not at every save.
        std::function<void(const StorageError&)> openStorageSettings;
        /// Told when such a complete save comes after the storage settings were opened, so that they can stop
        /// saying that the progress is lost.
        std::function<void()> savedAfterAll;
        /// Tells the player that saved progress is kept from this run's saves: once when a file of it could not be
        /// read, so the run started without it, and once when such progress can be read, or appeared, later.
        KeptProgressTeller tellOfKeptProgress;
    };

    /// The one account while it lives.
    static PlayersAccount* account;

    static constexpr int globalSaveArrayStartLength = 43;

    /// Opens the record, completes its fixed fields, flushes it and counts this launch.
    PlayersAccount(const MainConfig& config, Files& files, DebugLog& log, const Clock& clock, Random& random,
                   Hooks hooks);
    ~PlayersAccount();
    PlayersAccount(const PlayersAccount&) = delete;
    PlayersAccount& operator=(const PlayersAccount&) = delete;

    // Named parameters. The system never reads one name with two types.

    /// A stored empty string counts as missing, so the default replaces it.
    [[nodiscard]] std::string getParamOfName(std::string_view nm, std::string_view defVal);
    void setParamOfName(std::string_view nm, std::string_view val);
    /// Presence decides, not value: a stored 0 is returned as it is.
    [[nodiscard]] std::int32_t getIntParamOfName(std::string_view nm, std::int32_t defVal);
    void setIntParamOfName(std::string_view nm, std::int32_t val);
    /// Nothing for a missing name, and nothing is stored for it.
    [[nodiscard]] std::optional<std::vector<double>> getArrayParamOfName(std::string_view nm) const;
    void setArrayParamOfName(std::string_view nm, const std::vector<double>& val);
    void delParaOfName(std::string_view nm);

    // Identity.

    std::string playerNewUID;
    std::string playerName4Score;
    /// The gift-code receiver code: the last digit of the UID's time part and its three random digits.
    [[nodiscard]] std::int32_t getMyOwnReceiverId() const;
    [[nodiscard]] bool isCurrentPlayersCodeEqualTo(std::int32_t receiverId) const;

    // Launch count, this launch included; read from the record once.

    [[nodiscard]] std::int32_t numLaunches();
    void setNumLaunches(std::int32_t value);

    /// The versions of the world save array being loaded; the world's loader sets them.
    std::string currentlyLoadedSaveVersion;
    std::int32_t currentlyLoadedIntSaveVersion = 0;
    void setCurrentlyLoadedSaveVersion(std::string sv) { currentlyLoadedSaveVersion = std::move(sv); }

    /// Writes the record to disk. A failure is reported and may open the storage settings (see `Hooks`); the values
    /// stay in memory for the next flush.
    void doFlush();

    // World slots and save files.

    NewSavedGame& newSavedGame() { return *savedGame; }
    /// Copies the world slots into the record.
    void save2DiscNew();
    /// The file copies of the saves: their names, reading and writing, and the better-of-two rule.
    [[nodiscard]] const SaveFiles& saveFiles() const { return fileCopies; }

    // The global save array of the account data controllers.

    /// Reads the better of the stored and the file copy into the controllers, once at start.
    void loadGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec);
    /// Writes the controllers into the record's array, which never shrinks, and into the global save file.
    void saveGlobalData(std::span<const std::shared_ptr<PlayersDataController>> controllersVec);
    [[nodiscard]] SaveArray getGlobalDataAr() const;

    /// Whether every known field and named parameter of a stored record has its type and a value it can take; a
    /// record that fails is damaged. Names the account does not know are not judged.
    [[nodiscard]] static bool isPossibleRecord(const nlohmann::json& values);
    /// Whether a copy of the global save array holds only values that some count, time or amount can take.
    [[nodiscard]] static bool isPossibleGlobalSaveArray(const SaveArray& ar);

private:
    /// The text stored under a name; numbers and other values as their JSON text; nothing when missing or null.
    [[nodiscard]] std::optional<std::string> storedText(std::string_view nm) const;
    [[nodiscard]] std::string makePlayerUID(const MainConfig& config, const Clock& clock, Random& random) const;
    void completeFixedFields(const MainConfig& config, const Clock& clock, Random& random);
    void noteFileWriteFailure(const StorageError& error);
    void openStorageSettingsOnce(const StorageError& error);
    void tellOfKeptProgressOnce(KeptProgress kept, const StorageError& error);

    Hooks hooks;
    std::unique_ptr<StorageRecord> record;
    SaveFiles fileCopies;
    std::unique_ptr<NewSavedGame> savedGame;
    std::int32_t cachedNumLaunches = -1;
    /// The storage settings were opened for a failure, and no complete save has come since.
    bool storageSettingsOpened = false;
    bool fileWriteFailedSinceFlush = false;
    bool toldOfUnreadProgress = false;
    bool toldOfProgressFound = false;
};

} // namespace tally
