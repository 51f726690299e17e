/*
 * Checks formulas in both directions: words generated for a wanted number, and digit formulas read
 * out as words. In both cases valuesOfEnglishArithmetic turns the words back into values, so the
 * first test pins down that reader before the others rely on it. The generator tests share
 * testedNumbers and isWorth. The later tests leave words aside at first and check the integer
 * helpers, namely primes, divisors and operand pairs, then the conversion of real numbers into
 * words. Seeded or scripted generators make each failure repeatable.
 */
#include "gameplay/numbers/EnglishArithmetic.h"
#include "gameplay/numbers/NumbersUnit.h"
#include "gameplay/numbers/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace tally {
namespace {

// Text for failure messages. An empty list gets words of its own, because a blank would not show
// that the reader found no meaning at all.
std::string valuesText(const std::vector<double>& values) {
    std::string text;
    for (const double v : values) {
        text += std::to_string(v) + " ";
    }
    return text.empty() ? "(no reading)" : text;
}

TEST(EnglishArithmeticReader, ReadsWithPrecedenceAndSeesAmbiguity) {
    // The lists are compared whole, so the number of readings and their order count too. "Product
    // of two and three plus four" gives 2*(3+4) = 14 and then 2*3+4 = 10. A root takes just the
    // number next to it, so the cube root of 27 plus 2 is 5, and two numbers without a word
    // between them have no reading.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"one hundred and twenty-three thousand four", {123004}},
        {"five plus six times two", {17}},
        {"four times two less than nine", {1}},
        {"cube root of twenty-seven plus two", {5}},
        {"five eighths of sixteen", {10}},
        {"two to the power of the sum of four and five", {512}},
        {"sum of one hundred and five and six", {111}},
        {"product of two and three plus four", {14, 10}},
        {"five five", {}},
    };
    for (const auto& [phrase, values] : cases) {
        EXPECT_EQ(valuesOfEnglishArithmetic(phrase), values) << phrase;
    }
}

// Below a thousand a phrase must have the one reading n. Larger number words hold "and" in more than one group,
// so that "quotient of ... and ..." can also split inside a number; n must still be among the readings.
bool isWorth(const std::vector<double>& values, std::int32_t n) {
    const auto value = static_cast<double>(n);
    // The allowed error is 1e-9 up to a magnitude of 1 and scales with the number above that, for
    // example 1e-6 at 1000.
    const auto isN = [&](double reading) { return std::abs(reading - value) <= 1e-9 * std::max(1.0, std::abs(value)); };
    // The bound includes 1000 and -1000 themselves, so both must have a single reading; 46340 is
    // the first positive number in the list that falls under the looser rule.
    if (std::abs(value) <= 1000) {
        return values.size() == 1 && isN(values[0]);
    }
    return std::ranges::any_of(values, isN);
}

// Numbers that reach every branch of the draws: below 2, primes, squares, the bounds of the divisions and roots,
// and the ends of the 32-bit range.
const std::int32_t testedNumbers[] = {std::numeric_limits<std::int32_t>::min(),
                                      -1000,
                                      -7,
                                      -1,
                                      0,
                                      1,
                                      2,
                                      3,
                                      4,
                                      7,
                                      12,
                                      36,
                                      49,
                                      50,
                                      97,
                                      99,
                                      100,
                                      101,
                                      1000,
                                      46340,
                                      46341,
                                      1000003,
                                      std::numeric_limits<std::int32_t>::max()};

