// Reads the value of number, ordinal and denominator words.
#include "gameplay/numbers/FormulaElement.h"

#include "gameplay/numbers/NumbersUnit.h"

#include <optional>

namespace tally {
namespace {

// Reads one English word as a cardinal, an ordinal or a denominator by comparing it with the name
// tables of NumbersUnit. init runs the three checks in turn, and each writes val only when it
// matches, so a later match overwrites an earlier one. A word that matches nothing clears the
// three flags but leaves val as it was. The comparisons are exact, so case matters.
std::optional<int> cardinalOf(std::string_view word) {
    for (std::size_t i = 0; i < NumbersUnit::digitNames.size(); ++i) {
        if (word == NumbersUnit::digitNames[i]) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t j = 0; j < NumbersUnit::tensNames.size(); ++j) {
        const std::string_view tens = NumbersUnit::tensNames[j];
        if (!word.starts_with(tens)) {
            continue;
        }
        const int value = 20 + 10 * static_cast<int>(j);
        if (word == tens) {
            return value;
        }
        // One separator, usually the hyphen, between the tens and the units.
        const std::string_view units = word.substr(std::min(word.size(), tens.size() + 1));
        for (int k = 1; k <= 9; ++k) {
            if (units == NumbersUnit::digitNames[static_cast<std::size_t>(k)]) {
                return value + k;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> ordinalOf(std::string_view word) {
    for (std::size_t i = 0; i < NumbersUnit::orderDigitNames.size(); ++i) {
        if (word == NumbersUnit::orderDigitNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    // From thirteen up the ordinal is the cardinal name plus "th", and the index is the value:
    // index 14 gives 14.
    for (std::size_t i = 13; i < NumbersUnit::digitNames.size(); ++i) {
        if (word == std::string(NumbersUnit::digitNames[i]) + "th") {
            return static_cast<int>(i);
        }
    }
    for (std::size_t j = 0; j < NumbersUnit::tensNames.size(); ++j) {
        const std::string_view tens = NumbersUnit::tensNames[j];
        const int value = 20 + 10 * static_cast<int>(j);
        // The last letter of the tens name gives way to "ieth", as "twenty" becomes "twentieth".
        if (word == std::string(tens.substr(0, tens.size() - 1)) + "ieth") {
            return value;
        }
        if (!word.starts_with(tens)) {
            continue;
        }
        // For "twenty-third" the separator is skipped and "third" is left; it sits at index 2, so
        // the result is 20 + 2 + 1 = 23.
        const std::string_view units = word.substr(std::min(word.size(), tens.size() + 1));
        for (std::size_t k = 0; k < 9; ++k) {
            if (units == NumbersUnit::orderDigitNames[k]) {
                return value + static_cast<int>(k) + 1;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Flags can hold together: "third" is both a denominator and an ordinal, with val 3 either way.
void FormulaElement::init(std::string_view word) {
    textValue = word;
    isNumber = checkIsNumber(word);
    isDenominator = checkIsDenominator(word);
    isOrdinal = checkIsOrderedNumber(word);
}

// Besides answering, it stores the value in val, as the other two checks do.
bool FormulaElement::checkIsNumber(std::string_view word) {
    const auto value = cardinalOf(word);
    if (value) {
        val = *value;
    }
    return value.has_value();
}

bool FormulaElement::checkIsOrderedNumber(std::string_view word) {
    const auto value = ordinalOf(word);
    if (value) {
        val = *value;
    }
    return value.has_value();
}

bool FormulaElement::checkIsDenominator(std::string_view word) {
    std::optional<int> value;
    // These two words are kept as ordinals only, whereas "third" or "fifth" may also name a part
    // of a whole.
    if (word != "first" && word != "second") {
        value = ordinalOf(word);
    }
    if (!value && (word == "half" || word == "halves")) {
        value = 2;
    }
    if (!value && (word == "quarter" || word == "quarters")) {
        value = 4;
    }
    // Handles plurals by dropping the last letter: "thirds" becomes "third" and gives 3. It is
    // tried only when the word as it stands has no value.
    if (!value && !word.empty()) {
        value = ordinalOf(word.substr(0, word.size() - 1));
    }
    if (value) {
        val = *value;
    }
    return value.has_value();
}

} // namespace tally
