// The hidden bonus lists, which belong to no sequence and so are never shown.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> bonusEnglish() {
    return {{.n = 3, .mathexpr = "3", .mathvar = 3}};
}

std::vector<TaskRecord> bonusUkrainian() {
    return {{.n = 3, .phrase = "три"}};
}

} // namespace tally::tasks
