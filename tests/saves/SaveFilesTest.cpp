/*
 * Checks the naming, choosing, writing and reading of save files against a real temporary folder.
 * Failures do not throw: a read returns no array, and a callback collects each error so that a
 * test can count them. Damaged files are put in the folder directly, while failed writes are
 * provoked through the file layer at a chosen step.
 */
#include "saves/SaveFiles.h"

#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace tally {
namespace {

struct SaveFilesTest : ::testing::Test {
    TemporaryFolders temporary;
    Files files{temporary.folders};
    std::vector<StorageError> errors;
    // The callback holds the fixture's address, which stays valid because the fixture outlives its
    // own member.
    SaveFiles saves{files, {.gameId = 32, .platformGroup = "Mobile", .reportError = [this](const StorageError& error) {
                                errors.push_back(error);
                            }}};

    // Bypasses SaveFiles, so a test can store bytes that saveAr2File() would not write.
    void put(std::string_view name, std::string_view bytes) const {
        TemporaryFolders::put(temporary.folders.storage / name, bytes);
    }
};

TEST_F(SaveFilesTest, NamesTheFilesAfterGameWorldSlotAndGroup) {
    EXPECT_EQ(saves.globalSavePath(), "globalFile_G_32_P_Mobile.sav");
    EXPECT_EQ(saves.getSavePath4World(905), "worldSave_G_32_W_905_P_Mobile.sav");
    EXPECT_EQ(saves.getBkpSavePath4World(905, 0), "worldBackup_G_32_W_905_S_0_P_Mobile.sav");
    EXPECT_EQ(saves.getBkpSavePath4World(905, 4), "worldBackup_G_32_W_905_S_4_P_Mobile.sav");
}

TEST_F(SaveFilesTest, TakesTheLongerFileCopyOrTheOneWithMoreNonZeroValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SaveArray sixty(std::vector<double>(60, 1.0));
    struct Case {
        const char* name;
        SaveArray stored;
        std::optional<SaveArray> file;
        bool fileWins;
    };
    // The file wins if it is longer or has more non-zero values, and the stored copy wins a tie.
    // Length alone is enough: 61 zeros beat sixty ones. In the first pair with a file, two
    // non-zero values beat one at equal length.
    const Case cases[] = {
        {"no file", {1}, std::nullopt, false},
        {"more non-zero values", {8, 0, 0}, SaveArray{8, 0, 1}, true},
        {"a tie", {8, 1, 0}, SaveArray{0, 1, 8}, false},
        {"a lost record", SaveArray(std::vector<double>(43, 0.0)), sixty, true},
        {"longer but all zeros", sixty, SaveArray(std::vector<double>(61, 0.0)), true},
        {"shorter", sixty, SaveArray{5, 5}, false},
        {"NaN counts as non-zero", {0, 1}, SaveArray{nan, nan}, true},
        {"-0 counts as zero", {0, 1}, SaveArray{-0.0, 2}, false},
    };
    for (const Case& c : cases) {
        const SaveArray best = SaveFiles::getBestArOf2(c.stored, c.file);
        EXPECT_EQ(best.values().size(), (c.fileWins ? *c.file : c.stored).values().size()) << c.name;
        // Compares bits because NaN is unequal to itself, while -0.0 equals 0. In the last case
        // only the sign bit of the first value shows which copy was returned.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(best.at(0)),
                  std::bit_cast<std::uint64_t>((c.fileWins ? *c.file : c.stored).at(0)))
            << c.name;
    }
}

TEST_F(SaveFilesTest, AnArrayComesBackFromItsFileBitForBit) {
    const SaveArray ar{1, 2, -0.0, std::numeric_limits<double>::infinity(), std::nan("")};
    saves.saveAr2File(ar, "worldSave_G_32_W_905_P_Mobile.sav");
    const auto read = saves.loadArFromFile("worldSave_G_32_W_905_P_Mobile.sav");
    ASSERT_TRUE(read);
    // Must come before the element checks: at(4) would also be NaN if the array had come back too
    // short.
    ASSERT_EQ(read->size(), 5);
    EXPECT_EQ(read->at(1), 2);
    // -0.0 == 0 holds, so only the sign bit proves that the value was kept.
    EXPECT_TRUE(std::signbit(read->at(2)));
    EXPECT_TRUE(std::isinf(read->at(3)));
    EXPECT_TRUE(std::isnan(read->at(4)));
    // Five doubles take 40 bytes, so the file holds 8 bytes besides the values.
    EXPECT_EQ(saves.getFileProperties("worldSave_G_32_W_905_P_Mobile.sav").size, 48U);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFilesTest, AMissingFileIsSilentAndADamagedOneIsReported) {
    EXPECT_FALSE(saves.loadArFromFile("absent.sav"));
    EXPECT_TRUE(errors.empty());

    // The length is given because the bytes include zeros, at which a plain C string would end.
    const std::string one(reinterpret_cast<const char*>("\x3F\xF0\0\0\0\0\0\0"), 8);
    const std::string three(reinterpret_cast<const char*>("\x40\x08\0\0\0\0\0\0"), 8);
    const std::string billions(reinterpret_cast<const char*>("\x41\xDD\xCD\x65\0\0\0\0"), 8);
    const std::pair<const char*, std::string> damaged[] = {
        {"empty.sav", ""},
        {"cut.sav", three + one + one},
        {"huge.sav", billions + one},
        {"short.sav", "\x40\x08"},
    };
    for (const auto& [name, bytes] : damaged) {
        put(name, bytes);
        // Cleared for each file so that the count below belongs to this one alone.
        errors.clear();
        EXPECT_FALSE(saves.loadArFromFile(name)) << name;
        // Stops here if nothing was reported, since errors[0] would then not exist.
        ASSERT_EQ(errors.size(), 1U) << name;
        EXPECT_EQ(errors[0].errorType, "ERROR_IN_LOADARFROMFILE");
        EXPECT_EQ(errors[0].path, name);
    }
}

TEST_F(SaveFilesTest, AFailedWriteIsReportedAndLeavesThePreviousFileWhole) {
    const std::string name = saves.globalSavePath();
    saves.saveAr2File(SaveArray{1, 2, 3}, name);
    // Whichever step fails, the old array must still load in full. The new one differs in both
    // length and content, so even a partial replacement would show.
    for (const auto step :
         {Files::WriteStep::open, Files::WriteStep::write, Files::WriteStep::sync, Files::WriteStep::rename}) {
        errors.clear();
        files.failNextWriteAt(step);
        saves.saveAr2File(SaveArray{9}, name);
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].errorType, "ERROR_IN_SAVEAR2FILE");
        EXPECT_EQ(errors[0].path, name);
        EXPECT_EQ(saves.loadArFromFile(name), (SaveArray{1, 2, 3}));
    }
}

} // namespace
} // namespace tally
