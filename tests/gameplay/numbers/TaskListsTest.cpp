// Checks the built-in task lists as a player meets them: every accepted phrase is worth the number shown, the
// board never offers a second true answer it would refuse, and the lists keep the shape the game relies on.
#include "gameplay/numbers/TaskLists.h"

#include "gameplay/numbers/NumbersPatternsBuilder.h"
#include "gameplay/numbers/TaskListsReader.h"
#include "platform/Text.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"
#include "platform/loop/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace tally {
namespace {

using testing::PhraseLanguage;

// Holds the lower-case letters of both languages plus the hyphen and the apostrophe. Digits,
// capitals and the blank are absent on purpose: the spelling check below admits the blank
// separately, because it parts words and is not a letter to place.
const std::u16string tokenAlphabet = toUtf16("abcdefghijklmnopqrstuvwxyz-абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'");

// Keeps empty pieces, so a stray separator shows up as a piece and does not vanish: "a||b" gives
// "a", "" and "b". An empty text gives no pieces at all.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream{text};
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    // std::getline reports nothing after a final separator, so the empty last piece is added by
    // hand. Without it "a|" would pass as one alternative, and a phrase with a blank at its end
    // would look well formed.
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

/// The accepted phrases as the board gets them, the board phrase first, before the board drops the
/// characters that have no token.
std::vector<std::string> acceptedPhrases(const TaskRecord& task) {
    // A verbatim phrase takes the place of the expression entirely; the builder is not run for
    // such a task.
    if (task.phrase) {
        return splitAt(*task.phrase, '|');
    }
    // Each call starts again from the same seed, so a random choice made while building comes out
    // alike whenever a test asks for the same task's phrases. The alternatives of one task draw
    // from one generator in turn.
    Random random{7};
    std::vector<std::string> phrases;
    for (const auto& expression : splitAt(task.mathexpr, '|')) {
        phrases.push_back(NumbersPatternsBuilder::buildPhraseFromExpression(expression, random));
    }
    return phrases;
}

// Works on single bytes, which is enough for UTF-8: the bytes of a Cyrillic letter all lie outside
// the range of the ASCII digits.
bool hasDigits(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words are turned into UTF-16 so that size() counts letters: a Ukrainian letter takes two
// bytes in UTF-8 but one unit here. Two blanks in a row leave an empty word in the result, which
// the spelling test looks for.
std::vector<std::u16string> wordsOf(const std::string& phrase) {
    std::vector<std::u16string> words;
    for (const auto& word : splitAt(phrase, ' ')) {
        words.push_back(toUtf16(word));
    }
    return words;
}

// Drops only the blanks; hyphens and apostrophes stay and count as letters, so "forty-five" has
// ten.
std::u16string letters(const std::string& phrase) {
    std::u16string result;
    for (const char16_t c : toUtf16(phrase)) {
        if (c != u' ') {
            result.push_back(c);
        }
    }
    return result;
}

// Gives the lengths in word order, so two phrases with equal results fill the same row of slots:
// "two plus six" and "six plus two" both give 3, 4, 3.
std::vector<std::size_t> wordLengths(const std::string& phrase) {
    std::vector<std::size_t> lengths;
    for (const auto& word : wordsOf(phrase)) {
        lengths.push_back(word.size());
    }
    return lengths;
}

// Goes by the end of the key alone: a key without "_uk" counts as English, so a list in a third
// language would be read by the wrong rules until this is extended.
PhraseLanguage languageOf(const TaskList& list) {
    return list.key.ends_with("_uk") ? PhraseLanguage::ukrainian : PhraseLanguage::english;
}

// The index counts from zero, so the task for number 1 in the main list is reported as "#0".
std::string describe(const TaskList& list, std::size_t index, const std::string& phrase) {
    return list.key + " #" + std::to_string(index) + " \"" + phrase + "\"";
}

const TaskList& listOf(const std::string& key) {
    const auto& lists = builtInTaskLists();
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const TaskList& l) { return l.key == key; });
    EXPECT_NE(found, lists.end()) << key;
    return *found;
}

