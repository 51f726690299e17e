/*
 * Pins down the words for whole numbers, ordinals, denominators and powers with tables of fixed
 * results. Only denominators take a generator, and it is scripted so that the choice between
 * "quarter" and "fourth" is known in advance. Phrases built elsewhere from these words change if
 * an entry here does.
 */
#include "gameplay/numbers/NumbersUnit.h"

#include "gameplay/numbers/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>

namespace tally {
namespace {

TEST(NumberWords, Cardinals) {
    // "And" joins hundreds to the rest of the same three-digit group, so 105 has it and 1005 does
    // not. 1234567 is spoken as the groups 1, 234 and 567.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "zero"},
        {7, "seven"},
        {19, "nineteen"},
        {20, "twenty"},
        {45, "forty-five"},
        {100, "one hundred"},
        {105, "one hundred and five"},
        {999, "nine hundred and ninety-nine"},
        {1000, "one thousand"},
        {1005, "one thousand five"},
        {1050, "one thousand fifty"},
        {2500, "two thousand five hundred"},
        {100000, "one hundred thousand"},
        {1000001, "one million one"},
        {1234567, "one million two hundred and thirty-four thousand five hundred and sixty-seven"},
        {1000000000, "one billion"},
        {2147483647, "two billion one hundred and forty-seven million four hundred and eighty-three thousand six "
                     "hundred and forty-seven"},
        {-45, "negative forty-five"},
    };
    for (const auto& [n, words] : cases) {
        EXPECT_EQ(NumbersUnit::createInt(n), words) << n;
    }
    // The lowest 64-bit number has no positive counterpart in its type, so simply negating it
    // would overflow. Comparing the first 18 characters is enough to see the sign and the leading
    // digit.
    EXPECT_EQ(NumbersUnit::createInt(std::numeric_limits<std::int64_t>::min()).substr(0, 18), "negative nine bill");
}

TEST(NumberWords, OrdinalsAndRootDegrees) {
    // Just the last word changes form, so 101 ends in "first" after an ordinary "one hundred".
    // Zero keeps its plain word.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "zero"},
        {1, "first"},
        {12, "twelfth"},
        {13, "thirteenth"},
        {20, "twentieth"},
        {21, "twenty-first"},
        {40, "fortieth"},
        {99, "ninety-ninth"},
        {100, "one hundredth"},
        {101, "one hundred and first"},
        {2000, "two thousandth"},
    };
    for (const auto& [n, words] : cases) {
        EXPECT_EQ(NumbersUnit::createOrdered(n), words) << n;
    }
    // Degrees 2 and 3 have names of their own; the larger ones tested use the ordinal.
    EXPECT_EQ(NumbersUnit::createRootPower(2), "square");
    EXPECT_EQ(NumbersUnit::createRootPower(3), "cube");
    EXPECT_EQ(NumbersUnit::createRootPower(4), "fourth");
    EXPECT_EQ(NumbersUnit::createRootPower(10), "tenth");
}

TEST(NumberWords, DenominatorsAgreeWithTheNumerator) {
    ScriptedRandom random(0.0);
    // The singular belongs to a numerator of 1 alone, so a numerator of 0 takes the plural as
    // well.
    EXPECT_EQ(NumbersUnit::createDenominator(2, 1, random), "half");
    EXPECT_EQ(NumbersUnit::createDenominator(2, 5, random), "halves");
    EXPECT_EQ(NumbersUnit::createDenominator(2, 0, random), "halves");
    EXPECT_EQ(NumbersUnit::createDenominator(5, 1, random), "fifth");
    EXPECT_EQ(NumbersUnit::createDenominator(5, 2, random), "fifths");
    EXPECT_EQ(NumbersUnit::createDenominator(8, 0, random), "eighths");
}

TEST(NumberWords, AFourIsAQuarterThreeTimesInFour) {
    // The two draws sit on either side of the limit: 0.7499 gives a quarter, and 0.75 itself
    // already gives a fourth.
    ScriptedRandom belowShare(0.7499);
    ScriptedRandom atShare(0.75);
    EXPECT_EQ(NumbersUnit::createDenominator(4, 1, belowShare), "quarter");
    EXPECT_EQ(NumbersUnit::createDenominator(4, 7, belowShare), "quarters");
    EXPECT_EQ(NumbersUnit::createDenominator(4, 1, atShare), "fourth");
    EXPECT_EQ(NumbersUnit::createDenominator(4, 7, atShare), "fourths");
}

TEST(NumberWords, Powers) {
    // By default the words follow the base, as in "two cubed"; with false they form a noun, as in
    // "cube of two".
    EXPECT_EQ(NumbersUnit::createPower(2), "squared");
    EXPECT_EQ(NumbersUnit::createPower(2, false), "square");
    EXPECT_EQ(NumbersUnit::createPower(3), "cubed");
    EXPECT_EQ(NumbersUnit::createPower(3, false), "cube");
    EXPECT_EQ(NumbersUnit::createPower(5), "to the fifth power");
    EXPECT_EQ(NumbersUnit::createPower(5, false), "fifth power");
    EXPECT_EQ(NumbersUnit::createPower(0), "to the zero power");
    EXPECT_EQ(NumbersUnit::createPower(0, false), "zero power");
}

} // namespace
} // namespace tally
