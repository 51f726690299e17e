// Where the program finds its packaged data and where it keeps the player's files.
#pragma once

#include <filesystem>

namespace tally {

/// The two folders that the program reads and writes. Tests point both at folders of their own.
struct DataFolders {
    /// The installed program's folder, holding "data/" and "mods/"; read only.
    std::filesystem::path application;
    /// The player's own folder for saves and storage records; created on the first write.
    std::filesystem::path storage;

    /// The folders of the running program: the folder above the executable's, whatever the working
    /// directory, and the user's data folder.
    [[nodiscard]] static DataFolders ofThisProgram();

    /// The running executable's path, or empty when the system does not tell.
    [[nodiscard]] static std::filesystem::path executable();

    /// "$XDG_DATA_HOME/tallyword", else "~/.local/share/tallyword", else a folder in the temporary
    /// folder when the user has no home at all.
    [[nodiscard]] static std::filesystem::path userStorage();
};

} // namespace tally
