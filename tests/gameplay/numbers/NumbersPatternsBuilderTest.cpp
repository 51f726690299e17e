/*
 * Turns arithmetic expressions into English phrases and checks the wording. Expressions with one
 * expected phrase go through build under a fixed seed, while those with several wordings go
 * through phrasesOf, which collects what many seeds give. Scripted draws pin down which bracket
 * group is spoken first. The broadest test makes random expressions together with their values,
 * phrases them, and has valuesOfEnglishArithmetic read the phrase back, so a wording counts as
 * right when it can be understood as the value. The last test calls sayOutLoudPhrase directly to
 * check how it uses up its operand list.
 */
#include "gameplay/numbers/NumbersPatternsBuilder.h"

#include "gameplay/numbers/EnglishArithmetic.h"
#include "gameplay/numbers/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace tally {
namespace {

// Each call starts a new generator from the same seed, so an expression is phrased alike however
// many times a test builds it.
std::string build(std::string_view expression) {
    Random random(1);
    return NumbersPatternsBuilder::buildPhraseFromExpression(expression, random);
}

// Every phrase that an expression can give, by building it under many seeds.
std::set<std::string> phrasesOf(std::string_view expression) {
    // The set is sampled, not derived: a wording so rare that none of the 400 seeds draws it would
    // be absent here and fail an equality check.
    std::set<std::string> phrases;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        Random random(seed);
        phrases.insert(NumbersPatternsBuilder::buildPhraseFromExpression(expression, random));
    }
    return phrases;
}

TEST(PhraseBuilder, ReadsDigitRunsAndLeavesEverythingElse) {
    // A run of digits is read as one number, so 007 loses its zeros, and the digits after a
    // decimal point are read the same way: 4.25 ends in "twenty-five". Brackets around a lone
    // number become "the", once for each pair. A sign without a number on both sides stays as a
    // sign, as in "x+five". Eleven nines are too long to be spoken as one number and are read
    // digit by digit.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"(a+b)", "(a+b)"},
        {"0", "zero"},
        {"007", "seven"},
        {"45", "forty-five"},
        {"120 and 7", "one hundred and twenty and seven"},
        {"5 times 6", "five times six"},
        {"Half of 120 is 60", "Half of one hundred and twenty is sixty"},
        {"x+5", "x+five"},
        {"5+", "five+"},
        {"(9)", "the nine"},
        {"((9))", "the the nine"},
        {"_7", "negative seven"},
        {"4.25", "four point twenty-five"},
        {".5", "zero point five"},
        {"5#", "fifth"},
        {"2#45", "second digit of forty-five"},
        {"l#45", "last digit of forty-five"},
        {"2v49", "square root of forty-nine"},
        {"4v81", "fourth root of eighty-one"},
        {"20%50", "twenty percent of fifty"},
        {"sum[4,5,6]", "sum of four five and six"},
        {"mean[4,5,6,7]", "mean of four five six and seven"},
        {"2^(4+5)", "two to the power of the sum of four and five"},
        {"(5+6)!", "factorial of the sum of five and six"},
        {"99999999999", "nine nine nine nine nine nine nine nine nine nine nine"},
        {"ln5", "number of fives in "},
    };
    for (const auto& [expression, phrase] : cases) {
        EXPECT_EQ(build(expression), phrase) << expression;
    }
}

TEST(PhraseBuilder, EndsOnBracketsThatDoNotPair) {
    // None of these inputs holds the digit 1, so a 1 in the result could only be left over from a
    // pattern key such as "1+1" that was not replaced by words.
    for (const char* expression : {"(5", "5)", ")5(", "(5+6))(", "((5+(6)", "(5)(6"}) {
        EXPECT_FALSE(build(expression).empty()) << expression;
        EXPECT_EQ(build(expression).find('1'), std::string::npos) << expression;
    }
    // A bracket without a partner is kept as a character, while the pair before it is still
    // spoken: in "(5)(6" the first pair gives "the five" and the open bracket stays in front of
    // "six".
    EXPECT_EQ(build(")5("), ")five(");
    EXPECT_EQ(build("(5)(6"), "the five(six");
}