/// Every phrase made by putting words of one length in each other's places: to the player these fit the
/// same slots.
std::set<std::string> reorderings(const std::string& phrase) {
    const auto words = splitAt(phrase, ' ');
    // Groups the places of the words by length in letters, not bytes; otherwise a Ukrainian word
    // and an English-style token of the same byte count would be taken as interchangeable.
    std::map<std::size_t, std::vector<std::size_t>> byLength;
    for (std::size_t k = 0; k < words.size(); ++k) {
        byLength[toUtf16(words[k]).size()].push_back(k);
    }
    std::vector<std::vector<std::size_t>> classes;
    for (auto& [length, places] : byLength) {
        // A word whose length no other word shares has nowhere else to go, so its place is left
        // out of the search and keeps the word it got from the copy below.
        if (places.size() > 1) {
            classes.push_back(places);
        }
    }
    std::set<std::string> result;
    std::vector<std::string> current = words;
    // Each level of the recursion settles one group of equal lengths and leaves the rest to the
    // next level, so the result covers every combination of the groups' orders. For "two plus six"
    // the only group is places 0 and 2, which gives "six plus two" and the phrase itself. The
    // number of visits is the product of the factorials of the group sizes, so many words of one
    // length make it slow.
    std::function<void(std::size_t)> walk = [&](std::size_t which) {
        if (which == classes.size()) {
            std::string joined;
            for (const auto& word : current) {
                joined += (joined.empty() ? "" : " ") + word;
            }
            result.insert(joined);
            return;
        }
        const auto& places = classes[which];
        std::vector<std::string> items;
        for (const auto place : places) {
            items.push_back(words[place]);
        }
        // std::next_permutation stops after the highest order, so it reaches all orders only when
        // it starts from the lowest. It also treats equal words as one, so a repeated word causes
        // no repeated visits.
        std::sort(items.begin(), items.end());
        do {
            for (std::size_t k = 0; k < places.size(); ++k) {
                current[places[k]] = items[k];
            }
            walk(which + 1);
        } while (std::next_permutation(items.begin(), items.end()));
    };
    walk(0);
    return result;
}

// One row of expected figures for a list. The number function takes the zero-based position of a
// task, and the last three fields count tasks, not texts or phrases.
struct Shape {
    std::string key;
    std::size_t tasks;
    std::function<int(std::size_t)> numberAt;
    std::size_t withExplanation;
    std::size_t withHint;
    std::size_t withTwoAlternatives;
};

TEST(TaskLists, HaveTheLengthsNumbersAndCountsOfTheCatalogue) {
    const auto main = [](std::size_t k) { return static_cast<int>(k) + 1; };
    // Returns a function that ignores the position. It holds its own copy of n, so it stays valid
    // in the table after this call has ended.
    const auto always = [](int n) { return [n](std::size_t) { return n; }; };
    // The languages share every figure except the last for the main list, 4 against 8. Whether a
    // second answer exists depends on which words happen to have equal lengths, and that differs
    // between the languages. Adding or removing a task means changing its row here.
    const std::vector<Shape> shapes{
        {"main_en", 60, main, 7, 3, 4},           {"main_uk", 60, main, 7, 3, 8},
        {"quest_1_en", 100, always(1), 11, 0, 0}, {"quest_1_uk", 100, always(1), 11, 0, 0},
        {"quest_2_en", 20, always(2), 1, 0, 0},   {"quest_2_uk", 20, always(2), 1, 0, 0},
        {"quest_3_en", 16, always(3), 1, 0, 0},   {"quest_3_uk", 16, always(3), 1, 0, 0},
        {"bonus_en", 1, always(3), 0, 0, 0},      {"bonus_uk", 1, always(3), 0, 0, 0},
    };
    for (const auto& shape : shapes) {
        const auto& list = listOf(shape.key);
        // A wrong length ends the whole test, since one missing task would shift every later
        // number and bury the cause under follow-on failures.
        ASSERT_EQ(list.tasks.size(), shape.tasks) << shape.key;
        std::size_t explained = 0;
        std::size_t hinted = 0;
        std::size_t twoAlternatives = 0;
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            const auto& task = list.tasks[k];
            EXPECT_EQ(task.n, shape.numberAt(k)) << shape.key << " #" << k;
            explained += task.expl ? 1 : 0;
            hinted += task.hint ? 1 : 0;
            const auto count = acceptedPhrases(task).size();
            // With at most two phrases allowed, counting the tasks that have exactly two counts
            // all tasks that have any alternative.
            EXPECT_LE(count, 2U) << describe(list, k, task.mathexpr);
            twoAlternatives += count == 2 ? 1 : 0;
        }
        EXPECT_EQ(explained, shape.withExplanation) << shape.key;
        EXPECT_EQ(hinted, shape.withHint) << shape.key;
        EXPECT_EQ(twoAlternatives, shape.withTwoAlternatives) << shape.key;
    }
}