TEST(FormulaGenerator, EveryPatternWithOperandsMakesAFormulaWorthTheNumber) {
    const auto& patterns = NumbersUnit::BasicFormulaPatterns;
    // The patterns whose operands the generator is expected to draw. The test skips the rest of
    // the table, so a pattern that gains this ability has to be added here to be checked.
    const std::set<std::string_view> drawn{"a",       "a+a",     "a-a",     "a*a",     "a:a",   "a+_a",  "a-_a",
                                           "a+a-a",   "a+a+_a",  "a*a-a",   "a+a*a",   "a:a+a", "a:a-a", "a*a:a",
                                           "a*(a+a)", "a*(a-a)", "a:(a-a)", "a:(a+a)", "a+a:a", "a+a+a", "a/a",
                                           "a/a*a",   "a/a+a/a", "a/a-a/a", "a%a",     "ava"};
    for (std::size_t id = 0; id < patterns.size(); ++id) {
        if (!drawn.contains(patterns[id])) {
            continue;
        }
        for (const std::int32_t n : testedNumbers) {
            for (std::uint64_t seed = 0; seed < 40; ++seed) {
                // Multiplying by 7919 keeps the seeds of different patterns apart: seed 1 with id
                // 3 gives 7922, and no id in this table is large enough to reach the next
                // multiple.
                Random random(seed * 7919 + id);
                const std::string formula = NumbersUnit::createFormulaFromPatternId(n, static_cast<int>(id), random);
                const auto values = valuesOfEnglishArithmetic(formula);
                // The assertion ends the test at the first wrong formula, which avoids a flood of
                // messages from 23 numbers times 40 seeds for each pattern.
                ASSERT_TRUE(isWorth(values, n))
                    << patterns[id] << " for " << n << ": \"" << formula << "\" reads " << valuesText(values);
            }
        }
    }
}

TEST(FormulaGenerator, APatternThatCannotReachTheNumberSaysTheNumber) {
    Random random(4);
    // 46341 is one above the largest number that the root action can reach, so no operands exist
    // and the number itself is put into words.
    const int roots = NumbersUnit::findPatternId("ava");
    EXPECT_EQ(NumbersUnit::createFormulaFromPatternId(46341, roots, random),
              "forty-six thousand three hundred and forty-one");
    // The table has 45 patterns, as many as the formulas in the reading test below, so 47 and -1
    // are both outside it. An unknown id gives an empty string, unlike a known pattern that has no
    // operands for the number.
    EXPECT_EQ(NumbersUnit::createFormulaFromPatternId(7, 47, random), "");
    EXPECT_EQ(NumbersUnit::createFormulaFromPatternId(7, -1, random), "");
}

TEST(FormulaGenerator, TheFourBasicKeysGiveFormulasWorthTheNumber) {
    for (const std::string_view key : {"a+a", "a-a", "a*a", "a:a"}) {
        for (const std::int32_t n : testedNumbers) {
            for (std::uint64_t seed = 0; seed < 20; ++seed) {
                Random random(seed);
                const std::string formula = NumbersUnit::createFormulaWhichGives(n, key, random);
                EXPECT_TRUE(isWorth(valuesOfEnglishArithmetic(formula), n)) << key << " for " << n << ": " << formula;
            }
        }
    }
    Random random(1);
    // This entry point refuses "a%a", although createFormulaFromPatternId can build that pattern
    // from its id.
    EXPECT_EQ(NumbersUnit::createFormulaWhichGives(5, "a%a", random), "");
}

