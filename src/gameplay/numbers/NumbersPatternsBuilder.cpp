// Reduces a task expression to its phrase: digit runs to operands, bracket groups innermost first, then signs.
#include "gameplay/numbers/NumbersPatternsBuilder.h"

#include "gameplay/numbers/NumbersUnit.h"
#include "platform/loop/Random.h"

#include <algorithm>
#include <limits>

namespace tally {
namespace {

// Stands for one operand in the working text, whatever its value. The n-th mark belongs to the
// n-th entry of the operand list, so a step that changes one must change the other to match.
// "12+(3*45)" becomes "1+(1*1)" with operands 12, 3 and 45.
constexpr char operandMark = '1';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run too long for a 32-bit number has no words of its own, so it is read out digit by digit.
NumbersPatternsBuilder::Operand operandOfDigitRun(std::string_view run) {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    // The test after each digit stops the loop as soon as value passes 2147483647, so the 64-bit
    // value can't overflow however long the run is. 2147483647 stays a number and 2147483648
    // becomes digit names.
    for (const char digit : run) {
        value = value * 10 + (digit - '0');
        if (value > largest) {
            std::string words;
            for (const char each : run) {
                words += words.empty() ? "" : " ";
                words += NumbersUnit::digitNames[static_cast<std::size_t>(each - '0')];
            }
            return words;
        }
    }
    return static_cast<std::int32_t>(value);
}

struct BracketPair {
    std::size_t open = std::string::npos;
    std::size_t close = std::string::npos;
};

// The last pair at the greatest depth. Brackets that pair with nothing stay plain characters, so a text whose
// brackets do not match still reduces and ends.
std::optional<BracketPair> innermostGroup(const std::string& text) {
    std::vector<std::size_t> opened;
    std::optional<BracketPair> found;
    std::size_t foundDepth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            opened.push_back(i);
        } else if (text[i] == ')' && !opened.empty()) {
            const std::size_t depth = opened.size();
            // Equal depth replaces the earlier find, so "(1)+(1)" gives the second group, while in
            // "((1)+1)" the outer pair, closed last at depth 1, can't displace the inner one at
            // depth 2.
            if (depth >= foundDepth) {
                found = BracketPair{opened.back(), i};
                foundDepth = depth;
            }
            opened.pop_back();
        }
    }
    return found;
}

bool isPhrase(const NumbersPatternsBuilder::Operand& operand) {
    return std::holds_alternative<std::string>(operand);
}

int weightOf(const NumbersPatternsBuilder::PatternRecord& pattern, std::size_t phrase) {
    return phrase < pattern.weights.size() ? pattern.weights[phrase] : 1;
}

} // namespace

// Works in two stages: digit runs become marks and operands, then applyPattern2Expression reduces
// one bracket group per round until no mark is left.
std::string NumbersPatternsBuilder::buildPhraseFromExpression(std::string_view expression, Random& random) {
    std::string working;
    std::vector<Operand> operands;
    for (std::size_t i = 0; i < expression.size();) {
        if (!isDigit(expression[i])) {
            working += expression[i++];
            continue;
        }
        const std::size_t start = i;
        while (i < expression.size() && isDigit(expression[i])) {
            ++i;
        }
        working += operandMark;
        operands.push_back(operandOfDigitRun(expression.substr(start, i - start)));
    }
    while (working.find(operandMark) != std::string::npos) {
        std::string reduced = applyPattern2Expression(working, operands, random);
        // An unchanged text means that no group or pattern could take it. Without this exit the
        // loop could run forever; with it, the result may still hold marks.
        if (reduced == working) {
            break;
        }
        working = std::move(reduced);
    }
    return working;
}

