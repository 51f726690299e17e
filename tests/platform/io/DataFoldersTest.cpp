/*
 * Checks where DataFolders places the application folder and the user's storage folder. Both tests
 * change state that belongs to the whole process, the working directory in one and environment
 * variables in the other, so they put it back for the tests that run after them. The variables go
 * through a scope guard, which restores them even when an expectation fails.
 */
#include "platform/io/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tally {
namespace {

/// Sets or clears an environment variable for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the buffer getenv points to may change or go away with
            // the setenv below.
            previous = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // The optional tells a variable that was unset from one that was set to an empty string, so
    // both come back as they were.
    ~ScopedVariable() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the literals used here do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolders, TheApplicationFolderIsAboveTheBinaryWhateverTheWorkingDirectory) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const DataFolders folders = DataFolders::ofThisProgram();
    std::filesystem::current_path(before);

    EXPECT_EQ(DataFolders::executable().filename(), "tallyword-tests");
    EXPECT_EQ(folders.application, DataFolders::executable().parent_path().parent_path());
}

TEST(DataFolders, StorageFollowsTheUsersDataHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::filesystem::path expected;
    };
    for (const auto& [dataHome, home, expected] : {
             // An unset, empty or relative data home gives the same folder under HOME; only the
             // absolute one is followed.
             Case{"/data/home", "/home/player", "/data/home/tallyword"},
             Case{nullptr, "/home/player", "/home/player/.local/share/tallyword"},
             Case{"", "/home/player", "/home/player/.local/share/tallyword"},
             Case{"relative/data", "/home/player", "/home/player/.local/share/tallyword"},
         }) {
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const ScopedVariable homeVariable("HOME", home);
        EXPECT_EQ(DataFolders::userStorage(), expected) << (dataHome ? dataHome : "unset");
    }
    const ScopedVariable noDataHome("XDG_DATA_HOME", nullptr);
    const ScopedVariable noHome("HOME", nullptr);
    // With neither variable to go by, the answer must still not depend on the working directory.
    EXPECT_TRUE(DataFolders::userStorage().is_absolute());
}

} // namespace
} // namespace tally
