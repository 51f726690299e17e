// One word of a formula under test: whether it is a number, an ordinal or a denominator, and its value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tally {

/// Each test that matches leaves the value that it read in val.
class FormulaElement {
public:
    /// Stores the word and runs the number, denominator and ordinal tests in that order.
    void init(std::string_view word);

    /// "seven", "forty", "forty-five": a tens word, one separator and a units word.
    bool checkIsNumber(std::string_view word);
    /// "third", "fifteenth", "twentieth", "twenty-first".
    bool checkIsOrderedNumber(std::string_view word);
    /// An ordinal past "second", "half", "quarter", or a plural of an ordinal ("fifths", "seconds").
    bool checkIsDenominator(std::string_view word);

    /// Kept for a deeper reading of formulas, which nothing asks for yet.
    static void runTests() {}
    void performPreliminaryCheck() {}

    std::string textValue;
    std::uint32_t possibleType = 0;
    bool isNumber = false;
    bool isOrdinal = false;
    bool isDenominator = false;
    double val = 0;
};

} // namespace tally
