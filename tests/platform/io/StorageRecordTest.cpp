/*
 * Tests StorageRecord, a set of named JSON values held in memory and written to a stored file on
 * flush. The tests change values, flush, then open a second record on the same name to see what
 * really reached the disk. They also damage the file by hand or make a write fail, to check that
 * the last good values can still be found. The log is shared with the records so that a test can
 * see a recovery being reported.
 */
#include "platform/io/StorageRecord.h"

#include "platform/io/DebugLog.h"
#include "platform/io/Json.h"
#include "platform/io/TemporaryFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tally {
namespace {

struct StorageRecordTest : ::testing::Test {
    TemporaryFolders temporary;
    // Built from the folders above, so it must come after them.
    Files files{temporary.folders};
    DebugLog log;

    // The slash could not appear in a stored file's name, so fileNameOf has to give something
    // without one.
    const std::string name = "G_32_P_PC/Saves";
    const std::string fileName = StorageRecord::fileNameOf(name);

    bool logMentions(std::string_view text) const {
        const auto lines = log.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(StorageRecordTest, ValuesSurviveReopeningOnlyOnceFlushed) {
    {
        StorageRecord record(files, name, log);
        EXPECT_TRUE(record.values().empty());
        record.set("playerNewUID", "PL_Itch_G_32_0000000000010_007");
        // JSON cannot hold NaN, so this element reads back as null below.
        record.set("additionalVals", nlohmann::json::array({1, 2.5, std::numeric_limits<double>::quiet_NaN()}));
        record.set("newsave1", {{"defaultLoadedWorldId", 904}});
        record.set("bad text", "\xFF");
        EXPECT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
        // Neither of these two changes is flushed, and the record's destruction does not write
        // them: on reopening, "unflushed" is absent and "bad text" is still there.
        record.set("unflushed", 1);
        record.remove("bad text");
    }
    const StorageRecord reopened(files, name, log);
    EXPECT_EQ(reopened.find("playerNewUID")->get<std::string>(), "PL_Itch_G_32_0000000000010_007");
    EXPECT_EQ(*reopened.find("additionalVals"), nlohmann::json::parse("[1, 2.5, null]"));
    EXPECT_EQ((*reopened.find("newsave1"))["defaultLoadedWorldId"], 904);
    EXPECT_EQ(reopened.find("bad text")->get<std::string>(), "\uFFFD");
    EXPECT_FALSE(reopened.contains("unflushed"));
    EXPECT_EQ(fileName.find('/'), std::string::npos);
}

TEST_F(StorageRecordTest, ADamagedRecordIsSetAsideAndItsPreviousVersionOpens) {
    {
        StorageRecord record(files, name, log);
        record.set("main", 10);
        ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
        // The second flush moves 10 into the previous version and leaves 11 in the main file.
        record.set("main", 11);
        ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
    }
    // Written past the record and Files, as a write cut off midway would leave it. The 11 is lost
    // with it, so the record opens with 10.
    TemporaryFolders::put(temporary.folders.storage / fileName, "{\"main\": 12, \"cut sh");

    StorageRecord record(files, name, log);
    EXPECT_EQ(*record.find("main"), 10);
    // The damaged bytes are kept unchanged under another name, so nothing is thrown away.
    EXPECT_EQ(files.readStored(StorageRecord::setAsideFileNameOf(name)).bytes, "{\"main\": 12, \"cut sh");
    EXPECT_TRUE(logMentions("damaged"));
    EXPECT_TRUE(logMentions("previous version"));

    // The damaged file is not taken for a good previous version by the next flushes.
    record.set("main", 13);
    ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
    // The temporary record lives to the end of the statement, which keeps the found value valid
    // for the comparison.
    EXPECT_EQ(*StorageRecord(files, name, log).find("main"), 13);
    // Had the flush kept the damaged text as the previous version, this would not parse. The good
    // 10 stays in place behind the new 13.
    EXPECT_EQ(parseJson(files.readStored(StorageRecord::previousFileNameOf(name)).bytes).value()["main"], 10);
}

TEST_F(StorageRecordTest, ARecordThatIsNotAnObjectWithNoPreviousVersionOpensEmpty) {
    // Valid JSON, but an array has no named values, so it counts as unusable too.
    TemporaryFolders::put(temporary.folders.storage / fileName, "[1, 2]");
    const StorageRecord record(files, name, log);
    EXPECT_TRUE(record.values().is_object());
    EXPECT_TRUE(record.values().empty());
}

TEST_F(StorageRecordTest, AFailedFlushKeepsTheFileAndTheValuesForTheNextOne) {
    StorageRecord record(files, name, log);
    record.set("lang", "uk");
    ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
    record.set("lang", "en");
    // The fault lasts for one write, so the later flush goes through.
    files.failNextWriteAt(Files::WriteStep::write);

    const auto failed = record.flush();
    EXPECT_EQ(failed.status, StorageRecord::FlushStatus::failed);
    EXPECT_FALSE(failed.error.message.empty());
    // A second record reads the file and not the first one's memory, so it still sees the old
    // value.
    EXPECT_EQ(*StorageRecord(files, name, log).find("lang"), "uk");

    // Nothing is set again in between: after a failure the record must still know that it has
    // values to write.
    ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
    EXPECT_EQ(*StorageRecord(files, name, log).find("lang"), "en");
}

} // namespace
} // namespace tally