std::string NumbersPatternsBuilder::applyPattern2Expression(const std::string& text,
                                                            std::vector<Operand>& extractedNumbers, Random& random) {
    const auto group = innermostGroup(text);
    if (!group) {
        return sayOutLoudPhrase(text, extractedNumbers, false, random);
    }
    // Counting the marks before and inside the group finds its operands: in "1+(1*1)" one stands
    // before and two inside, so entries 1 and 2 of the list are taken.
    const auto before = static_cast<std::size_t>(countOnesBetween(text, 0, group->open));
    const auto inside = static_cast<std::size_t>(countOnesBetween(text, group->open + 1, group->close));
    if (before + inside > extractedNumbers.size()) {
        return text;
    }
    const auto first = extractedNumbers.begin() + static_cast<std::ptrdiff_t>(before);
    const auto last = first + static_cast<std::ptrdiff_t>(inside);
    // A copy, because sayOutLoudPhrase uses up the list that it is given.
    std::vector<Operand> groupOperands(first, last);
    std::string phrase =
        sayOutLoudPhrase(text.substr(group->open + 1, group->close - group->open - 1), groupOperands, true, random);
    // The group's phrase takes the place of its operands, just as one mark replaces the brackets
    // below, which keeps marks and list in step: 12, 3, 45 becomes 12 and one phrase.
    extractedNumbers.insert(extractedNumbers.erase(first, last), std::move(phrase));

    std::string reduced = text;
    reduced.replace(group->open, group->close - group->open + 1, 1, operandMark);
    return reduced;
}

// Applies the strongest pattern found until operands or patterns run out. A longer key folds its
// operands into one phrase that stays a mark, so a further pattern can use it; a one-character key
// writes its words straight into the text and ends that operand.
std::string NumbersPatternsBuilder::sayOutLoudPhrase(std::string text, std::vector<Operand>& extractedNumbers,
                                                     bool isInPar, Random& random) {
    while (!extractedNumbers.empty()) {
        const PatternRecord* strongest = nullptr;
        for (const PatternRecord& pattern : placeholders()) {
            // Strictly greater, so of equal priorities the first in placeholders() wins.
            if ((strongest == nullptr || pattern.priority > strongest->priority) &&
                text.find(pattern.key) != std::string::npos) {
                strongest = &pattern;
            }
        }
        if (strongest == nullptr) {
            break;
        }
        // Never -1 here, as the search above found the key in this same text; the casts below rely
        // on it.
        const int at = findIndexOfPatternInExpression(text, strongest->key, random);
        const auto before = static_cast<std::size_t>(countOnesBetween(text, 0, static_cast<std::size_t>(at)));
        const auto count = static_cast<std::size_t>(std::ranges::count(strongest->key, operandMark));
        if (before + count > extractedNumbers.size()) {
            break; // the text names more operands than it was given
        }
        const auto first = extractedNumbers.begin() + static_cast<std::ptrdiff_t>(before);
        const auto last = first + static_cast<std::ptrdiff_t>(count);
        std::string built = applyPattern2Values(*strongest, std::vector<Operand>(first, last), isInPar, random);
        extractedNumbers.erase(first, last);
        if (strongest->key.size() == 1) {
            // The words must hold no digit 1, or later counts would take it for an operand.
            text.replace(static_cast<std::size_t>(at), 1, built);
        } else {
            extractedNumbers.insert(extractedNumbers.begin() + static_cast<std::ptrdiff_t>(before), std::move(built));
            text.replace(static_cast<std::size_t>(at), strongest->key.size(), 1, operandMark);
        }
    }
    return isInPar ? "the " + text : text;
}

int NumbersPatternsBuilder::findIndexOfPatternInExpression(const std::string& text, std::string_view key,
                                                           Random& random) {
    // Each find is kept with chance 1/k, which leaves every occurrence, overlapping ones too, equally likely.
    int chosen = -1;
    int finds = 0;
    // Stepping on by one character finds overlaps: "1+1+1" holds "1+1" at 0 and at 2. The second
    // find is kept with chance 1/2, a third with 1/3, and a lone find draws no random number.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        ++finds;
        if (finds == 1 || random.next() * finds < 1.0) {
            chosen = static_cast<int>(at);
        }
    }
    return chosen;
}

