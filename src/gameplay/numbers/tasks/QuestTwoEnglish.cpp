// Twenty ways to say two in English, from easy to hard.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

std::vector<TaskRecord> questTwoEnglish() {
    return {
        {.n = 2, .mathexpr = "five minus three"},
        {.n = 2, .mathexpr = "four halves"},
        {.n = 2, .mathexpr = "the square root of four"},
        {.n = 2, .mathexpr = "ten divided by five"},
        {.n = 2, .mathexpr = "the smallest prime number"},
        {.n = 2, .mathexpr = "half of four"},
        {.n = 2, .mathexpr = "one plus one"},
        {.n = 2, .mathexpr = "the binary logarithm of four", .expl = "TXID_MATH_EXPL_LBIN: TXID_MATH_SAMP_LBIN"},
        {.n = 2, .mathexpr = "two factorial"},
        {.n = 2, .mathexpr = "forty percent of five"},
        {.n = 2, .mathexpr = "the number of divisors of seven"},
        {.n = 2, .mathexpr = "the cube root of eight"},
        {.n = 2, .mathexpr = "the first digit of twenty-five"},
        {.n = 2, .mathexpr = "three squared minus seven"},
        {.n = 2, .mathexpr = "the greatest common divisor of six and eight"},
        {.n = 2, .mathexpr = "the arithmetic mean of one and three"},
        {.n = 2, .mathexpr = "the logarithm of one hundred to base ten"},
        {.n = 2, .mathexpr = "the only even prime number"},
        {.n = 2, .mathexpr = "the geometric mean of one and four"},
        {.n = 2, .mathexpr = "the square root of the product of eight and one half"},
    };
}

} // namespace tally::tasks
