// Builds and filters the accepted phrases of a task.
#include "gameplay/numbers/TaskPhrases.h"

#include "gameplay/numbers/NumbersPatternsBuilder.h"
#include "platform/Text.h"

namespace tally {
namespace {

// Turns a task into its accepted phrases, one for each alternative between bars and in the same
// order. The pieces are views into the task's own text; each is taken verbatim or built from the
// expression, then stripped of characters the board has no token for. Text without a bar, even
// empty text, gives one alternative.
std::vector<std::string_view> alternativesOf(std::string_view text) {
    std::vector<std::string_view> alternatives;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        alternatives.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            return alternatives;
        }
        start = bar + 1;
    }
}

} // namespace

std::string keepTokenCharacters(std::string_view phrase, std::u16string_view alphabet) {
    std::u16string kept;
    // Compared as UTF-16 so that a Cyrillic letter is one unit; with a hyphen missing from the
    // alphabet, "twenty-one" becomes "twentyone".
    for (const char16_t c : toUtf16(phrase)) {
        if (c == u' ' || alphabet.find(c) != std::u16string_view::npos) {
            kept += c;
        }
    }
    return toUtf8(kept);
}

std::vector<std::string> acceptedPhrasesOf(const TaskRecord& task, std::u16string_view alphabet, Random& random) {
    std::vector<std::string> phrases;
    for (const std::string_view alternative : alternativesOf(task.phrase ? *task.phrase : task.mathexpr)) {
        const std::string built = task.phrase ? std::string(alternative)
                                              : NumbersPatternsBuilder::buildPhraseFromExpression(alternative, random);
        phrases.push_back(keepTokenCharacters(built, alphabet));
    }
    return phrases;
}

} // namespace tally
