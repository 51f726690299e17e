// English words for numbers: cardinals, ordinals, fraction denominators, exponents and root degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
};

} // namespace tally
