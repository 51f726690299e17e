// The saved list of the world's completed triggers.
#include "gameplay/worlds/service/TriggerController.h"

#include "saves/SaveArray.h"

namespace tally {

int TriggerController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, static_cast<double>(completedTriggersUIDs.size()));
    for (const double uid : completedTriggersUIDs) {
        ar.set(index++, uid);
    }
    return index;
}

int TriggerController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    const auto count = readStoredCount(ar, index++);
    completedTriggersUIDs.clear();
    for (int uid = 0; uid < count; ++uid) {
        completedTriggersUIDs.push_back(ar.finiteAt(index++));
    }
    return index;
}

} // namespace tally