TEST(FormulaReader, ReadsEveryPatternInEachOfItsWordings) {
    const std::pair<const char*, double> formulas[] = {
        {"42", 42},      {"12+30", 42},        {"50-8", 42},       {"6*7", 42},      {"84:2", 42},
        {"40+5-3", 42},  {"9*5-3", 42},        {"2+5*8", 42},      {"80:2+2", 42},   {"90:2-3", 42},
        {"6*14:2", 42},  {"6*(3+4)", 42},      {"6*(9-2)", 42},    {"84:(5-3)", 42}, {"84:(1+1)", 42},
        {"40+4:2", 42},  {"50+_8", 42},        {"40-_2", 42},      {"30+20+_8", 42}, {"20+12+10", 42},
        {"84/2", 42},    {"3/4*56", 42},       {"1/2+5/2", 3},     {"7/2-1/2", 3},   {"20%210", 42},
        {"2v1764", 42},  {"3v27+39", 42},      {"2v81-3", 6},      {"45-3v27", 42},  {"2v(1000+764)", 42},
        {"2^5", 32},     {"2^5-3", 29},        {"6^2+6", 42},      {"7^2-2^3", 41},  {"5^2+4^2", 41},
        {"2#1425", 4},   {"1/2+3/4-1/4", 1},   {"med(40,44)", 42}, {"84*.5", 42},    {"5!", 120},
        {"50-10+2", 42}, {"20%(100+110)", 42}, {"(90-6):2", 42},   {"(80+4):2", 42}, {"2v(1800-36)", 42},
    };
    // A pattern added to the table without a formula here stops the test before any wording is
    // read.
    ASSERT_EQ(std::size(formulas), NumbersUnit::BasicFormulaPatterns.size());
    for (const auto& [formula, value] : formulas) {
        // Rebuilds the pattern key by writing one "a" for each run of digits and copying the other
        // characters: "40+5-3" becomes "a+a-a" and "84*.5" becomes "a*.a". The key must match a
        // table entry exactly, or the id is negative and the assertion below fails.
        const int pattern = [formula = formula] {
            std::string key;
            for (std::size_t i = 0; formula[i] != '\0'; ++i) {
                const bool digit = formula[i] >= '0' && formula[i] <= '9';
                // Testing i == 0 first keeps the look at the previous character inside the string.
                const bool runStarts = digit && (i == 0 || formula[i - 1] < '0' || formula[i - 1] > '9');
                key += runStarts ? "a" : digit ? "" : std::string(1, formula[i]);
            }
            return NumbersUnit::findPatternId(key);
        }();
        ASSERT_GE(pattern, 0) << formula;
        const auto& row = NumbersUnit::BasicSubstitutePatterns[static_cast<std::size_t>(pattern)];
        // The index fixes the wording, and the seeds vary whatever is still drawn within it.
        for (int phrase = 0; phrase < static_cast<int>(row.size()); ++phrase) {
            for (std::uint64_t seed = 0; seed < 8; ++seed) {
                Random random(seed);
                const std::string words = NumbersUnit::parseMathFormula(formula, random, phrase);
                // Stricter than isWorth: each wording must have exactly one reading, and it must
                // equal the value without any tolerance.
                EXPECT_EQ(valuesOfEnglishArithmetic(words), std::vector<double>{value})
                    << formula << " wording " << phrase << ": " << words;
            }
        }
    }
}

TEST(FormulaReader, FormulasOfNoPatternHaveOnlyTheirNumbersRead) {
    Random random(2);
    // A number followed by # is read as an ordinal, so 3# becomes "third" even though the text
    // matches no pattern.
    EXPECT_EQ(NumbersUnit::parseMathFormula("3# of 12", random), "third of twelve");
    EXPECT_EQ(NumbersUnit::parseMathFormula("a+5", random), "a+five");
    // A number too large for 32 bits is held at 2147483647 here, whereas the phrase builder reads
    // the same digits one by one. Wording 0 is requested so that the sum is read with "plus".
    EXPECT_EQ(NumbersUnit::parseMathFormula("99999999999+1", random, 0),
              "two billion one hundred and forty-seven "
              "million four hundred and eighty-three "
              "thousand six hundred and forty-seven plus one");
    // Just a # after the digits makes an ordinal; the one in front of 5 is dropped.
    EXPECT_EQ(NumbersUnit::parseOnlyNumbers("#5 and 21#"), "five and twenty-first");
    // A negative wording index is accepted; -3 selects a wording that speaks the second number
    // first.
    EXPECT_EQ(NumbersUnit::putNumbersIntoPattern(NumbersUnit::findPatternId("a+a"), {2, 3}, -3, random),
              "three added to two");
}

} // namespace
} // namespace tally

