/*
 * Exercises Files against real folders on disk: reading packaged data, replacing stored files, and
 * behaviour when a write is made to fail. The fixture gives a test its own folders, so the stored
 * names can repeat between tests. Faults are injected through Files itself, at a named step of the
 * write, and the tests then read the files back to see which content survived. Much of the
 * checking is about telling a missing file from a failed read, and about old content staying whole
 * until new content takes its place.
 */
#include "platform/io/Files.h"

#include "platform/io/TemporaryFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace tally {
namespace {

struct FilesTest : ::testing::Test {
    // Declared before files, which is built from its folders; it is also destroyed after files,
    // and removes the folders then.
    TemporaryFolders temporary;
    Files files{temporary.folders};
};

TEST_F(FilesTest, ReadsAndListsPackagedDataButNothingOutsideIt) {
    TemporaryFolders::put(temporary.folders.application / "data/translations/en.json", "{}");
    TemporaryFolders::put(temporary.folders.application / "data/translations/uk.json", "[]");
    std::filesystem::create_directories(temporary.folders.application / "data/translations/old");
    // This sits one level above the application folder, so two of the outside paths below name a
    // file that exists. Their refusal therefore comes from the path and not from a missing file.
    TemporaryFolders::put(temporary.root / "secret.txt", "private");

    EXPECT_EQ(files.readData("data/translations/uk.json").bytes, "[]");
    const auto entries = files.listData("data/translations/");
    ASSERT_EQ(entries.size(), 3U);
    // The listing comes sorted by name with folders mixed in: en.json, old, uk.json. That puts the
    // folder at index 1.
    EXPECT_EQ(entries[0].name, "en.json");
    EXPECT_TRUE(entries[1].isFolder);
    EXPECT_TRUE(files.dataExists("data/translations"));
    // A path inside the folder with no file is missing, while the paths outside it below are
    // failed; callers can tell the two apart.
    EXPECT_EQ(files.readData("data/none.json").status, ReadResult::Status::missing);
    EXPECT_TRUE(files.listData("mods").empty());

    for (const char* outside : {"../secret.txt", "data/../../secret.txt", "/etc/passwd", ""}) {
        EXPECT_EQ(files.readData(outside).status, ReadResult::Status::failed) << outside;
        EXPECT_FALSE(files.dataExists(outside)) << outside;
    }
}

TEST_F(FilesTest, StoredFilesAreReplacedWholeAndReportTheirProperties) {
    EXPECT_FALSE(files.storedProperties("save.sav").exists);
    // The length is given because the content begins with a zero byte, where a plain C string
    // would end.
    ASSERT_TRUE(files.writeStored("save.sav", std::string("\0\1\2", 3)).ok());
    ASSERT_TRUE(files.writeStored("save.sav", "longer content").ok());
    // Shorter than the content before it, so bytes left over from "longer content" would show in
    // both the text and the size of 5.
    ASSERT_TRUE(files.writeStored("save.sav", "short").ok());

    EXPECT_EQ(files.readStored("save.sav").bytes, "short");
    const auto properties = files.storedProperties("save.sav");
    EXPECT_TRUE(properties.exists);
    EXPECT_EQ(properties.size, 5U);
    // The date is in milliseconds since 1970; 1.5e12 falls in 2017, so a value in seconds would
    // fail here.
    EXPECT_GT(properties.modificationDate, 1.5e12);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temporary.folders.storage), {}), 1)
        << "nothing is left beside the file";

    // Stored names are single file names: a separator, a parent folder or an empty name is refused
    // for writing and for reading alike.
    for (const char* refused : {"../escape.sav", "a/b.sav", "..", ""}) {
        EXPECT_FALSE(files.writeStored(refused, "x").ok()) << refused;
        EXPECT_EQ(files.readStored(refused).status, ReadResult::Status::failed) << refused;
    }
    // This is where "../escape.sav" would land if it were resolved from the storage folder.
    EXPECT_FALSE(std::filesystem::exists(temporary.root / "escape.sav"));
    // The first write created the storage folder, and only its owner may enter it.
    EXPECT_EQ(std::filesystem::status(temporary.folders.storage).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldContentAndSaysSo) {
    using Step = Files::WriteStep;
    for (const Step step : {Step::createFolder, Step::open, Step::write, Step::sync, Step::close, Step::keepPrevious,
                            Step::rename, Step::syncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The first write resets the content left by the last round. The second also fills
        // global.previous, so the failing write meets both an existing file and an existing
        // previous version.
        ASSERT_TRUE(files.writeStored("global.sav", "old content").ok());
        ASSERT_TRUE(files.writeStored("global.sav", "old content", "global.previous").ok());

        files.failNextWriteAt(step);
        const IoResult result = files.writeStored("global.sav", "new content", "global.previous");
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error().code, 0);
        EXPECT_FALSE(result.error().message.empty());

        const std::string now = files.readStored("global.sav").bytes;
        // Syncing the folder comes after the rename, so at this step the new content is already in
        // place although the write reports failure.
        if (step == Step::syncFolder) {
            EXPECT_EQ(now, "new content") << "renamed already; only its durability is in doubt";
        } else {
            EXPECT_EQ(now, "old content");
        }
        // The new bytes go to this side file first; a failed write has to remove it, whichever
        // step broke.
        EXPECT_FALSE(files.storedExists("global.sav.writing"));
        ASSERT_TRUE(files.writeStored("global.sav", "next").ok()) << "a fault lasts one write";
    }
}

