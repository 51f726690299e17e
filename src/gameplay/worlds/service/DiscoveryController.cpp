// The saved progress of the world's to-do quests.
#include "gameplay/worlds/service/DiscoveryController.h"

#include "saves/SaveArray.h"

namespace tally {

int DiscoveryController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, totalItemsCompleted);
    ar.set(index++, momentOfNextTaskGeneration);
    ar.set(index++, isAutoGeneratingTasks ? 1 : 0);
    ar.set(index++, static_cast<double>(highestReachedLevelsOfTasks.size()));
    for (const double value : highestReachedLevelsOfTasks) {
        ar.set(index++, value);
    }
    ar.set(index++, static_cast<double>(items.size()));
    for (const auto& item : items) {
        for (const double value : item) {
            ar.set(index++, value);
        }
    }
    return index;
}

int DiscoveryController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    totalItemsCompleted = ar.finiteAt(index++);
    momentOfNextTaskGeneration = ar.finiteAt(index++);
    isAutoGeneratingTasks = ar.at(index++) == 1;
    const auto levels = readStoredCount(ar, index++);
    highestReachedLevelsOfTasks.clear();
    for (int value = 0; value < levels; ++value) {
        highestReachedLevelsOfTasks.push_back(ar.finiteAt(index++));
    }
    const auto count = readStoredCount(ar, index++, itemRecordSize);
    items.clear();
    for (int item = 0; item < count; ++item) {
        ItemRecord record{};
        for (double& value : record) {
            value = ar.finiteAt(index++);
        }
        items.push_back(record);
    }
    return index;
}

} // namespace tally
