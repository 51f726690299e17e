// A fresh application folder and storage folder for one test, removed afterwards.
#pragma once

#include "platform/io/DataFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tally {

class TemporaryFolders {
public:
    TemporaryFolders() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / (std::string("tallyword-") + test->test_suite_name() + "-" +
                                                         test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "application");
        folders = DataFolders{.application = root / "application", .storage = root / "storage"};
    }
    ~TemporaryFolders() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TemporaryFolders(const TemporaryFolders&) = delete;
    TemporaryFolders& operator=(const TemporaryFolders&) = delete;

    /// Puts a file at a path relative to the folder, creating the folders on the way.
    static void put(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::filesystem::path root;
    DataFolders folders;
};

} // namespace tally
