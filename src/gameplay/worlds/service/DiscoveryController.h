// The world's to-do quests; here their saved progress.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <array>
#include <vector>

namespace tally {

/// No quest template is registered in this game, so the list stays empty and the pass finds nothing to do.
class DiscoveryController final : public SavedWorldParamsController {
public:
    static constexpr int itemRecordSize = 10;
    using ItemRecord = std::array<double, itemRecordSize>;

    explicit DiscoveryController(World& world) : SavedWorldParamsController(world) {}

    void checkTodoItems(double /*realTime*/) {}

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;

    double totalItemsCompleted = 0;
    double momentOfNextTaskGeneration = 0;
    bool isAutoGeneratingTasks = false;
    /// Pairs of template uid and level.
    std::vector<double> highestReachedLevelsOfTasks;
    std::vector<ItemRecord> items;
};

} // namespace tally