TEST_F(FilesTest, AStopCountsTheWritesBeforeItAndRefusesEveryWriteAfter) {
    ASSERT_TRUE(files.writeStored("a.sav", "old a").ok());
    ASSERT_TRUE(files.writeStored("b.sav", "old b").ok());
    // The 1 is the number of writes let through first: "new a" succeeds, then "new b" stops at its
    // rename. Its bytes are already in b.sav.writing by then, and b.sav still holds the old ones.
    files.injectWriteFault(Files::WriteStep::rename, 1, Files::FaultKind::stop);
    EXPECT_TRUE(files.writeStored("a.sav", "new a").ok());
    EXPECT_TRUE(files.faultPending());
    EXPECT_FALSE(files.writeStored("b.sav", "new b").ok());
    // A stop is used up once it strikes, but its effect stays: stopped() remains true and the next
    // write is refused as well.
    EXPECT_FALSE(files.faultPending());
    EXPECT_TRUE(files.stopped());
    EXPECT_FALSE(files.writeStored("a.sav", "newer a").ok());

    EXPECT_EQ(files.readStored("a.sav").bytes, "new a");
    EXPECT_EQ(files.readStored("b.sav").bytes, "old b");
    EXPECT_EQ(files.readStored("b.sav.writing").bytes, "new b") << "a stop does not tidy up";
}

TEST_F(FilesTest, KeepsThePreviousContentUnderAnotherName) {
    ASSERT_TRUE(files.writeStored("record", "first", "record.previous").ok());
    EXPECT_FALSE(files.storedExists("record.previous")) << "there was nothing to keep";
    ASSERT_TRUE(files.writeStored("record", "second", "record.previous").ok());
    // The previous name holds one version back only: after first, second, third it has "second",
    // and "first" is gone.
    ASSERT_TRUE(files.writeStored("record", "third", "record.previous").ok());
    EXPECT_EQ(files.readStored("record").bytes, "third");
    EXPECT_EQ(files.readStored("record.previous").bytes, "second");
}

TEST_F(FilesTest, AnUnreadableFileIsAFailureNotAMissingFile) {
    // Root reads files whatever their permission bits say, so the failure below could not be
    // produced.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    ASSERT_TRUE(files.writeStored("locked.sav", "x").ok());
    // Removing a file needs rights on its folder and not on the file, so the fixture can still
    // clean up afterwards.
    std::filesystem::permissions(temporary.folders.storage / "locked.sav", std::filesystem::perms::none);
    const ReadResult read = files.readStored("locked.sav");
    EXPECT_EQ(read.status, ReadResult::Status::failed);
    EXPECT_EQ(read.error.code, EACCES);
}

} // namespace
} // namespace tally