TEST(PhraseBuilder, DrawsOnlyTheWordingsThatFitWhereTheSignStands) {
    // Whole sets are compared, so a surplus wording fails as surely as an absent one. The counts
    // multiply: 5+6*2 has four wordings for the sum and three for the product, which makes 12
    // phrases, and 9-4*2 has seven times three, which makes 21. The product stays together as one
    // operand in each of them, as in "six times two added to five".
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"7!", {"seven factorial", "factorial of seven"}},
        {"4/4", {"four quarters", "four fourths", "four over four"}},
        {"(5+6)*2",
         {"the sum of five and six times two", "product of the sum of five and six and two",
          "the sum of five and six multiplied by two"}},
        {"5/8*16", {"five eighths of sixteen", "five over eight times sixteen"}},
        {"(6:3)", {"the ratio of six to three", "the quotient of six and three"}},
        {"2^3",
         {"two cubed", "cube of two", "two to the third power", "third power of two", "two to the power of three"}},
        {"5+6*2",
         {"five plus six times two", "five plus product of six and two", "five plus six multiplied by two",
          "sum of five and six times two", "sum of five and product of six and two",
          "sum of five and six multiplied by two", "six times two added to five",
          "product of six and two added to five", "six multiplied by two added to five",
          "six times two increased by five", "product of six and two increased by five",
          "six multiplied by two increased by five"}},
        {"9-4*2",
         {"nine minus four times two",
          "nine minus product of four and two",
          "nine minus four multiplied by two",
          "difference of nine and four times two",
          "difference of nine and product of four and two",
          "difference of nine and four multiplied by two",
          "four times two less than nine",
          "product of four and two less than nine",
          "four multiplied by two less than nine",
          "four times two subtracted from nine",
          "product of four and two subtracted from nine",
          "four multiplied by two subtracted from nine",
          "nine decreased by four times two",
          "nine decreased by product of four and two",
          "nine decreased by four multiplied by two",
          "nine reduced by four times two",
          "nine reduced by product of four and two",
          "nine reduced by four multiplied by two",
          "four times two deducted from nine",
          "product of four and two deducted from nine",
          "four multiplied by two deducted from nine"}},
    };
    for (const auto& [expression, phrases] : cases) {
        EXPECT_EQ(phrasesOf(expression), phrases) << expression;
    }
}

TEST(PhraseBuilder, ReducesTheLastGroupAtTheGreatestDepthFirst) {
    // The group spoken first takes the draw 0, which makes it a quotient; the other one becomes a ratio.
    ScriptedRandom draws({0.0, 0.99, 0.99, 0.99});
    // Both groups are equally deep. "Quotient" on 8:4 shows that the right-hand group used the
    // first draw; working from the left would swap "ratio" and "quotient" in the phrase.
    EXPECT_EQ(NumbersPatternsBuilder::buildPhraseFromExpression("(6:3)*(8:4)", draws),
              "the ratio of six to three times the quotient of eight and four");
}

TEST(PhraseBuilder, EveryOverlappingOccurrenceCanBeChosen) {
    // In 1+2+3 the key "1+1" stands at both plus signs; either may bind first.
    std::set<std::string> seen;
    // Just the opening word of each phrase is kept. It is enough to tell phrases that begin with
    // the left number, with a sum, or with the right number, as "three added to" does.
    for (const std::string& phrase : phrasesOf("1+2+3")) {
        seen.insert(phrase.substr(0, phrase.find(' ')));
    }
    EXPECT_TRUE(seen.contains("one"));
    EXPECT_TRUE(seen.contains("sum"));
    EXPECT_TRUE(seen.contains("three"));
}

// The value is computed next to the text with plain doubles, so the expected result does not
// depend on the builder or on the reader.
struct Expression {
    std::string text;
    double value = 0;
};

