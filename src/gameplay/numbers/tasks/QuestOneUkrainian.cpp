// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questOneUkrainian() {
    return {
        {.n = 1, .mathexpr = "дев'ять мінус вісім"},
    };
}

} // namespace tally::tasks