TEST(TaskLists, RunInParallelInBothLanguagesWithTheirExplanationsAndHintsInPlace) {
    for (const std::string sequence : {"main", "quest_1", "quest_2", "quest_3", "bonus"}) {
        const auto& english = listOf(sequence + "_en");
        const auto& ukrainian = listOf(sequence + "_uk");
        // This must stop the test on a mismatch, because the loop below uses the English length to
        // index the Ukrainian tasks as well.
        ASSERT_EQ(english.tasks.size(), ukrainian.tasks.size()) << sequence;
        for (std::size_t k = 0; k < english.tasks.size(); ++k) {
            EXPECT_EQ(english.tasks[k].n, ukrainian.tasks[k].n) << sequence << " #" << k;
            // Explanations and hints are optional, and two absent ones compare equal. The check
            // therefore also fails when only one language has the text.
            EXPECT_EQ(english.tasks[k].expl, ukrainian.tasks[k].expl) << sequence << " #" << k;
            EXPECT_EQ(english.tasks[k].hint, ukrainian.tasks[k].hint) << sequence << " #" << k;
        }
    }
    const auto& main = listOf("main_en").tasks;
    // The shape test allows three hints in the main list, so together the two tests say that the
    // first three tasks have a hint and no later one does.
    EXPECT_EQ(main[0].hint, "TXID_MATHHINT_FIR");
    EXPECT_EQ(main[1].hint, "TXID_MATHHINT_SEC");
    EXPECT_EQ(main[2].hint, "TXID_MATHHINT_THI");
    std::vector<int> explained;
    for (const auto& task : main) {
        if (task.expl) {
            explained.push_back(task.n);
        }
    }
    // These are the numbers of the seven tasks that the shape test counts. Only the English list
    // is read, since the loop above has already compared the Ukrainian explanations with it place
    // by place.
    EXPECT_EQ(explained, (std::vector<int>{16, 27, 30, 32, 42, 53, 60}));
}