// A random expression whose compound operands are bracketed, so that its value does not hang on precedence.
Expression randomExpression(std::mt19937& draw, int depth) {
    // Numbers run from 1 to 20, so a fraction such as a/b cannot have a zero denominator.
    const auto number = [&] { return static_cast<int>(draw() % 20) + 1; };
    // Recursion ends at depth 0, or earlier for about a quarter of the draws, which mixes shallow
    // and deep operands. Three of the eight leaf cases are compound; the others are a plain
    // number.
    if (depth == 0 || draw() % 4 == 0) {
        const int a = number();
        const int b = number();
        switch (draw() % 8) {
        case 0:
            return {std::to_string(a) + "/" + std::to_string(b), static_cast<double>(a) / b};
        case 1:
            return {std::to_string(a) + "%" + std::to_string(b), a / 100.0 * b};
        case 2:
            // The exponent stays between 2 and 4, for example b = 5 gives 5 % 3 + 2 = 4. Text and
            // value must use the same formula for it.
            return {std::to_string(a) + "^" + std::to_string(b % 3 + 2), std::pow(a, b % 3 + 2)};
        default:
            return {std::to_string(a), static_cast<double>(a)};
        }
    }
    // The two sides are drawn in separate statements, which fixes their order. Inside one
    // expression the order could differ between compilers, and the same seed would then make other
    // expressions.
    const Expression left = randomExpression(draw, depth - 1);
    const Expression right = randomExpression(draw, depth - 1);
    // Fractions, percentages and powers hold none of these four signs and stay bare, so 3/4 is
    // used as it is, while 3/4+2 becomes (3/4+2) when it is an operand.
    const auto operand = [](const Expression& e) {
        return e.text.find_first_of("+-*:") == std::string::npos ? e.text : "(" + e.text + ")";
    };
    const char sign = "+-*:"[draw() % 4];
    const double value = sign == '+'   ? left.value + right.value
                         : sign == '-' ? left.value - right.value
                         : sign == '*' ? left.value * right.value
                                       : left.value / right.value;
    return {operand(left) + sign + operand(right), value};
}

TEST(PhraseBuilder, EveryWordingOfAnExpressionCanBeReadAsItsValue) {
    std::mt19937 draw(11);
    for (int i = 0; i < 600; ++i) {
        // The depth limit cycles through 1, 2 and 3.
        const Expression expression = randomExpression(draw, 1 + i % 3);
        // A divisor can come out as zero, as in 7:(5-5), which makes the value infinite or not a
        // number. Such an expression has no value to compare with.
        if (!std::isfinite(expression.value)) {
            continue;
        }
        Random random(static_cast<std::uint64_t>(i));
        const std::string phrase = NumbersPatternsBuilder::buildPhraseFromExpression(expression.text, random);
        const auto readings = valuesOfEnglishArithmetic(phrase);
        // English phrases can be ambiguous, so one matching reading is enough. The tolerance is
        // 1e-9 up to a magnitude of 1 and grows with the value above that, since the reader may
        // round differently.
        const bool found = std::ranges::any_of(readings, [&](double reading) {
            return std::abs(reading - expression.value) <= 1e-9 * std::max(1.0, std::abs(expression.value));
        });
        EXPECT_TRUE(found) << expression.text << " = " << expression.value << ": " << phrase;
    }
}

TEST(PhraseBuilder, SpeakingALevelConsumesItsOperands) {
    Random random(3);
    // An operand is either a number still to be put into words or a phrase that is already
    // finished. The key's two placeholders take them in order: 12 becomes "twelve" and the text
    // goes in unchanged.
    std::vector<NumbersPatternsBuilder::Operand> operands{12, std::string("the sum of two and three")};
    EXPECT_EQ(NumbersPatternsBuilder::sayOutLoudPhrase("1%1", operands, true, random),
              "the twelve percent of the sum of two and three");
    EXPECT_TRUE(operands.empty());

    // The key needs two operands and gets one, so it comes back as it was instead of a half-filled
    // phrase.
    std::vector<NumbersPatternsBuilder::Operand> tooFew{4};
    EXPECT_EQ(NumbersPatternsBuilder::sayOutLoudPhrase("1+1", tooFew, false, random), "1+1");
}

} // namespace
} // namespace tally
