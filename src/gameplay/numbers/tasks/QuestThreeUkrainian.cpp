// Sixteen ways to say three in Ukrainian, task by task beside the English list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

// Returns sixteen tasks for the number 3, in the same order as the English ones, so a task added
// or moved in one list needs the same change in the other to keep the pairs.
std::vector<TaskRecord> questThreeUkrainian() {
    // The eleventh task reaches 3 by another road than its English pair: 6 / 2! here, 3! / 2
    // there. Commas are left out, as punctuation has no token, and the apostrophe is the plain
    // one, since the typographic one would be dropped.
    return {
        {.n = 3, .mathexpr = "кількість сторін трикутника"},
        {.n = 3, .mathexpr = "найменше непарне просте число"},
        {.n = 3, .mathexpr = "один плюс один плюс один"},
        {.n = 3, .mathexpr = "кількість вимірів простору"},
        {.n = 3, .mathexpr = "квадратний корінь із дев'яти"},
        {.n = 3, .mathexpr = "кількість третин в одиниці"},
        {.n = 3, .mathexpr = "півтора помножити на два"},
        {.n = 3, .mathexpr = "друге трикутне число"},
        {.n = 3, .mathexpr = "найменша кількість сторін багатокутника"},
        {.n = 3, .mathexpr = "кількість простих чисел менших за шість"},
        {.n = 3, .mathexpr = "шість поділити на факторіал двох"},
        {.n = 3,
         .mathexpr = "логарифм восьми за основою два",
         .expl = "TXID_MATH_EXPL_LOGBASE: TXID_MATH_SAMP_LOGBASE"},
        {.n = 3, .mathexpr = "десятковий логарифм тисячі"},
        {.n = 3, .mathexpr = "ціла частина числа пі"},
        {.n = 3, .mathexpr = "кількість ребер що сходяться у вершині куба"},
        {.n = 3, .mathexpr = "кількість способів вибрати два предмети з трьох"},
    };
}

} // namespace tally::tasks