TEST(TaskLists, UseEveryExplanationAndNoOther) {
    // The set is checked from both sides: an id used by a task but absent here fails inside the
    // loop, and an id listed here that no task uses fails at the final comparison. A new
    // explanation therefore has to be added here too.
    const std::set<std::string> known{
        "TXID_MATH_EXPL_SQUARE",     "TXID_MATH_SAMP_SQUARE",    "TXID_MATH_EXPL_CUBE",      "TXID_MATH_SAMP_CUBE",
        "TXID_MATH_EXPL_ROOT",       "TXID_MATH_SAMP_ROOT",      "TXID_MATH_EXPL_POWER",     "TXID_MATH_SAMP_POWER",
        "TXID_MATH_EXPL_42LATER",    "TXID_MATH_EXPL_PRIMES",    "TXID_MATH_SAMP_PRIMES",    "TXID_MATH_EXPL_COMPOSITE",
        "TXID_MATH_EXPL_1NOTPRIME",  "TXID_MATH_EXPL_LCM",       "TXID_MATH_SAMP_LCM",       "TXID_MATH_EXPL_GCD",
        "TXID_MATH_SAMP_GCD",        "TXID_MATH_EXPL_ZEROPOWER", "TXID_MATH_EXPL_FACTORIAL", "TXID_MATH_SAMP_FACTORIAL",
        "TXID_MATH_EXPL_FACTORIAL0", "TXID_MATH_EXPL_1_16",      "TXID_MATH_EXPL_COS",       "TXID_MATH_EXPL_ARITHMEAN",
        "TXID_MATH_EXPL_GEOMEAN",    "TXID_MATH_EXPL_SQRT2_1",   "TXID_MATH_EXPL_LN",        "TXID_MATH_SAMP_LN1",
        "TXID_MATH_EXPL_LOGBASE",    "TXID_MATH_SAMP_LOGBASE",   "TXID_MATH_EXPL_LBIN",      "TXID_MATH_SAMP_LBIN"};
    std::set<std::string> used;
    for (const auto& list : builtInTaskLists()) {
        for (const auto& task : list.tasks) {
            if (!task.expl) {
                continue;
            }
            // Ids are joined by ": " or ". ", which stay in the shown text.
            std::string text = *task.expl;
            for (const std::string joiner : {": ", ". "}) {
                // Each joiner is two characters and its replacement one, a plain blank that can't
                // match again, so searching from the start every time still ends. "A: B. C"
                // becomes "A B C" and then splits into three ids.
                for (auto at = text.find(joiner); at != std::string::npos; at = text.find(joiner)) {
                    text.replace(at, joiner.size(), " ");
                }
            }
            for (const auto& id : splitAt(text, ' ')) {
                // Punctuation that is not part of a joiner stays attached to its id, so a list
                // that ends in a full stop fails here as an unknown id.
                EXPECT_TRUE(known.contains(id)) << list.key << ": " << *task.expl;
                used.insert(id);
            }
        }
    }
    EXPECT_EQ(used, known);
}

TEST(TaskLists, WriteMostNumbersAsTheCatalogueSays) {
    for (const auto& list : builtInTaskLists()) {
        // Tasks with a verbatim phrase are left out, because their expression is never turned into
        // the text of the board and its digits don't matter.
        const auto withDigits = std::count_if(list.tasks.begin(), list.tasks.end(), [](const TaskRecord& task) {
            return !task.phrase && hasDigits(task.mathexpr);
        });
        if (list.key == "main_en") {
            EXPECT_EQ(withDigits, 38);
        } else if (list.key == "bonus_en") {
            // The bonus list needs its own branch: its single task is written with digits, and the
            // rule of less than half in the last branch would refuse it, as 1 * 2 is not below 1.
            EXPECT_EQ(withDigits, 1);
        } else if (languageOf(list) == PhraseLanguage::ukrainian) {
            EXPECT_EQ(withDigits, 0) << list.key << ": the board reads digit runs out in English only";
        } else {
            // Doubling the count asks for less than half without rounding: at most 49 of 100
            // tasks, 9 of 20 or 7 of 16.
            EXPECT_LT(withDigits * 2, static_cast<long>(list.tasks.size())) << list.key;
        }
    }
    const auto& englishBonus = listOf("bonus_en").tasks.front();
    EXPECT_FALSE(englishBonus.phrase);
    EXPECT_TRUE(englishBonus.mathvar);
    EXPECT_TRUE(listOf("bonus_uk").tasks.front().phrase);
}

