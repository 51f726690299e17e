// Assembles the built-in task lists under their list keys, in catalogue order.
#include "gameplay/numbers/TaskLists.h"

#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally {

// Collects the task tables into one vector on the first call and returns the same vector from then
// on, so references into it stay valid. A key is the sequence code, an underscore and the
// language, the form in which NumbersWorld looks lists up.
const std::vector<TaskList>& builtInTaskLists() {
    static const std::vector<TaskList> lists{
        {"main_en", tasks::mainEnglish()},
        {"quest_1_en", tasks::questOneEnglish()},
        {"quest_2_en", tasks::questTwoEnglish()},
        {"quest_3_en", tasks::questThreeEnglish()},
        {"bonus_en", tasks::bonusEnglish()},
        {"main_uk", tasks::mainUkrainian()},
        {"quest_1_uk", tasks::questOneUkrainian()},
        {"quest_2_uk", tasks::questTwoUkrainian()},
        {"quest_3_uk", tasks::questThreeUkrainian()},
        {"bonus_uk", tasks::bonusUkrainian()},
    };
    return lists;
}

} // namespace tally
