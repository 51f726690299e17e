/*
 * Classifies words and measures phrases, with no random draws involved. Single words go through
 * FormulaElement and isWordANumber, which tell numbers, ordinals and denominators apart. Whole
 * word lists go through processArray, which flags the topics they touch, and the last test counts
 * the lines a phrase needs at a given width.
 */
#include "gameplay/numbers/FormulaElement.h"
#include "gameplay/numbers/NumbersUnit.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(WordRecogniser, TellsNumbersOrdinalsAndDenominators) {
    struct Case {
        const char* word;
        bool number;
        bool ordinal;
        bool denominator;
        double value;
    };
    // The same word can be an ordinal and a denominator, as "twentieth" is. "Second" is an ordinal
    // alone, while its plural counts as a denominator. A compound needs its hyphen: "fortyfive" is
    // not recognised and its value stays 0.
    const Case cases[] = {
        {"seven", true, false, false, 7},     {"ninety-nine", true, false, false, 99},
        {"forty", true, false, false, 40},    {"fortyfive", false, false, false, 0},
        {"twentieth", false, true, true, 20}, {"twenty-first", false, true, true, 21},
        {"fifteenth", false, true, true, 15}, {"second", false, true, false, 2},
        {"seconds", false, false, true, 2},   {"fifths", false, false, true, 5},
        {"halves", false, false, true, 2},    {"quarter", false, false, true, 4},
        {"plus", false, false, false, 0},
    };
    for (const Case& c : cases) {
        // A new element for each word keeps the flags of the previous one from leaking into the
        // next case.
        FormulaElement element;
        element.init(c.word);
        EXPECT_EQ(element.textValue, c.word);
        EXPECT_EQ(element.isNumber, c.number) << c.word;
        EXPECT_EQ(element.isOrdinal, c.ordinal) << c.word;
        EXPECT_EQ(element.isDenominator, c.denominator) << c.word;
        EXPECT_EQ(element.val, c.value) << c.word;
    }
    EXPECT_TRUE(NumbersUnit::isWordANumber("twelve"));
    EXPECT_TRUE(NumbersUnit::isWordANumber("sixty-six"));
    EXPECT_FALSE(NumbersUnit::isWordANumber("twelfth"));
}

TEST(WordRecogniser, FlagsTheTopicsThatWordsTouch) {
    // Turns the flags into a list of codes in ascending order, so the expected lists must be in
    // that order too.
    const auto flagsOf = [](const std::vector<std::string>& words) {
        std::vector<int> flagged;
        const auto touched = NumbersUnit::processArray(words);
        for (int code = 0; code < NumbersUnit::actionCount; ++code) {
            if (touched[static_cast<std::size_t>(code)]) {
                flagged.push_back(code);
            }
        }
        return flagged;
    };
    EXPECT_EQ(flagsOf({"sum", "of", "two", "and", "three", "times", "four"}),
              (std::vector<int>{NumbersUnit::ACTION_PLUS, NumbersUnit::ACTION_MULT}));
    EXPECT_EQ(flagsOf({"three", "fifths", "of", "ten"}), std::vector<int>{NumbersUnit::ACTION_FRAC});
    // An ordinal touches a topic only through its neighbours: "third" with "prime" flags two
    // topics, but alone it flags none. Before "two cubes" an ordinal flags a sequence and not a
    // power.
    EXPECT_EQ(flagsOf({"third", "prime"}), (std::vector<int>{NumbersUnit::ACTION_RECR, NumbersUnit::ACTION_SEQ}));
    EXPECT_EQ(flagsOf({"fifth", "two", "cubes"}), std::vector<int>{NumbersUnit::ACTION_SEQ});
    EXPECT_EQ(flagsOf({"the", "nearest", "square", "root"}),
              (std::vector<int>{NumbersUnit::ACTION_POW, NumbersUnit::ACTION_ROOT, NumbersUnit::ACTION_SEQ}));
    EXPECT_EQ(flagsOf({"third"}), std::vector<int>{});
    EXPECT_EQ(NumbersUnit::actionsExplanations[NumbersUnit::ACTION_RECR], "recreational  mathematics concepts");
}

TEST(WordRecogniser, CountsLinesBreakingOnlyBetweenWords) {
    // "Forty-five" fills a width of 10 exactly, and "times six" goes on the second line. Empty
    // text still counts as one line. The Ukrainian word has 7 characters but more bytes in UTF-8,
    // so width is a matter of characters.
    const std::tuple<const char*, int, int> cases[] = {
        {"forty-five times six", 10, 2}, {"", 10, 1}, {"one two three", 20, 1}, {"seventy-seven", 10, 2},
        {"дев'ять мінус", 7, 2},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(NumbersUnit::calcNumberOfLinesInPhrase(text, width), lines) << text;
    }
}

} // namespace
} // namespace tally