TEST(TaskLists, SpellEveryPhraseWithTokensOnlyAndFitTheBoard) {
    for (const auto& list : builtInTaskLists()) {
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            const auto phrases = acceptedPhrases(list.tasks[k]);
            for (const auto& phrase : phrases) {
                for (const char16_t c : toUtf16(phrase)) {
                    EXPECT_TRUE(c == u' ' || tokenAlphabet.find(c) != std::u16string::npos)
                        << describe(list, k, phrase) << " holds a character that gets no token";
                }
                const auto words = wordsOf(phrase);
                // An empty word stands for a blank at the start, a blank at the end or two blanks
                // together, since the splitting keeps empty pieces.
                EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](const auto& w) { return w.empty(); }))
                    << describe(list, k, phrase) << " needs single blanks between words";
            }
            // Only the first phrase is measured. The reordering test requires every alternative to
            // have the same word lengths and the same letters, so these limits then hold for it as
            // well.
            const auto& board = phrases.front();
            const auto boardLetters = letters(board);
            std::map<char16_t, int> counts;
            for (const char16_t c : boardLetters) {
                ++counts[c];
            }
            const auto words = wordsOf(board);
            const auto longest = std::max_element(words.begin(), words.end(),
                                                  [](const auto& a, const auto& b) { return a.size() < b.size(); });
            const auto mostRepeated = std::max_element(
                counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            const auto where = describe(list, k, board);
            EXPECT_GE(boardLetters.size(), 3U) << where;
            EXPECT_LE(boardLetters.size(), 58U) << where;
            // This limit counts the blanks too and isn't implied by the others: 58 letters in 13
            // words would need 12 blanks, 70 characters in all, and fail here while passing the
            // letter and word limits.
            EXPECT_LE(toUtf16(board).size(), 69U) << where;
            // The number of different letters is limited here, and how often the commonest one
            // comes is limited below. A phrase can break either limit while its total length is
            // fine.
            EXPECT_LE(counts.size(), 24U) << where;
            EXPECT_LE(words.size(), 13U) << where;
            EXPECT_LE(longest->size(), 13U) << where;
            EXPECT_LE(mostRepeated->second, 14) << where;
        }
    }
}

TEST(TaskLists, AreWorthTheirNumberOnTheOnlyNaturalReading) {
    for (const auto& list : builtInTaskLists()) {
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            const auto& task = list.tasks[k];
            for (const auto& phrase : acceptedPhrases(task)) {
                // Each alternative is read by itself, so a second answer with a wrong value is
                // caught even when the board phrase is right. A failure prints the values found,
                // which shows how the phrase was understood.
                const auto reading = testing::readPhrase(phrase, languageOf(list));
                EXPECT_TRUE(reading.isWorth(task.n)) << describe(list, k, phrase) << " is not worth " << task.n << ": "
                                                     << ::testing::PrintToString(reading.values);
            }
        }
    }
}

TEST(TaskLists, AcceptEveryTrueReorderingThatFitsTheSlots) {
    for (const auto& list : builtInTaskLists()) {
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            const auto& task = list.tasks[k];
            const auto phrases = acceptedPhrases(task);
            const auto& board = phrases.front();
            // Starts at 1 because phrase 0 is the board phrase that the others are compared with;
            // a task with one phrase skips this loop.
            for (std::size_t a = 1; a < phrases.size(); ++a) {
                EXPECT_NE(phrases[a], board) << describe(list, k, board);
                // The lengths must agree in order as well as in number: "two plus eleven" would
                // not fit the slots of "eleven plus two", though both use the same letters.
                EXPECT_EQ(wordLengths(phrases[a]), wordLengths(board))
                    << describe(list, k, phrases[a]) << " does not fit the board's slots";
                auto mine = letters(phrases[a]);
                auto boards = letters(board);
                // Sorting both copies makes the comparison ignore order but not repeats, so an
                // alternative has to use up exactly the letters of the board phrase.
                std::sort(mine.begin(), mine.end());
                std::sort(boards.begin(), boards.end());
                EXPECT_EQ(mine, boards) << describe(list, k, phrases[a]) << " needs other tokens";
            }
            for (const auto& reordered : reorderings(board)) {
                // The reorderings include the board phrase itself, and this skips it along with
                // the listed alternatives. What remains are arrangements the board would turn
                // down, and none of them may be worth the number. "Two plus six" for 8 thus needs
                // "six plus two" beside it, while "six minus two" for 4 needs nothing, as the
                // other order gives -4.
                if (std::find(phrases.begin(), phrases.end(), reordered) != phrases.end()) {
                    continue;
                }
                EXPECT_FALSE(testing::readPhrase(reordered, languageOf(list)).isWorth(task.n))
                    << describe(list, k, board) << " would refuse the true \"" << reordered << "\"";
            }
        }
    }
}