std::string NumbersPatternsBuilder::applyPattern2Values(const PatternRecord& pattern,
                                                        const std::vector<Operand>& operands, bool isInPar,
                                                        Random& random) {
    const std::string_view phrase =
        pattern.phrases[static_cast<std::size_t>(selectBestPhraseId4Situation(pattern, isInPar, operands, random))];
    std::string text;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // An opening brace with no closing one after it is copied as plain text.
        const std::size_t close = phrase.find('}', i);
        if (phrase[i] != '{' || close == std::string_view::npos) {
            text += phrase[i];
            continue;
        }
        text += convertBracesString2Text(phrase.substr(i + 1, close - i - 1), operands, random);
        i = close;
    }
    return text;
}

// In brackets, phrases4inside flags the allowed phrases. Outside, conditions4UpperLevel says for
// each phrase and operand whether that operand may already be words; numbers pass in any case. An
// entry beyond either table counts as not allowed, and without the table that applies all phrases
// are eligible.
int NumbersPatternsBuilder::selectBestPhraseId4Situation(const PatternRecord& pattern, bool isInPar,
                                                         const std::vector<Operand>& operands, Random& random) {
    const std::size_t count = pattern.phrases.size();
    std::vector<bool> eligible(count, true);
    if (isInPar && pattern.phrases4inside) {
        const auto& allowed = *pattern.phrases4inside;
        for (std::size_t i = 0; i < count; ++i) {
            eligible[i] = i < allowed.size() && allowed[i];
        }
    } else if (!isInPar && pattern.conditions4UpperLevel) {
        const auto& rows = *pattern.conditions4UpperLevel;
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t operand = 0; operand < operands.size(); ++operand) {
                if (isPhrase(operands[operand]) && !(i < rows.size() && operand < rows[i].size() && rows[i][operand])) {
                    eligible[i] = false;
                }
            }
        }
    }
    // One pass in which each eligible phrase takes the choice with its share of the weight seen so far.
    int chosen = 0;
    int totalWeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!eligible[i]) {
            continue;
        }
        const int weight = weightOf(pattern, i);
        totalWeight += weight;
        // With weights 1 and 3, the first phrase is taken outright and the second replaces it when
        // next() * 4 is below 3, so with chance 3/4.
        if (totalWeight == weight || random.next() * totalWeight < weight) {
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

std::string NumbersPatternsBuilder::convertBracesString2Text(std::string_view brace,
                                                             const std::vector<Operand>& operands, Random& random) {
    if (brace.empty() || !isDigit(brace[0])) {
        return {};
    }
    // One digit is the index and the rest the form: "1ord" asks for operand 1 as an ordinal.
    const auto index = static_cast<std::size_t>(brace[0] - '0');
    // "number of fives in {1}" names an operand that its key does not have; such a brace says nothing.
    if (index >= operands.size()) {
        return {};
    }
    // An operand that is already words goes in as it is, whatever the suffix.
    if (const auto* phrase = std::get_if<std::string>(&operands[index])) {
        return *phrase;
    }
    const std::int32_t value = std::get<std::int32_t>(operands[index]);
    const std::string_view suffix = brace.substr(1);
    if (suffix == "root") {
        return NumbersUnit::createRootPower(value);
    }
    if (suffix == "ord") {
        return NumbersUnit::createOrdered(value);
    }
    if (suffix == "digs") {
        return NumbersUnit::createInt(value) + "s";
    }
    if (suffix == "powl" || suffix == "powr") {
        return NumbersUnit::createPower(value, suffix == "powr");
    }
    if (suffix == "den") {
        // The number just before serves as the numerator; 0 is passed when there is none or it is
        // a phrase.
        const std::int32_t* numerator = index > 0 ? std::get_if<std::int32_t>(&operands[index - 1]) : nullptr;
        return NumbersUnit::createDenominator(value, numerator != nullptr ? *numerator : 0, random);
    }
    return NumbersUnit::createInt(value);
}

int NumbersPatternsBuilder::countOnesBetween(const std::string& text, std::size_t from, std::size_t to) {
    // The end is exclusive and clamped to the text, and an empty or reversed range counts 0.
    to = std::min(to, text.size());
    if (from >= to) {
        return 0;
    }
    const auto start = text.begin() + static_cast<std::ptrdiff_t>(from);
    return static_cast<int>(std::count(start, text.begin() + static_cast<std::ptrdiff_t>(to), operandMark));
}

} // namespace tally
