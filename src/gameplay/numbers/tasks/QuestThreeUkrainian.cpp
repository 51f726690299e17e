// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questThreeUkrainian() {
    return {
        {.n = 3, .mathexpr = "вісім мінус п'ять"},
    };
}

} // namespace tally::tasks
