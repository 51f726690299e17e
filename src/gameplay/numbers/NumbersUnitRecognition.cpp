// Tells which topics of arithmetic a list of words touches, and how many lines a phrase takes.
#include "gameplay/numbers/FormulaElement.h"
#include "gameplay/numbers/NumbersUnit.h"
#include "platform/Text.h"

namespace tally {
namespace {

// Sets one flag per topic that a word list touches, and estimates how many lines a phrase fills.
// Each word is classified as a FormulaElement and looked up in the trigger rows of
// actionsIdentifiers; sequences and fractions also depend on the neighbouring words. The
// number-word test and the line count stand apart from this and share no state with it.
bool isIn(std::string_view word, const NumbersUnit::WordList& list) {
    return NumbersUnit::getValueIdInArray(word, list) >= 0;
}

} // namespace

std::array<bool, NumbersUnit::actionCount> NumbersUnit::processArray(const std::vector<std::string>& words) {
    std::array<bool, actionCount> touched{};
    // Filled for the whole list before the scan, because the scan also reads the elements before
    // and after the current word.
    std::vector<FormulaElement> elements(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        elements[i].init(words[i]);
    }
    // Sequences own two rows of the table: words of this row count only after an ordinal, words of
    // the next row wherever they stand.
    const WordList& afterOrdinal = actionsIdentifiers[ACTION_SEQ];
    const WordList& anywhere = actionsIdentifiers[ACTION_SEQ + 1];
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (int action = ACTION_PLUS; action <= ACTION_RECR; ++action) {
            if (isIn(words[i], actionsIdentifiers[static_cast<std::size_t>(action)])) {
                touched[static_cast<std::size_t>(action)] = true;
            }
        }
        // An ordinal names a sequence when a sequence word follows it, directly or after one number.
        if (elements[i].isOrdinal && i + 1 < words.size()) {
            if (isIn(words[i + 1], afterOrdinal) ||
                (elements[i + 1].isNumber && i + 2 < words.size() && isIn(words[i + 2], afterOrdinal))) {
                touched[ACTION_SEQ] = true;
            }
        }
        if (isIn(words[i], anywhere)) {
            touched[ACTION_SEQ] = true;
        }
        if (elements[i].isDenominator && i > 0 && elements[i - 1].isNumber) {
            touched[ACTION_FRAC] = true;
        }
    }
    return touched;
}

bool NumbersUnit::isWordANumber(std::string_view word) {
    for (const std::string_view digit : digitNames) {
        if (word == digit) {
            return true;
        }
    }
    for (const std::string_view tens : tensNames) {
        // A tens name may stand anywhere inside the word, so a joined compound counts too, while a
        // digit name has to be the whole word.
        if (word.find(tens) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int NumbersUnit::calcNumberOfLinesInPhrase(std::string_view text, int maxLineLength) {
    int lines = 1;
    int used = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        // Measured in UTF-16 units, since a Cyrillic letter takes two bytes in UTF-8 but one place
        // on the line.
        const auto length = static_cast<int>(toUtf16(text.substr(start, blank - start)).size());
        // The blank after a word is added to the used length but not tested: "two plus" fits a
        // limit of 8 (3 + 1 + 4) and takes two lines at 7.
        if (used + length <= maxLineLength) {
            used += length + 1;
        } else {
            used = length;
            ++lines;
        }
        start = blank + 1;
    }
    return lines;
}

} // namespace tally
