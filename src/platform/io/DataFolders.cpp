// Finding the program's folders on a desktop system.
#include "platform/io/DataFolders.h"

#include <cstdlib>
#include <system_error>

namespace tally {

namespace {

constexpr const char* folderName = "tallyword";

std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    // The XDG rules ignore relative paths, which would depend on the working directory.
    const std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

} // namespace

std::filesystem::path DataFolders::executable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : path;
}

std::filesystem::path DataFolders::userStorage() {
    if (const auto dataHome = absoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / folderName;
    }
    if (const auto home = absoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / folderName;
    }
    std::error_code error;
    return std::filesystem::temp_directory_path(error) / folderName;
}

DataFolders DataFolders::ofThisProgram() {
    const auto binary = executable();
    // Without the executable's path the working directory is the last guess.
    auto application =
        binary.empty() ? std::filesystem::current_path().parent_path() : binary.parent_path().parent_path();
    return DataFolders{.application = std::move(application), .storage = userStorage()};
}

} // namespace tally
