// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questThreeEnglish() {
    return {
        {.n = 3, .mathexpr = "eight minus five"},
    };
}

} // namespace tally::tasks
