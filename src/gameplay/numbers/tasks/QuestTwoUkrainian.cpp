// Twenty ways to say two in Ukrainian, task by task beside the English list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questTwoUkrainian() {
    return {
        {.n = 2, .mathexpr = "п'ять мінус три"},
        {.n = 2, .mathexpr = "чотири половини"},
        {.n = 2, .mathexpr = "квадратний корінь із чотирьох"},
        {.n = 2, .mathexpr = "десять поділити на п'ять"},
        {.n = 2, .mathexpr = "найменше просте число"},
        {.n = 2, .mathexpr = "половина чотирьох"},
        {.n = 2, .mathexpr = "один плюс один"},
        {.n = 2, .mathexpr = "двійковий логарифм чотирьох", .expl = "TXID_MATH_EXPL_LBIN: TXID_MATH_SAMP_LBIN"},
        {.n = 2, .mathexpr = "факторіал двох"},
        {.n = 2, .mathexpr = "двадцять відсотків від десяти"},
        {.n = 2, .mathexpr = "кількість дільників числа сім"},
        {.n = 2, .mathexpr = "кубічний корінь із восьми"},
        {.n = 2, .mathexpr = "перша цифра числа двадцять п'ять"},
        {.n = 2, .mathexpr = "три в квадраті мінус сім"},
        {.n = 2, .mathexpr = "найбільший спільний дільник шести й восьми"},
        {.n = 2, .mathexpr = "середнє арифметичне одного й трьох"},
        {.n = 2, .mathexpr = "логарифм ста за основою десять"},
        {.n = 2, .mathexpr = "єдине парне просте число"},
        {.n = 2, .mathexpr = "середнє геометричне одного й чотирьох"},
        {.n = 2, .mathexpr = "квадратний корінь із добутку восьми й однієї другої"},
    };
}

} // namespace tally::tasks
