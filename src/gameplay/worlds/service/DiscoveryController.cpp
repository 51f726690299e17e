// Launching, counting, completing, discarding and saving the world's to-do quests.
#include "gameplay/worlds/service/DiscoveryController.h"

#include "EnhanceWrapper.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "platform/loop/Random.h"
#include "saves/SaveArray.h"

#include <algorithm>
#include <cmath>

namespace tally {

// Runs the life of the world's quests: a regular check marks completed ones and asks the world for
// a new one when it is due, launching builds a quest from a template, and completing or discarding
// takes it out. The reached level is kept per template uid, apart from the quests, and steers how
// hard the next launch is. Templates must be registered before a save is loaded, because loaded
// quests take their requirements from them. The moment of the next generation is real-world time,
// shared by launching, completing and the waiting time shown.
void DiscoveryController::checkTodoItems(double realTime) {
    // A count source of a game's own may launch or drop items; the pass goes over the list as it began.
    const auto items = todoItems;
    for (const auto& item : items) {
        if (item->isCompleted) {
            continue;
        }
        item->checkCompletion(realTime);
        if (item->isCompleted) {
            mustBringAttention2Todo = true;
        }
    }
    // The live list is measured here, not the copy, since the pass may have changed it. While the
    // list is full the moment simply passes, so a freed place is filled at the next check.
    if (isAutoGeneratingTasks && realTime >= momentOfNextTaskGeneration && todoItems.size() < maxItems) {
        world.generateNewTodoTask();
    }
}

bool DiscoveryController::launchTodoItemOfUID(std::uint32_t uid, std::int32_t /*lvl*/) {
    auto* templateObject = findTemplateObjectOfUID(uid);
    // A template has at most one quest in the list, and a completed quest counts until it is taken
    // out.
    const bool running =
        std::ranges::any_of(todoItems, [uid](const auto& item) { return item->usedTemplateUID == uid; });
    if (templateObject == nullptr || running) {
        return false;
    }
    // A template without a record answers -1, so its next level is 0.
    const std::int32_t next = highestReachedLevelOf(uid) + 1;
    const std::int32_t reached = defineLevel4TaskOfUID(uid);
    // Produce modes take the mean of both levels rounded down, the others the higher one: next 3
    // and reached 6 give 4 in a produce mode and 6 otherwise.
    const std::int32_t level = isProduceMode(templateObject->requirement.mode)
                                   ? static_cast<std::int32_t>(std::floor((next + reached) * 0.5))
                                   : std::max(next, reached);
    // Written into the template itself, and before the quest is set up from it, so that the quest
    // is given the target of this level.
    templateObject->requirement.targetVal = templateObject->findTargetVal4Level(level);

    auto item = std::make_shared<TodoItem>(world);
    item->initRequirementsFromTemplate(*templateObject);
    item->currentLevel = level;
    const double time = now();
    item->beginCounting(time);
    todoItems.push_back(item);
    mustBringAttention2Todo = true;
    // The new quest is already in the list, so the wait is the one for the longer list.
    momentOfNextTaskGeneration = time + waitingTimeFor(todoItems.size());
    return true;
}

std::int32_t DiscoveryController::defineLevel4TaskOfUID(std::uint32_t uid) const {
    const auto* templateObject = findTemplateObjectOfUID(uid);
    if (templateObject == nullptr) {
        return -1;
    }
    return templateObject->findLevel4TargetVal(templateObject->findCurrentVal(world));
}

void DiscoveryController::fixItemCompletion(const TodoItem& item) {
    // Copied first, because takeOut may release the last pointer to the quest and leave the
    // reference dangling.
    const auto uid = item.usedTemplateUID;
    const auto level = item.currentLevel;
    if (!takeOut(item)) {
        return; // already recorded: one quest is rewarded once
    }
    setHighestReachedLevel(uid, level);
    ++totalItemsCompleted;
    // Completing can bring the next quest forward but never delays it. If the shorter list's wait
    // is 60 seconds, a quest due in 100 comes in 60, while one due in 20 still comes in 20.
    momentOfNextTaskGeneration = std::min(momentOfNextTaskGeneration, now() + waitingTimeFor(todoItems.size()));
    EnhanceWrapper::logEventObject("game_todo_completed", {{"num", static_cast<double>(totalItemsCompleted)},
                                                           {"world_uid", static_cast<double>(world.worldTypeId)},
                                                           {"num_restarts", static_cast<double>(world.numRestarts)}});
}

void DiscoveryController::removeItem(const TodoItem& item) {
    // Read before takeOut for the same reason as in fixItemCompletion: the quest may not outlive
    // its removal.
    const auto uid = item.usedTemplateUID;
    if (!takeOut(item)) {
        return;
    }
    // Each discard makes the next launch easier by one step, down to level 0: from level 3 the
    // record falls to 2, so the next level is 3 instead of 4. A template without a record gets
    // none.
    if (const auto level = highestReachedLevelOf(uid); level >= 1) {
        setHighestReachedLevel(uid, level - 1);
    }
    lastDiscardedItemUID = static_cast<std::int32_t>(uid);
}

const TodoObject* DiscoveryController::getRandomTodoTemplate() const {
    if (todoTemplates.empty()) {
        // Must come before the draw, because size() - 1 would wrap round for an empty list.
        return nullptr;
    }
    const double draw = world.rewards->draws().next();
    // The draw is scaled to a position: 0.6 with four templates gives 2.4, so position 2. The cap
    // keeps a draw of 1 on the last template.
    const auto index =
        std::min(static_cast<std::size_t>(draw * static_cast<double>(todoTemplates.size())), todoTemplates.size() - 1);
    return &todoTemplates[index];
}

const TodoObject* DiscoveryController::findTemplateObjectOfUID(std::uint32_t uid) const {
    const auto found = std::ranges::find(todoTemplates, uid, &TodoObject::uid);
    return found == todoTemplates.end() ? nullptr : &*found;
}

TodoObject* DiscoveryController::findTemplateObjectOfUID(std::uint32_t uid) {
    const auto found = std::ranges::find(todoTemplates, uid, &TodoObject::uid);
    return found == todoTemplates.end() ? nullptr : &*found;
}

void DiscoveryController::registerTaskTemplates(std::vector<TodoObject> templates) {
    // Replaces the whole list, so template pointers obtained earlier must not be used afterwards.
    // Quests already in the list are left as they are.
    todoTemplates = std::move(templates);
}

bool DiscoveryController::doesHaveCompletedTodoTasks() const {
    return std::ranges::any_of(todoItems, [](const auto& item) { return item->isCompleted || item->isObsolete; });
}

bool DiscoveryController::hasDiscardableItems() const {
    // The exact opposite of the test in doesHaveCompletedTodoTasks, so each quest counts for one
    // of the two and never for both.
    return std::ranges::any_of(todoItems, [](const auto& item) { return !item->isCompleted && !item->isObsolete; });
}

double DiscoveryController::getCurrentWaitingTime() const {
    return std::max(0.0, momentOfNextTaskGeneration - now());
}

void DiscoveryController::decreaseWaitingTime(double seconds) {
    // The moment may fall into the past; the waiting time then reads 0 and the quest is due at the
    // next check.
    momentOfNextTaskGeneration -= seconds;
}

std::int32_t DiscoveryController::highestReachedLevelOf(std::uint32_t uid) const {
    const auto found =
        std::ranges::find(highestReachedLevelsOfTasks, uid, &std::pair<std::uint32_t, std::int32_t>::first);
    // Level 0 is a real level, so a missing record needs -1 to be told apart from it.
    return found == highestReachedLevelsOfTasks.end() ? -1 : found->second;
}

int DiscoveryController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, totalItemsCompleted);
    ar.set(index++, momentOfNextTaskGeneration);
    ar.set(index++, isAutoGeneratingTasks ? 1 : 0);
    // Counts numbers, not pairs: three templates store 6, which loadFromAr halves again.
    ar.set(index++, static_cast<double>(highestReachedLevelsOfTasks.size() * 2));
    for (const auto& [uid, level] : highestReachedLevelsOfTasks) {
        ar.set(index++, uid);
        ar.set(index++, level);
    }
    ar.set(index++, static_cast<double>(todoItems.size()));
    for (const auto& item : todoItems) {
        index = item->save2Ar(ar, index);
    }
    return index;
}

