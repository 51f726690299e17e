// Holds the task catalogue and answers which sequences are open.
#include "gameplay/numbers/NumbersBallanser.h"

#include "globals/PlayersAccount.h"
#include "globals/Translator.h"

#include <algorithm>

namespace tally {

// The default reader looks for the account at each call, not here, so an account that appears
// after construction is still used.
NumbersBallanser::NumbersBallanser()
    : readIntParam([](const std::string& name, std::int32_t fallback) {
          return PlayersAccount::account != nullptr ? PlayersAccount::account->getIntParamOfName(name, fallback)
                                                    : fallback;
      }) {}

void NumbersBallanser::initEntities() {
    Ballanser::initEntities();
    for (const TaskList& list : builtInTaskLists()) {
        // Assignment replaces, so of two lists with the same key the later one stays.
        allTasks[list.key] = list.tasks;
    }
}

double NumbersBallanser::getDeltaTillNextGift(int) const {
    return 1e18;
}

const SequenceRecord* NumbersBallanser::findSequenceObOfCode(std::string_view code) const {
    // The pointer leads into taskSeries, which is const, so it holds for as long as this object
    // does.
    const auto sequence = std::ranges::find(taskSeries, code, &SequenceRecord::code);
    return sequence != taskSeries.end() ? &*sequence : nullptr;
}

std::int32_t NumbersBallanser::getTotalTasksInSequence(std::string_view listKey) const {
    const auto list = allTasks.find(listKey);
    return list != allTasks.end() ? static_cast<std::int32_t>(list->second.size()) : 0;
}

bool NumbersBallanser::processUnlockConditionOb(const std::optional<UnlockCondition>& condition) const {
    // A missing or unnamed condition is never met, so a locked sequence without one opens only
    // through its own progress. With {"main", 10}, 9 answers fail and 10 pass.
    return condition && !condition->code.empty() && readIntParam(condition->code, 0) >= condition->answers;
}

bool NumbersBallanser::isSequenceShownLocked(const SequenceRecord& sequence) const {
    // The locked flag is tested first, so sequences that are not locked read no parameters; a read
    // may also store its fallback.
    return sequence.locked && !processUnlockConditionOb(sequence.unlockCondition) &&
           readIntParam(sequence.code, 0) == 0;
}

std::string NumbersBallanser::buildUnlockConditionStringFromOb(const std::optional<UnlockCondition>& condition) const {
    if (!condition || condition->code.empty() || Translator::translator == nullptr) {
        return "";
    }
    // A condition that names no sequence still tells the count; the sequence is then named by its code.
    const SequenceRecord* sequence = findSequenceObOfCode(condition->code);
    const std::string name = sequence != nullptr ? sequence->name : condition->code;
    return Translator::translator->getLocalizedVersionOfPhraseWithParams(
        "TXID_SEQ_UNLOCK_COND", {std::to_string(condition->answers), name}, true);
}

} // namespace tally
