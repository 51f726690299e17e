// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questOneEnglish() {
    return {
        {.n = 1, .mathexpr = "nine minus eight"},
    };
}

} // namespace tally::tasks
