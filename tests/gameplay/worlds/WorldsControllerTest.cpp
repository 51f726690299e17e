/*
 * Checks how a catalogue that starts out with world 905 answers lookups by id, by remainder and by
 * skin code, where a miss is a null entry for a world and -1 for a skin.
 */
#include "gameplay/worlds/WorldsController.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(WorldsController, FindsItsWorldByIdByRemainderAndItsSkinByCode) {
    WorldsController catalogue;
    catalogue.worldData.push_back({.id = 12, .isLockedByDefault = true});
    ASSERT_NE(catalogue.getObOfId(905), nullptr);
    EXPECT_EQ(catalogue.getObOfId(905)->name, "TXID_WORLDNAME_NUMBERS");
    EXPECT_EQ(catalogue.getObOfId(904), nullptr);

    EXPECT_TRUE(catalogue.isWorldUnlockedFromStart(905));
    EXPECT_TRUE(catalogue.isWorldUnlockedFromStart(904)) << "a world the catalogue does not know is not locked";
    EXPECT_FALSE(catalogue.isWorldUnlockedFromStart(12));

    EXPECT_EQ(catalogue.getIdOfWorldSkin(0, "905_standard"), 0);
    EXPECT_EQ(catalogue.getIdOfWorldSkin(0, "905_night"), -1);
    EXPECT_EQ(catalogue.getIdOfWorldSkin(1, "905_standard"), -1) << "the first argument is a list position";
    EXPECT_EQ(catalogue.getIdOfWorldSkin(2, "905_standard"), -1);

    // Remainders keep the sign of the dividend, as a gift code's arithmetic gives them.
    const struct {
        std::int32_t value;
        std::int32_t modulus;
        std::int32_t found;
    } remainders[] = {{905, 1000, 905}, {1905, 1000, 905}, {5, 100, 905}, {12, 100, 12},
                      {-95, 100, -1},   {7, 100, -1},      {3, 0, -1}};
    // The value and the entry's id are both reduced by the modulus: 1905 and 905 both leave 905 by
    // 1000, and 5 finds 905 by 100. -95 stays -95, which neither id leaves, and a modulus of 0
    // finds no entry.
    for (const auto& remainder : remainders) {
        const auto* entry = catalogue.getObOfIdRemainder(remainder.value, remainder.modulus);
        EXPECT_EQ(entry != nullptr ? entry->id : -1, remainder.found)
            << remainder.value << " mod " << remainder.modulus;
    }
}

} // namespace
} // namespace tally
