// The phrases that a task accepts, as the letter board gets them.
#pragma once

#include "gameplay/numbers/TaskLists.h"

#include <string>
#include <string_view>
#include <vector>

namespace tally {

class Random;

/// Keeps, in order, the characters of the token alphabet and the blanks; capitals, digits, punctuation and the
/// typographic apostrophe have no token and are dropped.
[[nodiscard]] std::string keepTokenCharacters(std::string_view phrase, std::u16string_view alphabet);

/// Every alternative of the task, the board phrase first: those of `phrase` as they stand, else those of
/// `mathexpr` through the phrase builder; each filtered to the token alphabet.
[[nodiscard]] std::vector<std::string> acceptedPhrasesOf(const TaskRecord& task, std::u16string_view alphabet,
                                                         Random& random);

} // namespace tally