int DiscoveryController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    totalItemsCompleted = static_cast<std::uint32_t>(ar.intAt(index++));
    momentOfNextTaskGeneration = ar.finiteAt(index++);
    isAutoGeneratingTasks = ar.at(index++) == 1;
    const auto numbers = readStoredCount(ar, index++);
    highestReachedLevelsOfTasks.clear();
    // An odd count leaves a uid without its level; that number is passed over.
    for (int pair = 0; pair < numbers / 2; ++pair) {
        highestReachedLevelsOfTasks.emplace_back(static_cast<std::uint32_t>(ar.intAt(index)), ar.intAt(index + 1));
        index += 2;
    }
    index += numbers % 2;
    const auto count = readStoredCount(ar, index++, TodoItem::recordSize);
    todoItems.clear();
    for (int record = 0; record < count; ++record) {
        auto item = std::make_shared<TodoItem>(world);
        index = item->loadFromAr(ar, index);
        if (const auto* templateObject = findTemplateObjectOfUID(item->usedTemplateUID)) {
            item->initRequirementsFromTemplate(*templateObject, true);
        } else {
            // Without its template the quest has nothing to count towards. Marked as completed, it
            // is passed over by checkTodoItems and reported among the completed ones.
            item->isCompleted = true;
        }
        todoItems.push_back(std::move(item));
    }
    return index;
}

double DiscoveryController::now() const {
    return world.timeController->getRealWorldTime();
}

double DiscoveryController::waitingTimeFor(std::size_t listSize) const {
    // A list longer than the table uses the last wait: with four entries, sizes 3 and 7 both take
    // the entry at position 3.
    return timingsTillNextTaskGeneration[std::min(listSize, timingsTillNextTaskGeneration.size() - 1)];
}

void DiscoveryController::setHighestReachedLevel(std::uint32_t uid, std::int32_t level) {
    const auto found =
        std::ranges::find(highestReachedLevelsOfTasks, uid, &std::pair<std::uint32_t, std::int32_t>::first);
    if (found == highestReachedLevelsOfTasks.end()) {
        highestReachedLevelsOfTasks.emplace_back(uid, level);
    } else {
        found->second = level;
    }
}

bool DiscoveryController::takeOut(const TodoItem& item) {
    // Compares addresses, not uids, so callers must pass the very object held in the list; a copy
    // is not found. A second call for the same quest returns false, which keeps it from being
    // rewarded or discarded twice.
    return std::erase_if(todoItems, [&item](const auto& entry) { return entry.get() == &item; }) > 0;
}

} // namespace tally
