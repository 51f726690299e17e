// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> mainUkrainian() {
    return {
        {.n = 1, .mathexpr = "один", .hint = "TXID_MATHHINT_FIR"},
    };
}

} // namespace tally::tasks
