// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questTwoEnglish() {
    return {
        {.n = 2, .mathexpr = "seven minus five"},
    };
}

} // namespace tally::tasks
