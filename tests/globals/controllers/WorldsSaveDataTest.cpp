/*
 * Checks the list of world records: how it grows, what an update changes and how it is stored. A
 * block is a header of six numbers, the last being the record count, followed by eight numbers per
 * world. Looking a world up can itself add a record, so even a question changes the list and what
 * is saved afterwards.
 */
#include "globals/controllers/WorldsSaveData.h"

#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(WorldsSaveData, AskingAboutAWorldAddsItsRecord) {
    WorldsSaveData worlds;
    EXPECT_FALSE(worlds.isWorldUnlockedInRecords(3));
    worlds.setWorldUnlockedInRecords(905);
    // The question about world 3 added a record first, so 905 is second. Unlocking it does not
    // make it visible.
    ASSERT_EQ(worlds.records().size(), 2U);
    EXPECT_EQ(worlds.records()[0].worldId, 3);
    EXPECT_TRUE(worlds.isWorldUnlockedInRecords(905));
    EXPECT_FALSE(worlds.records()[1].isVisible);
}

TEST(WorldsSaveData, UpdateKeepsTheBestPercentageAndOpensTheWorld) {
    WorldsSaveData worlds;
    // The record starts at index 6 with its id, then visible 0, best percentage 55 and unlocked 0.
    // The update with 40 must set both flags but keep 55.
    const SaveArray stored{0, 905, 0, 0, 0, 1, 905, 0, 55, 0, 0, 0, 0, 0};
    worlds.loadFromAr(stored, 0);
    worlds.updateWorldsRecord(905, 40);
    const WorldMetaDataRecord& record = worlds.records().at(0);
    EXPECT_EQ(record.maxDicoveryPercentage, 55);
    EXPECT_TRUE(record.isUnlocked);
    EXPECT_TRUE(record.isVisible);
    EXPECT_EQ(worlds.getLastPlayedWorldUID(), 905);
}

TEST(WorldsSaveData, RecordsComeBackInTheirOrder) {
    WorldsSaveData written;
    written.setCurrentlyPlayedWorldUID(12);
    written.updateWorldsRecord(12, 7.5);
    written.setWorldUnlockedInRecords(905);
    SaveArray ar;
    // Starts at index 2, so the end is 2 + 6 + 2 * 8 = 24, and the two skipped places are filled
    // with zeros.
    EXPECT_EQ(written.save2Ar(ar, 2), 2 + 6 + 16);
    EXPECT_EQ(ar, (SaveArray{0, 0, 0, 12, 0, 0, 0, 2, 12, 1, 7.5, 1, 0, 0, 0, 0, 905, 0, 0, 1, 0, 0, 0, 0}));

    WorldsSaveData read;
    // This record must be gone after loading, which replaces the list instead of adding to it.
    read.setWorldUnlockedInRecords(1);
    EXPECT_EQ(read.loadFromAr(ar, 2), 24);
    EXPECT_EQ(read.getLastPlayedWorldUID(), 12);
    ASSERT_EQ(read.records().size(), 2U);
    EXPECT_EQ(read.records()[0].worldId, 12);
    EXPECT_EQ(read.records()[0].maxDicoveryPercentage, 7.5);
    EXPECT_TRUE(read.records()[0].isVisible);
    EXPECT_EQ(read.records()[1].worldId, 905);
    EXPECT_FALSE(read.records()[1].isVisible);
    EXPECT_TRUE(read.records()[1].isUnlocked);
}

TEST(WorldsSaveData, OnlyAStoredOneIsTrueAndAHugeCountStopsAtTheEnd) {
    WorldsSaveData worlds;
    // The flags hold 2 and 0.5, and neither counts as true. Of the second record only the id 4 is
    // in the array; it is still read, and then reading stops. The returned end, 6 + 2 * 8 = 22,
    // lies beyond the array's 15 numbers.
    const SaveArray ar{0, 905, 0, 0, 0, 2147483647, 905, 2, 0, 0.5, 0, 0, 0, 0, 4};
    EXPECT_EQ(worlds.loadFromAr(ar, 0), 22);
    ASSERT_EQ(worlds.records().size(), 2U);
    EXPECT_FALSE(worlds.records()[0].isVisible);
    EXPECT_FALSE(worlds.records()[0].isUnlocked);
    EXPECT_EQ(worlds.records()[1].worldId, 4);
}

} // namespace
} // namespace tally
