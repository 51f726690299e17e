// The game's built-in task lists: every sequence's tasks in every task language, as plain records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tally {

/// One task: the number shown in big digits and the accepted ways to spell it.
struct TaskRecord {
    std::int32_t n = 0;
    /// Alternatives separated by "|", each made of words and decimal digit runs; the phrase builder reads the
    /// digit runs out in English. The first alternative is the board phrase; a further one holds the same
    /// letters in another order.
    std::string mathexpr;
    /// Alternatives used verbatim, in place of `mathexpr` when present.
    std::optional<std::string> phrase;
    /// Translation ids shown once the task is solved, joined by ": " or ". ".
    std::optional<std::string> expl;
    /// Translation id shown as the hint text when the task starts.
    std::optional<std::string> hint;
    /// Carried by the hidden bonus task only; nothing reads it.
    std::optional<std::int32_t> mathvar;
};

/// The tasks of one sequence in one task language, under its list key ("main_en", "quest_2_uk").
struct TaskList {
    std::string key;
    std::vector<TaskRecord> tasks;
};

/// The ten lists in catalogue order: "main_en", "quest_1_en", "quest_2_en", "quest_3_en", "bonus_en",
/// then the same five for "uk". Built once; every list has at least one task.
[[nodiscard]] const std::vector<TaskList>& builtInTaskLists();

} // namespace tally