namespace tally {
namespace {

TEST(FormulaArithmetic, PrimesAndCompositesAreTold) {
    // Negative numbers, 0 and 1 are not prime. 9 and 25 are squares of primes, which a trial
    // division that stops one step short of the root would miss. 4294967297 is 641 * 6700417 and
    // does not fit in 32 bits, so the argument must not be narrowed.
    const std::pair<std::int64_t, bool> cases[] = {{-7, false}, {0, false},         {1, false},         {2, true},
                                                   {3, true},   {4, false},         {9, false},         {25, false},
                                                   {97, true},  {2147483647, true}, {4294967297, false}};
    for (const auto& [k, prime] : cases) {
        EXPECT_EQ(NumbersUnit::isPrime(k), prime) << k;
    }
    // The lowest value is written as a subtraction because 2147483648 is not an int literal, and a
    // wider type in the braces would stop the list from having one element type.
    for (const std::int32_t n : {-2147483647 - 1, -5, 0, 1, 2, 10, 89, 1000, 2147483647}) {
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            Random random(seed);
            // The result needs 64 bits, since a number above 2147483647 is asked for too. For
            // negative and small n the lower limit is 4, the smallest composite number.
            const std::int64_t c = NumbersUnit::RandomCompoundNumberAfter(n, random);
            EXPECT_GT(c, n);
            EXPECT_GE(c, 4);
            EXPECT_FALSE(NumbersUnit::isPrime(c)) << c;
        }
    }
}

TEST(FormulaArithmetic, DivisorsAndCommonDivisors) {
    // Collects what 200 seeds draw, so a divisor that cannot be drawn shows up as well as a wrong
    // one.
    const auto divisorsDrawn = [](std::int64_t n, bool onlyBigger) {
        std::set<std::int64_t> drawn;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            Random random(seed);
            drawn.insert(NumbersUnit::getRandomDivisorOf(n, onlyBigger, random));
        }
        return drawn;
    };
    // 1 and the number itself are left out when there are other divisors. With onlyBigger just the
    // larger partner of each pair remains: 2*6 and 3*4 leave 6 and 4.
    EXPECT_EQ(divisorsDrawn(12, false), (std::set<std::int64_t>{2, 3, 4, 6}));
    EXPECT_EQ(divisorsDrawn(12, true), (std::set<std::int64_t>{4, 6}));
    // A prime has no other divisor and gives itself, while 1, 0 and negative numbers give 1, so
    // the result can be divided by in each of these cases.
    EXPECT_EQ(divisorsDrawn(7, false), std::set<std::int64_t>{7});
    EXPECT_EQ(divisorsDrawn(1, false), std::set<std::int64_t>{1});
    EXPECT_EQ(divisorsDrawn(0, false), std::set<std::int64_t>{1});
    EXPECT_EQ(divisorsDrawn(-12, true), std::set<std::int64_t>{1});

    // The result is the greatest common divisor, 6 for 12 and 18. With one zero it is the
    // magnitude of the other number, and with two zeros it is 0. The magnitude of the lowest
    // 32-bit number fits only in a wider type.
    EXPECT_EQ(NumbersUnit::getLCD(12, 18), 6);
    EXPECT_EQ(NumbersUnit::getLCD(7, 0), 7);
    EXPECT_EQ(NumbersUnit::getLCD(0, 0), 0);
    EXPECT_EQ(NumbersUnit::getLCD(-2147483647 - 1, 0), 2147483648);
}