TEST(TaskLists, NeverRepeatAPhraseNorRunOneTemplateWithOtherNumbers) {
    for (const auto& list : builtInTaskLists()) {
        // Starts empty for each list, so the same phrase may appear in two lists but not twice in
        // one. Two equal alternatives within one task are caught as well.
        std::set<std::string> seen;
        std::string previousTemplate;
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            const auto phrases = acceptedPhrases(list.tasks[k]);
            for (const auto& phrase : phrases) {
                EXPECT_TRUE(seen.insert(phrase).second) << describe(list, k, phrase) << " comes twice";
            }
            const auto shape = testing::phraseTemplate(phrases.front(), languageOf(list));
            // A template that is nothing but "#" may follow itself. Any other template must differ
            // from the one directly before it, but it may return after a different task.
            if (shape != "#") {
                EXPECT_NE(shape, previousTemplate) << describe(list, k, phrases.front()) << " repeats the task before";
            }
            previousTemplate = shape;
        }
    }
}

// Gives one form per task, from the board phrase only and in task order. The comparison of opening
// tasks below depends on that order.
std::vector<std::string> formsOf(const TaskList& list) {
    std::vector<std::string> forms;
    for (const auto& task : list.tasks) {
        forms.push_back(testing::phraseTemplate(acceptedPhrases(task).front(), languageOf(list)));
    }
    return forms;
}

TEST(TaskLists, GiveEverySequenceIdeasOfItsOwn) {
    for (const auto& list : builtInTaskLists()) {
        std::map<std::string, int> uses;
        for (const auto& form : formsOf(list)) {
            ++uses[form];
        }
        for (const auto& [form, count] : uses) {
            // The limit applies within one list; a form used six times in one list may be used
            // again in another.
            EXPECT_LE(count, 6) << list.key << ": \"" << form << "\" comes " << count << " times";
        }
    }
    for (const std::string language : {"_en", "_uk"}) {
        const auto first = formsOf(listOf("quest_1" + language));
        const std::set<std::string> fromFirst(first.begin(), first.end());
        const auto two = formsOf(listOf("quest_2" + language));
        const auto three = formsOf(listOf("quest_3" + language));
        for (const auto* later : {&two, &three}) {
            const auto replayed = std::count_if(later->begin(), later->end(),
                                                [&](const std::string& form) { return fromFirst.contains(form); });
            // Counts tasks, not different forms, so one borrowed form used three times counts
            // three times. Up to a third is allowed: 6 of the 20 twos and 5 of the 16 threes.
            EXPECT_LE(replayed * 3, static_cast<long>(later->size())) << language << ": too many forms of the ones";
        }
        // Takes the first four forms of the twos as a set, so a shared form is found at any
        // position among the four. It relies on both lists having at least four tasks, and the
        // shape test fixes them at 20 and 16.
        const std::set<std::string> twoOpens(two.begin(), two.begin() + 4);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_FALSE(twoOpens.contains(three[k])) << language << ": the twos and threes open alike";
        }
    }
}

