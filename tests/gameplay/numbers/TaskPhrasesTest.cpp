/*
 * Checks the phrases a task accepts once the characters without a token are gone, for built
 * expressions and verbatim phrases alike.
 */
#include "gameplay/numbers/TaskPhrases.h"

#include "gameplay/numbers/NumbersBallanser.h"
#include "platform/loop/Random.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(TaskPhrases, BuildsEveryAlternativeAndKeepsOnlyTokenCharacters) {
    const auto catalogue = Ballanser::create<NumbersBallanser>();
    Random random(5);
    const auto phrasesOf = [&](const TaskRecord& task) {
        return acceptedPhrasesOf(task, catalogue->alphabet4LetterTokens, random);
    };
    EXPECT_EQ(phrasesOf({.n = 8, .mathexpr = "2 plus 6|6 plus 2"}),
              (std::vector<std::string>{"two plus six", "six plus two"}));
    EXPECT_EQ(phrasesOf({.n = 45, .mathexpr = "45"}), std::vector<std::string>{"forty-five"});
    // Verbatim phrases skip the builder: their digits and capitals are dropped like any character without a token.
    EXPECT_EQ(phrasesOf({.n = 3, .mathexpr = "7", .phrase = "Три 3|п’ять мінус два"}),
              (std::vector<std::string>{"ри ", "пять мінус два"}));
    EXPECT_EQ(phrasesOf({.n = 1, .mathexpr = "о'дин, (1)."}), std::vector<std::string>{"о'дин the one"});
}

} // namespace
} // namespace tally
