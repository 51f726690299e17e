// Sixteen ways to say three in English, from easy to hard.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questThreeEnglish() {
    return {
        {.n = 3, .mathexpr = "five minus two"},
        {.n = 3, .mathexpr = "six halves"},
        {.n = 3, .mathexpr = "the square root of nine"},
        {.n = 3, .mathexpr = "twelve divided by four"},
        {.n = 3, .mathexpr = "the smallest odd prime"},
        {.n = 3, .mathexpr = "the cube root of twenty-seven"},
        {.n = 3, .mathexpr = "a third of nine"},
        {.n = 3, .mathexpr = "the number of divisors of four"},
        {.n = 3,
         .mathexpr = "the logarithm of eight to base two",
         .expl = "TXID_MATH_EXPL_LOGBASE: TXID_MATH_SAMP_LOGBASE"},
        {.n = 3, .mathexpr = "the second prime number"},
        {.n = 3, .mathexpr = "thirty percent of ten"},
        {.n = 3, .mathexpr = "the number of digits in one hundred"},
        {.n = 3, .mathexpr = "two squared minus one"},
        {.n = 3, .mathexpr = "the decimal logarithm of one thousand"},
        {.n = 3, .mathexpr = "the arithmetic mean of two and four"},
        {.n = 3, .mathexpr = "three factorial divided by two"},
    };
}

} // namespace tally::tasks