TEST(TaskLists, SoundRightInUkrainian) {
    // Euphony: "й" rather than "і" after a vowel, "із" rather than "з" between two consonants.
    const std::u16string vowels = u"аеєиіїоуюя";
    const auto isVowel = [&](char16_t c) { return vowels.find(c) != std::u16string::npos; };
    for (const auto& list : builtInTaskLists()) {
        if (languageOf(list) != PhraseLanguage::ukrainian) {
            continue;
        }
        for (std::size_t k = 0; k < list.tasks.size(); ++k) {
            for (const auto& phrase : acceptedPhrases(list.tasks[k])) {
                const auto words = wordsOf(phrase);
                // The rule looks at both neighbours, so the first and the last word are never
                // tested. Writing w + 1 < size() also keeps the loop from running on short
                // phrases, where size() - 1 could wrap round to a huge unsigned number.
                for (std::size_t w = 1; w + 1 < words.size(); ++w) {
                    const bool afterVowel = isVowel(words[w - 1].back());
                    const bool beforeVowel = isVowel(words[w + 1].front());
                    // Only the word before decides here: "два і п'ять" fails, while "п'ять і два"
                    // passes, because the soft sign is not among the vowels and counts as a
                    // consonant.
                    EXPECT_FALSE(words[w] == u"і" && afterVowel) << describe(list, k, phrase) << " wants \"й\"";
                    // A vowel on either side is enough to allow "з"; the phrase fails only when
                    // both neighbours bring a consonant or a soft sign to it.
                    EXPECT_FALSE(words[w] == u"з" && !afterVowel && !beforeVowel)
                        << describe(list, k, phrase) << " wants \"із\"";
                }
            }
        }
    }
}

// Flattens the groups of the file into one map from id to text; an id found in two groups keeps
// the later text. Text that can't be parsed or has no "phrases" gives an empty map, so the calling
// test reports every id as missing.
std::map<std::string, std::string> translationsIn(const std::string& language) {
    std::ifstream file(DataFolders::ofThisProgram().application / "data" / "translations" / (language + ".json"),
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const auto json = parseJson(text.str());
    std::map<std::string, std::string> phrases;
    if (!json || !json->contains("phrases")) {
        return phrases;
    }
    for (const auto& [group, texts] : json->at("phrases").items()) {
        for (const auto& [id, phrase] : texts.items()) {
            // A value that is not a string becomes an empty text, which the caller treats like a
            // missing one.
            phrases[id] = phrase.is_string() ? phrase.get<std::string>() : std::string{};
        }
    }
    return phrases;
}

TEST(TaskLists, HaveEveryTextTheyShowInBothLanguages) {
    // These ids are not named by any task, so they are listed by hand; the hints and explanations
    // of all lists join them below.
    std::set<std::string> ids{"TXID_SEQNM_NATURAL", "TXID_SEQNM_ONE", "TXID_SEQNM_TWO", "TXID_SEQNM_THREE",
                              "TXID_SEQ_UNLOCK_COND"};
    for (const auto& list : builtInTaskLists()) {
        for (const auto& task : list.tasks) {
            if (task.hint) {
                ids.insert(*task.hint);
            }
            if (task.expl) {
                std::string text = *task.expl;
                // Every colon and full stop becomes a blank, and reading with >> skips runs of
                // blanks. This is looser than the check of explanation ids above, which wants the
                // exact joiners.
                std::replace(text.begin(), text.end(), ':', ' ');
                std::replace(text.begin(), text.end(), '.', ' ');
                std::stringstream words{text};
                for (std::string id; words >> id;) {
                    ids.insert(id);
                }
            }
        }
    }
    for (const std::string language : {"en", "uk"}) {
        // The copy is not const because the checks at the end use operator[]. For a missing id
        // that inserts an empty text, so the search for the placeholder fails as a normal
        // expectation.
        auto phrases = translationsIn(language);
        for (const auto& id : ids) {
            const auto found = phrases.find(id);
            EXPECT_TRUE(found != phrases.end() && !found->second.empty()) << id << " has no " << language << " text";
        }
        // The unlock text takes the count and the sequence's name.
        EXPECT_NE(phrases["TXID_SEQ_UNLOCK_COND"].find("_0_"), std::string::npos) << language;
        EXPECT_NE(phrases["TXID_SEQ_UNLOCK_COND"].find("_1_"), std::string::npos) << language;
    }
}

} // namespace
} // namespace tally
