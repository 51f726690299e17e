// Sixteen ways to say three in English, from easy to hard: what is special about three in arithmetic, geometry,
// counting and words.
#include "gameplay/numbers/tasks/TaskTables.h"

namespace tally::tasks {

// Builds a fresh list of sixteen tasks on each call, with 3 as the number of every one. The
// phrases are in mathexpr and none sets phrase, so the accepted wordings come through the phrase
// builder.
std::vector<TaskRecord> questThreeEnglish() {
    // Each expression has to come to n: three factorial over two is 6 / 2, the second triangular
    // number is 1 + 2, and the primes below six are 2, 3 and 5. Numbers are spelled out in small
    // letters because digits and capitals have no token.
    return {
        {.n = 3, .mathexpr = "the number of sides of a triangle"},
        {.n = 3, .mathexpr = "the smallest odd prime"},
        {.n = 3, .mathexpr = "one plus one plus one"},
        {.n = 3, .mathexpr = "the number of dimensions of space"},
        {.n = 3, .mathexpr = "the square root of nine"},
        {.n = 3, .mathexpr = "the number of thirds in one"},
        {.n = 3, .mathexpr = "one and a half times two"},
        {.n = 3, .mathexpr = "the second triangular number"},
        {.n = 3, .mathexpr = "the smallest number of sides of a polygon"},
        {.n = 3, .mathexpr = "the number of primes below six"},
        {.n = 3, .mathexpr = "three factorial divided by two"},
        {.n = 3,
         .mathexpr = "the logarithm of eight to base two",
         .expl = "TXID_MATH_EXPL_LOGBASE: TXID_MATH_SAMP_LOGBASE"},
        {.n = 3, .mathexpr = "the common logarithm of one thousand"},
        {.n = 3, .mathexpr = "the integer part of pi"},
        {.n = 3, .mathexpr = "the number of edges that meet at a corner of a cube"},
        {.n = 3, .mathexpr = "the number of ways to choose two of three things"},
    };
}

} // namespace tally::tasks
