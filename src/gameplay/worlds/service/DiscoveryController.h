// The world's to-do quests: launched from templates by level, counted once a second, completed or discarded.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/service/TodoItem.h"
#include "gameplay/worlds/service/TodoObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tally {

/// A game registers its templates and fills the world's generator hook; without templates the list stays empty
/// and the block is written all the same.
class DiscoveryController final : public SavedWorldParamsController {
public:
    explicit DiscoveryController(World& world) : SavedWorldParamsController(world) {}

    /// The once-a-second pass over the items, then the generator when a quest is due and there is room.
    void checkTodoItems(double realTime);
    /// False when an item of the template runs already or no template has the uid. The level is worked out
    /// from the player's progress; the argument is there for callers that name one.
    bool launchTodoItemOfUID(std::uint32_t uid, std::int32_t lvl = 0);
    /// The level that the template's current value reaches; -1 when no template has the uid.
    [[nodiscard]] std::int32_t defineLevel4TaskOfUID(std::uint32_t uid) const;
    void fixItemCompletion(const TodoItem& item);
    void removeItem(const TodoItem& item);
    /// None while no template is registered.
    [[nodiscard]] const TodoObject* getRandomTodoTemplate() const;
    [[nodiscard]] const TodoObject* findTemplateObjectOfUID(std::uint32_t uid) const;
    [[nodiscard]] TodoObject* findTemplateObjectOfUID(std::uint32_t uid);
    void registerTaskTemplates(std::vector<TodoObject> templates);
    [[nodiscard]] bool doesHaveCompletedTodoTasks() const;
    [[nodiscard]] bool hasDiscardableItems() const;
    /// Seconds until the next quest may be generated, never below 0.
    [[nodiscard]] double getCurrentWaitingTime() const;
    void decreaseWaitingTime(double seconds);
    void clear() { todoItems.clear(); }

    /// The last completed level of the template, -1 when it has none.
    [[nodiscard]] std::int32_t highestReachedLevelOf(std::uint32_t uid) const;

    int save2Ar(SaveArray& ar, int index) override;
    /// A saved item whose template the world no longer has loads as completed.
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<DiscoveryController>(world);
    }

    std::vector<std::shared_ptr<TodoItem>> todoItems;
    std::vector<TodoObject> todoTemplates;
    std::uint32_t totalItemsCompleted = 0;
    std::uint32_t maxItems = 3;
    double momentOfNextTaskGeneration = 0;
    bool isAutoGeneratingTasks = false;
    bool mustBringAttention2Todo = false;
    std::int32_t lastDiscardedItemUID = -1;
    /// The wait before the next quest, by the number of items in the list; longer lists use the last.
    std::array<double, 4> timingsTillNextTaskGeneration{60, 900, 14400, 57600};
    /// Template uid and last completed level.
    std::vector<std::pair<std::uint32_t, std::int32_t>> highestReachedLevelsOfTasks;

private:
    [[nodiscard]] double now() const;
    [[nodiscard]] double waitingTimeFor(std::size_t listSize) const;
    void setHighestReachedLevel(std::uint32_t uid, std::int32_t level);
    /// Takes the item out of the list; false when it was not there.
    bool takeOut(const TodoItem& item);
};

} // namespace tally
