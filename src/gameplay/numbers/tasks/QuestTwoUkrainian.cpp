// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questTwoUkrainian() {
    return {
        {.n = 2, .mathexpr = "сім мінус п'ять"},
    };
}

} // namespace tally::tasks
