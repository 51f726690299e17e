// A reader of its own for task phrases, so the task tests check the lists against an independent idea of
// what each phrase is worth.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally::testing {

enum class PhraseLanguage { english, ukrainian };

/// Every value that a phrase can naturally be read as. Constructs whose reading depends on where the
/// listener draws a bracket (an operation after an open-ended "square root of ...", additions mixed with
/// multiplications, a chain of minuses) are not readings at all, so a phrase that relies on them reads as
/// nothing.
struct PhraseReading {
    std::vector<double> values;

    [[nodiscard]] bool isUnique() const { return values.size() == 1; }
    [[nodiscard]] bool isWorth(double expected) const;
};

[[nodiscard]] PhraseReading readPhrase(std::string_view phrase, PhraseLanguage language);

} // namespace tally::testing

namespace tally::testing {

/// The phrase with every number word replaced by "#", so that "two plus six" and "three plus five" share one
/// template.
[[nodiscard]] std::string phraseTemplate(std::string_view phrase, PhraseLanguage language);

} // namespace tally::testing
