// Twenty ways to say two in English, from easy to hard: what is special about two in arithmetic, geometry,
// counting and words.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

// Builds a fresh list of twenty tasks on each call, with 2 as the number of every one. Just the
// binary logarithm carries an expl, made of two text ids joined by a colon.
std::vector<TaskRecord> questTwoEnglish() {
    // Each expression has to come to n, also where the wording is close: the square root of four
    // is the value 2, while the number of square roots of four counts 2 and -2. Three in binary is
    // 11, so two digits; the last task is the root of 8 * 1/2 = 4. Field names must stay in the
    // order in which TaskRecord declares them, or the initializers do not compile.
    return {
        {.n = 2, .mathexpr = "one plus one"},
        {.n = 2, .mathexpr = "the number of ends of a segment"},
        {.n = 2, .mathexpr = "the smallest prime number"},
        {.n = 2, .mathexpr = "the number of halves in one"},
        {.n = 2, .mathexpr = "the square root of four"},
        {.n = 2, .mathexpr = "the number of diagonals of a square"},
        {.n = 2, .mathexpr = "the ratio of the diameter to the radius"},
        {.n = 2, .mathexpr = "the number of ways to order two things"},
        {.n = 2, .mathexpr = "the only even prime number"},
        {.n = 2, .mathexpr = "the difference between two consecutive odd numbers"},
        {.n = 2, .mathexpr = "the number of right angles in a straight angle"},
        {.n = 2, .mathexpr = "the binary logarithm of four", .expl = "TXID_MATH_EXPL_LBIN: TXID_MATH_SAMP_LBIN"},
        {.n = 2, .mathexpr = "the degree of a quadratic equation"},
        {.n = 2, .mathexpr = "the greatest common divisor of six and eight"},
        {.n = 2, .mathexpr = "the number of square roots of four"},
        {.n = 2, .mathexpr = "the geometric mean of one and four"},
        {.n = 2, .mathexpr = "the number of digits of three in binary"},
        {.n = 2, .mathexpr = "the number of tangents to a circle from an outside point"},
        {.n = 2, .mathexpr = "the number of subsets of a set with one element"},
        {.n = 2, .mathexpr = "the square root of the product of eight and one half"},
    };
}

} // namespace tally::tasks
