// Sixteen ways to say three in Ukrainian, task by task beside the English list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questThreeUkrainian() {
    return {
        {.n = 3, .mathexpr = "п'ять мінус два"},
        {.n = 3, .mathexpr = "шість половин"},
        {.n = 3, .mathexpr = "квадратний корінь із дев'яти"},
        {.n = 3, .mathexpr = "дванадцять поділити на чотири"},
        {.n = 3, .mathexpr = "найменше непарне просте число"},
        {.n = 3, .mathexpr = "кубічний корінь із двадцяти семи"},
        {.n = 3, .mathexpr = "третина дев'яти"},
        {.n = 3, .mathexpr = "кількість дільників числа чотири"},
        {.n = 3,
         .mathexpr = "логарифм восьми за основою два",
         .expl = "TXID_MATH_EXPL_LOGBASE: TXID_MATH_SAMP_LOGBASE"},
        {.n = 3, .mathexpr = "друге просте число"},
        {.n = 3, .mathexpr = "тридцять відсотків від десяти"},
        {.n = 3, .mathexpr = "кількість цифр у числі сто"},
        {.n = 3, .mathexpr = "два в квадраті мінус один"},
        {.n = 3, .mathexpr = "десятковий логарифм тисячі"},
        {.n = 3, .mathexpr = "середнє арифметичне двох і чотирьох"},
        {.n = 3, .mathexpr = "шість поділити на факторіал двох"},
    };
}

} // namespace tally::tasks
