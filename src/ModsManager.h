// Finds the mods that lie beside the program and keeps the player's choice among them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class EventLoop;
class Files;

/// What one mod's "info.json" says of it, with the folder that it came from.
struct ModRecord {
    std::string folder;
    std::string modname;
    std::string author;
    std::string description;
    std::string version;
};

class ModsManager {
public:
    /// The folder name that stands for "no mod", as stored in "lastPlayedMod".
    static constexpr std::string_view noMod = "none";

    /// Reads through the files and reports unreadable records to the log; the listing runs in later turns of the loop.
    ModsManager(Files& files, EventLoop& loop, std::function<void(std::string_view)> log);

    /// Lists "mods/" in the application folder, reading one "info.json" per turn.
    void listAllMods();

    /// None when no mod is selected.
    [[nodiscard]] const ModRecord* selectedMod() const;
    [[nodiscard]] std::string getSelectedModFolder() const;
    [[nodiscard]] std::string getSelectedModName() const;
    [[nodiscard]] std::string getSelectedModDescription() const;
    [[nodiscard]] std::string getSelectedModAuthor() const;

    void setNextSelectedModId();
    void setPrevSelectedModId();
    /// Selects the first mod of that folder, or no mod when none has it.
    void setPreviousSelectedMod(std::string_view folder);
    /// Called once the listing has ended.
    void defineCurrentModFromPreviouslyPlayed();

    [[nodiscard]] const std::vector<ModRecord>& mods() const { return modsObs; }
    [[nodiscard]] int selectedModId() const { return selected; }
    [[nodiscard]] bool hasCompletedModListing() const { return listingDone; }

private:
    void readNextFolder();
    void endListing();

    Files& files;
    EventLoop& loop;
    std::function<void(std::string_view)> log;
    std::vector<ModRecord> modsObs;
    int selected = -1;
    bool listingDone = false;
    std::vector<std::string> foldersToRead;
    std::size_t nextFolder = 0;
    // The restore asked for at start-up; a listing that ends later applies it then, unless the player
    // has chosen meanwhile.
    std::string previousFolder;
    bool restorePending = false;
    // Posted reads hold this weakly, so that a listing outlived by its manager does nothing.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace tally
