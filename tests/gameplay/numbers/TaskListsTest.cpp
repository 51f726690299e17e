// Checks the built-in task lists: their keys, their order and that none is empty.
#include "gameplay/numbers/TaskLists.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(TaskLists, ComeInCatalogueOrderAndNoneIsEmpty) {
    const std::vector<std::string> expected{"main_en", "quest_1_en", "quest_2_en", "quest_3_en", "bonus_en",
                                            "main_uk", "quest_1_uk", "quest_2_uk", "quest_3_uk", "bonus_uk"};
    std::vector<std::string> keys;
    for (const auto& list : builtInTaskLists()) {
        keys.push_back(list.key);
        EXPECT_FALSE(list.tasks.empty()) << list.key;
    }
    EXPECT_EQ(keys, expected);
}

} // namespace
} // namespace tally
