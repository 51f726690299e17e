// The number world's balance data: the sequences, their task lists in every task language, the token
// alphabet and the prices of hints.
#pragma once

#include "gameplay/basics/Ballanser.h"
#include "gameplay/numbers/TaskLists.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tally {

/// What opens a locked sequence: the progress of the sequence `code` reaching `answers`.
struct UnlockCondition {
    std::string code;
    std::int32_t answers = 0;
};

/// A selectable sequence; with a task language its code names its list ("main" and "en" give "main_en").
struct SequenceRecord {
    std::string code;
    /// Translation id of its name.
    std::string name;
    bool locked = false;
    std::optional<UnlockCondition> unlockCondition;
};

/// Built once with its world and never changed; the player's progress lives in the account.
class NumbersBallanser : public Ballanser {
public:
    /// Only these characters become tokens, and a character's index is its glyph and the order of its stack.
    const std::u16string alphabet4LetterTokens = u"abcdefghijklmnopqrstuvwxyz-абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'";
    const std::int32_t priceOfHintLetter = 5;
    const std::int32_t priceOfHintWord = 25;
    const std::vector<SequenceRecord> taskSeries{
        {.code = "main", .name = "TXID_SEQNM_NATURAL"},
        {.code = "quest_1", .name = "TXID_SEQNM_ONE", .locked = true, .unlockCondition = {{"main", 10}}},
        {.code = "quest_2", .name = "TXID_SEQNM_TWO", .locked = true, .unlockCondition = {{"main", 20}}},
        {.code = "quest_3", .name = "TXID_SEQNM_THREE", .locked = true, .unlockCondition = {{"main", 30}}},
    };
    /// By list key.
    std::map<std::string, std::vector<TaskRecord>, std::less<>> allTasks;
    const std::vector<std::string> availableTaskLanguages{"en", "uk"};

    NumbersBallanser();

    /// Reads an integer named parameter, storing the fallback when the name is missing: the player account's,
    /// while there is one, and no progress at all without it. Tests put their own parameters here.
    std::function<std::int32_t(const std::string& name, std::int32_t fallback)> readIntParam;

    /// Null when there is no such sequence.
    [[nodiscard]] const SequenceRecord* findSequenceObOfCode(std::string_view code) const;
    /// 0 for a key that names no list, a bare sequence code among them.
    [[nodiscard]] std::int32_t getTotalTasksInSequence(std::string_view listKey) const;
    [[nodiscard]] bool processUnlockConditionOb(const std::optional<UnlockCondition>& condition) const;
    /// Whether the sequence selector shows the sequence locked: a sequence with a solved task of its own stays
    /// open whatever its condition says.
    [[nodiscard]] bool isSequenceShownLocked(const SequenceRecord& sequence) const;
    /// What the condition asks, in the interface language; the sequence name goes in as its id, which is
    /// translated when the text is shown.
    [[nodiscard]] std::string buildUnlockConditionStringFromOb(const std::optional<UnlockCondition>& condition) const;

    /// No periodic gift ever comes in this world.
    [[nodiscard]] double getDeltaTillNextGift(int giftId) const override;

protected:
    void initEntities() override;
};

} // namespace tally
