// Twenty ways to say two in Ukrainian, task by task beside the English list.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

// Returns twenty tasks for the number 2, paired by position with the English ones. The expl of the
// logarithm uses the same text ids as its English pair, so the explanation is not written out in
// either list.
std::vector<TaskRecord> questTwoUkrainian() {
    // A pair may be worded differently as long as it still comes to n: the eighth task counts the
    // permutations of two objects, 2! = 2, where the English one speaks of ways to order them.
    // Others to check by hand are the subsets of a one-element set, 2^1 = 2, and the geometric
    // mean of 1 and 4, the root of 4.
    return {
        {.n = 2, .mathexpr = "один плюс один"},
        {.n = 2, .mathexpr = "кількість кінців відрізка"},
        {.n = 2, .mathexpr = "найменше просте число"},
        {.n = 2, .mathexpr = "кількість половин в одиниці"},
        {.n = 2, .mathexpr = "квадратний корінь із чотирьох"},
        {.n = 2, .mathexpr = "кількість діагоналей квадрата"},
        {.n = 2, .mathexpr = "відношення діаметра до радіуса"},
        {.n = 2, .mathexpr = "кількість перестановок двох предметів"},
        {.n = 2, .mathexpr = "єдине парне просте число"},
        {.n = 2, .mathexpr = "різниця двох послідовних непарних чисел"},
        {.n = 2, .mathexpr = "кількість прямих кутів у розгорнутому куті"},
        {.n = 2, .mathexpr = "двійковий логарифм чотирьох", .expl = "TXID_MATH_EXPL_LBIN: TXID_MATH_SAMP_LBIN"},
        {.n = 2, .mathexpr = "степінь квадратного рівняння"},
        {.n = 2, .mathexpr = "найбільший спільний дільник шести й восьми"},
        {.n = 2, .mathexpr = "кількість квадратних коренів із чотирьох"},
        {.n = 2, .mathexpr = "середнє геометричне одного й чотирьох"},
        {.n = 2, .mathexpr = "кількість цифр у двійковому записі числа три"},
        {.n = 2, .mathexpr = "кількість дотичних до кола з точки поза ним"},
        {.n = 2, .mathexpr = "кількість підмножин множини з одного елемента"},
        {.n = 2, .mathexpr = "квадратний корінь із добутку восьми й однієї другої"},
    };
}

} // namespace tally::tasks
