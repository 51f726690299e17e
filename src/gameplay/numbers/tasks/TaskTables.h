// The tables of the built-in task lists, one function per list, kept apart from the code that uses them.
#pragma once

#include "gameplay/numbers/TaskLists.h"

#include <vector>

namespace tally::tasks {

[[nodiscard]] std::vector<TaskRecord> mainEnglish();
[[nodiscard]] std::vector<TaskRecord> questOneEnglish();
[[nodiscard]] std::vector<TaskRecord> questTwoEnglish();
[[nodiscard]] std::vector<TaskRecord> questThreeEnglish();
[[nodiscard]] std::vector<TaskRecord> bonusEnglish();
[[nodiscard]] std::vector<TaskRecord> mainUkrainian();
[[nodiscard]] std::vector<TaskRecord> questOneUkrainian();
[[nodiscard]] std::vector<TaskRecord> questTwoUkrainian();
[[nodiscard]] std::vector<TaskRecord> questThreeUkrainian();
[[nodiscard]] std::vector<TaskRecord> bonusUkrainian();

} // namespace tally::tasks
