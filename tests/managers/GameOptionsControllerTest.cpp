/*
 * Checks that option values read back with a fallback, load from a saved list and can be set.
 */
#include "managers/GameOptionsController.h"

#include "saves/SaveArray.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(GameOptionsController, FillsValuesUpToAnOptionAndFallsBackToTheDefault) {
    GameOptionsController options;
    options.setOptionValue("unknown", 9);
    EXPECT_EQ(options.getOptionValue("unknown", 4), 4);

    const SaveArray emptyList{0, 0, 0, 0, 0};
    // Reading starts at index 0 and returns 5, the list's length; its zeros leave gameSpeed at the
    // fallback 3.
    EXPECT_EQ(options.loadFromAr(emptyList, 0), 5);
    EXPECT_EQ(options.getOptionValue("gameSpeed", 3), 3);
    options.setOptionValue("gameSpeed", 2);
    EXPECT_EQ(options.getOptionValue("gameSpeed"), 2);
}

} // namespace
} // namespace tally
