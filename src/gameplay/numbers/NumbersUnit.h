// English words for numbers: cardinals, ordinals, fraction denominators, exponents and root degrees; with
// them a generator of expressions worth a number, a reader of formulas and a classifier of arithmetic words.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tally {

class Random;

/// The words are exactly what the player spells: lower case, single blanks, a hyphen inside 21 to 99 and no
/// other punctuation. Negative numbers read as "negative" and the words of their magnitude; ordinals of 100 and
/// above turn the last word of the cardinal ("one hundred and first", "two thousandth").
class NumbersUnit {
public:
    static constexpr std::array<std::string_view, 20> digitNames{
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    /// Indexed by the tens digit less 2.
    static constexpr std::array<std::string_view, 8> tensNames{"twenty", "thirty",  "forty",  "fifty",
                                                               "sixty",  "seventy", "eighty", "ninety"};
    /// Indexed by the value less 1.
    static constexpr std::array<std::string_view, 12> orderDigitNames{"first", "second", "third",    "fourth",
                                                                      "fifth", "sixth",  "seventh",  "eighth",
                                                                      "ninth", "tenth",  "eleventh", "twelfth"};
    static constexpr std::array<std::string_view, 4> fractionsNames{"half", "halves", "quarter", "quarters"};

    /// "forty-five", "one hundred and five", "one thousand fifty": "and" only inside a group of hundreds.
    [[nodiscard]] static std::string createInt(std::int64_t n);
    /// "first", "fifteenth", "fortieth", "twenty-first"; 0 is "zero".
    [[nodiscard]] static std::string createOrdered(std::int64_t n);
    /// The denominator of a fraction with numerator nom: "half", "halves", "fifths"; a 4 is usually a quarter.
    [[nodiscard]] static std::string createDenominator(std::int64_t den, std::int64_t nom, Random& random);
    /// The right form follows the base ("squared", "to the fifth power"), the left form stands before "of" and
    /// the base ("square", "fifth power").
    [[nodiscard]] static std::string createPower(std::int64_t n, bool isRight = true);
    /// The degree word placed before "root": "square", "cube", "fourth".
    [[nodiscard]] static std::string createRootPower(std::int64_t n);

    // The arithmetic that a list of words touches, by code.
    static constexpr int ACTION_PLUS = 1;
    static constexpr int ACTION_MINUS = 2;
    static constexpr int ACTION_MULT = 3;
    static constexpr int ACTION_DIV = 4;
    static constexpr int ACTION_PERC = 5;
    static constexpr int ACTION_FRAC = 6;
    static constexpr int ACTION_POW = 7;
    static constexpr int ACTION_ROOT = 8;
    static constexpr int ACTION_NEG = 9;
    static constexpr int ACTION_PI = 10;
    static constexpr int ACTION_FUNC = 11;
    static constexpr int ACTION_RECR = 12;
    static constexpr int ACTION_SEQ = 13;
    static constexpr int actionCount = 14;

    using Pair = std::pair<std::int64_t, std::int64_t>;
    using WordList = std::vector<std::string_view>;

    /// The topic name of each action code.
    static const std::array<std::string_view, actionCount> actionsExplanations;
    /// The words that name each action: list k for code k below 13; list 13 holds the sequences that may follow an
    /// ordinal, list 14 the words that name a sequence wherever they stand.
    static const std::array<WordList, actionCount + 1> actionsIdentifiers;
    static const WordList serviceWordsIdentifiers;
    /// Formula keys, where "a" stands for one number.
    static const std::vector<std::string_view> BasicFormulaPatterns;
    /// Row i holds the wordings of pattern i; the last two rows belong to no pattern.
    static const std::vector<WordList> BasicSubstitutePatterns;

    /// A whole number from a to b, both included.
    [[nodiscard]] static std::int64_t RandomIntFromTo(std::int64_t a, std::int64_t b, Random& random);
    [[nodiscard]] static int getValueIdInArray(std::string_view word, const WordList& list);
    /// The greatest common divisor, never negative; 0 only for (0, 0).
    [[nodiscard]] static std::int64_t getLCD(std::int32_t a, std::int32_t c);
    [[nodiscard]] static bool isPrime(std::int64_t k);
    /// A composite number a little above n (at least 4).
    [[nodiscard]] static std::int64_t RandomCompoundNumberAfter(std::int32_t n, Random& random);
    /// A divisor of n from 2 up, drawn from all but n itself, or with onlyBigger from the larger half of them; n
    /// itself when nothing else is left to draw (a prime, or the square of one with onlyBigger); 1 for n below 2.
    [[nodiscard]] static std::int64_t getRandomDivisorOf(std::int64_t n, bool onlyBigger, Random& random);
    /// Two operands x and y with x op y = n; none for an action that has no such draw.
    [[nodiscard]] static std::optional<Pair> getActionsComponents(std::int32_t n, int action, Random& random);

    /// An English expression worth n in a wording of a pattern, drawn at random. The patterns of plain arithmetic,
    /// fractions, percents and roots draw operands for n; where no root of n stays a 32-bit number, the root pattern
    /// gives the words of n itself. The other patterns draw none and leave their braces empty.
    [[nodiscard]] static std::string createFormulaFromPatternId(std::int32_t n, int patternId, Random& random);
    /// The same for the four basic keys "a+a", "a-a", "a*a" and "a:a"; "" for any other key.
    [[nodiscard]] static std::string createFormulaWhichGives(std::int32_t n, std::string_view key, Random& random);
    /// The two numbers joined by a wording of the action; restrictions are kept for callers and change nothing.
    [[nodiscard]] static std::string createActionString(std::int64_t first, std::int64_t second, int action,
                                                        unsigned restrictions, Random& random);
    /// Replaces every brace holding an index of values ("{0}") by that value.
    [[nodiscard]] static std::string substitute(std::string_view pattern, const std::vector<std::string>& values);

    /// Reads a formula of digits and signs ("12+30", "2v49") out in words through the formula patterns; a formula
    /// of no pattern has only its numbers read. Without a phraseId the wording is drawn.
    [[nodiscard]] static std::string parseMathFormula(std::string_view formula, Random& random, int phraseId = -1);
    /// Every digit run becomes its words, a run before "#" its ordinal; the "#" goes.
    [[nodiscard]] static std::string parseOnlyNumbers(std::string_view formula);
    [[nodiscard]] static std::string putNumbersIntoPattern(int patternId, const std::vector<std::int64_t>& numbers,
                                                           int phraseId, Random& random);
    /// -1 for a key of no pattern.
    [[nodiscard]] static int findPatternId(std::string_view key);

    [[nodiscard]] static std::string createSimplePowerString(std::int64_t base, std::int64_t pow, Random& random);
    [[nodiscard]] static std::string createSimpleFractionString(std::int64_t nom, std::int64_t den, Random& random);
    /// The numerator's words and the denominator's word; a 4 is a quarter half of the time.
    [[nodiscard]] static std::pair<std::string, std::string> createSimpleFraction(std::int64_t nom, std::int64_t den,
                                                                                  Random& random);
    /// The simplest fraction within 0.0001 of x, in words; a negative numerator says "negative". Beyond the 32-bit
    /// range the magnitude is cut to it, and a value that is not a number reads as 0.
    [[nodiscard]] static std::pair<std::string, std::string> createFraction(double x, Random& random);
    /// The words of a real number: a whole number, or a fraction near it.
    [[nodiscard]] static std::vector<std::string> createNumberText(double x, Random& random);

    /// Which actions the words touch, indexed by action code.
    [[nodiscard]] static std::array<bool, actionCount> processArray(const std::vector<std::string>& words);
    [[nodiscard]] static bool isWordANumber(std::string_view word);
    /// How many lines the text takes when lines hold maxLineLength characters and break only between words.
    [[nodiscard]] static int calcNumberOfLinesInPhrase(std::string_view text, int maxLineLength = 10);

    /// Reserved for generated word puzzles, which the game does not make yet.
    static void unitTests() {}
    [[nodiscard]] static int getRandomActionId() { return 0; }
    [[nodiscard]] static std::vector<std::string> buildWordArray2GetResult(std::int64_t n, unsigned allowedActions,
                                                                           int numActions = 1, int diffLevel = 1);

private:
    /// A 4 is "quarter" with the given chance, else "fourth".
    [[nodiscard]] static std::string denominatorWord(std::int64_t den, std::int64_t nom, double quarterShare,
                                                     Random& random);
};

} // namespace tally