TEST(FormulaArithmetic, EveryActionDrawsOperandsThatGiveTheNumber) {
    for (const std::int32_t n : testedNumbers) {
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            Random random(seed);
            // Widened to 64 bits because the products below exceed 32 bits for the numbers at the
            // ends of the range.
            const std::int64_t value = n;
            const auto plus = NumbersUnit::getActionsComponents(n, NumbersUnit::ACTION_PLUS, random);
            const auto minus = NumbersUnit::getActionsComponents(n, NumbersUnit::ACTION_MINUS, random);
            const auto mult = NumbersUnit::getActionsComponents(n, NumbersUnit::ACTION_MULT, random);
            const auto div = NumbersUnit::getActionsComponents(n, NumbersUnit::ACTION_DIV, random);
            // Addition, subtraction, multiplication and division are expected to have operands for
            // each tested number; a root may have none and is therefore tested before use.
            EXPECT_EQ(plus->first + plus->second, value);
            EXPECT_EQ(minus->first - minus->second, value);
            EXPECT_EQ(mult->first * mult->second, value);
            // A divisor of at least 2 rules out both zero and a trivial division by one. The
            // dividend follows from it: for 7 with divisor 3 it must be 21.
            ASSERT_GE(div->second, 2);
            EXPECT_EQ(div->first, value * div->second);
            if (const auto root = NumbersUnit::getActionsComponents(n, NumbersUnit::ACTION_ROOT, random)) {
                // The pair holds the degree and then the number under the root. Raising n to the
                // degree by whole multiplications checks it without rounding: for 3 with degree 3
                // the second part must be 27.
                std::int64_t power = 1;
                for (std::int64_t i = 0; i < root->first; ++i) {
                    power *= value;
                }
                EXPECT_EQ(root->second, power) << n << " to the " << root->first;
            } else {
                // 46340 squared is 2147395600, which still fits in a signed 32-bit number, and
                // 46341 squared does not. Up to that magnitude a root must exist.
                EXPECT_GT(std::abs(value), 46340) << "a root exists for " << n;
            }
        }
    }
    Random random(0);
    EXPECT_FALSE(NumbersUnit::getActionsComponents(5, NumbersUnit::ACTION_PERC, random));
}

TEST(FormulaArithmetic, RealNumbersBecomeWholeNumbersOrNearFractions) {
    // A draw of 0.9 lies above the share that turns a denominator of 4 into a quarter, so
    // "fourths" is certain here.
    ScriptedRandom noQuarters(0.9);
    // Whole numbers are recognised more strictly than fractions: -2.0000001 counts as whole, while
    // 0.99995 becomes the fraction 1/1. A fraction need only be near: 333/106 is less than 0.0001
    // away from 3.14159265 and is taken although 355/113 is closer. Huge values are held at
    // 2147483647.
    const std::pair<double, std::vector<std::string>> cases[] = {
        {3, {"three"}},
        {-2.0000001, {"negative", "two"}},
        {0.5, {"one", "half"}},
        {0.75, {"three", "fourths"}},
        {2.5, {"five", "halves"}},
        {-0.2, {"negative", "one", "fifth"}},
        {3.14159265, {"three hundred and thirty-three", "one hundred and sixths"}},
        {0.99995, {"one", "first"}},
        {1e30,
         {"two billion one hundred and forty-seven million four hundred and eighty-three thousand six hundred "
          "and forty-seven"}},
        {std::numeric_limits<double>::quiet_NaN(), {"zero"}},
    };
    for (const auto& [x, words] : cases) {
        EXPECT_EQ(NumbersUnit::createNumberText(x, noQuarters), words) << x;
    }
    // The sign is part of the numerator's text here, while createNumberText returns it as a
    // separate word.
    EXPECT_EQ(NumbersUnit::createFraction(-0.25, noQuarters),
              std::make_pair(std::string("negative one"), std::string("fourth")));
    // A tiny value keeps a numerator of 1 rather than becoming zero. 1/9991 is about 0.00010009,
    // the first such fraction within 0.0001 of 1e-7; 1/9990 is just outside.
    EXPECT_EQ(NumbersUnit::createFraction(1e-7, noQuarters),
              std::make_pair(std::string("one"), std::string("nine thousand nine hundred and ninety-first")));
}

} // namespace
} // namespace tally
