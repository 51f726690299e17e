// The tasks of one built-in list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> mainEnglish() {
    return {
        {.n = 1, .mathexpr = "1", .hint = "TXID_MATHHINT_FIR"},
    };
}

} // namespace tally::tasks
