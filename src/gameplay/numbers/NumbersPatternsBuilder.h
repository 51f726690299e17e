// Turns a task expression, with digit runs, operator signs and brackets, into the English phrase to spell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tally {

class Random;

/// Every digit run becomes its number words; operator signs become phrases of the pattern table, strongest
/// binding first; a bracket group becomes one phrase that begins with "the ". Expressions that hold only digit
/// runs and words give the same phrase at every call; signs and brackets draw their wording anew each time.
class NumbersPatternsBuilder {
public:
    /// A number read from a digit run, or a phrase already built from a pattern or a group.
    using Operand = std::variant<std::int32_t, std::string>;

    /// One entry of the pattern table. In a key, and in the working text, the character "1" stands for one
    /// operand; in a template, a brace names an operand of the occurrence by its index and may add a suffix
    /// ("{1den}", "{0ord}").
    struct PatternRecord {
        std::string_view key;
        int priority = 0;
        std::vector<std::string_view> phrases;
        /// Choice weights, one per phrase; without them every phrase weighs 1.
        std::vector<int> weights;
        /// The phrases allowed inside a bracket group; a phrase past the end of the list is not.
        std::optional<std::vector<bool>> phrases4inside;
        /// Outside groups, row i allows phrase i only where every operand that is a phrase has true.
        std::optional<std::vector<std::vector<bool>>> conditions4UpperLevel;
    };

    /// The table in its fixed order; among keys of equal priority the earlier one is applied first.
    [[nodiscard]] static const std::vector<PatternRecord>& placeholders();

    [[nodiscard]] static std::string buildPhraseFromExpression(std::string_view expression, Random& random);

    /// Speaks one level: applies the patterns in the text to the operands, which it consumes. Inside a bracket
    /// group (isInPar) the phrase begins with "the ".
    [[nodiscard]] static std::string sayOutLoudPhrase(std::string text, std::vector<Operand>& extractedNumbers,
                                                      bool isInPar, Random& random);

    /// Start-up calls this before anything else; the builder has nothing to check there.
    static void runTests() {}

private:
    static std::string applyPattern2Expression(const std::string& text, std::vector<Operand>& extractedNumbers,
                                               Random& random);
    static int findIndexOfPatternInExpression(const std::string& text, std::string_view key, Random& random);
    static std::string applyPattern2Values(const PatternRecord& pattern, const std::vector<Operand>& operands,
                                           bool isInPar, Random& random);
    static int selectBestPhraseId4Situation(const PatternRecord& pattern, bool isInPar,
                                            const std::vector<Operand>& operands, Random& random);
    static std::string convertBracesString2Text(std::string_view brace, const std::vector<Operand>& operands,
                                                Random& random);
    static int countOnesBetween(const std::string& text, std::size_t from, std::size_t to);
};

} // namespace tally
