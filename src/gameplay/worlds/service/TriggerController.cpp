// Testing, completing and saving the world's triggers.
#include "gameplay/worlds/service/TriggerController.h"

#include "EnhanceWrapper.h"
#include "gameplay/worlds/World.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

// Moves triggers from a pending list to a list of completed uids, and saves only the latter.
// Registration consults the completed uids, so a load has to restore them before the world
// registers its records. The saved run is the base's values, then a count, then that many uids:
// uids 4 and 9 are written as 2, 4, 9.
int TriggerController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, static_cast<double>(completedTriggersUIDs.size()));
    for (const double uid : completedTriggersUIDs) {
        ar.set(index++, uid);
    }
    return index;
}

// Reads in exactly the order of save2Ar, base first, and returns the index after the last uid so
// that the next reader starts in the right place.
int TriggerController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    const auto count = readStoredCount(ar, index++);
    completedTriggersUIDs.clear();
    for (int uid = 0; uid < count; ++uid) {
        completedTriggersUIDs.push_back(ar.finiteAt(index++));
    }
    return index;
}

void TriggerController::checkTriggers() {
    // The copy keeps every trigger of this round alive while its own functions change the list.
    const auto round = triggers;
    for (auto trigger = round.rbegin(); trigger != round.rend(); ++trigger) {
        const auto& current = *trigger;
        if (std::ranges::find(triggers, current) == triggers.end()) {
            continue;
        }
        current->checkCompletionCondition();
        if (!current->wasCompleted) {
            continue;
        }
        // Recorded only after the result has run, so isTriggerCompleted still answers false for
        // this uid inside its own result.
        completedTriggersUIDs.push_back(current->uid);
        // Erases by value, which does nothing if the trigger's own functions have already cleared
        // the list.
        std::erase(triggers, current);
        EnhanceWrapper::logEventObject("trigger_completed", {{"trigger_uid", static_cast<double>(current->uid)},
                                                             {"world_uid", static_cast<double>(world.worldTypeId)}});
    }
}

void TriggerController::registerTriggerIfNew(const TriggerRecord& record) {
    if (!isTriggerCompleted(record.uid)) {
        triggers.push_back(std::make_shared<Trigger>(record, *this));
    }
}

void TriggerController::clear() {
    triggers.clear();
}

// The uids are held as doubles; every 32-bit integer has an exact double, so comparing for
// equality is reliable.
bool TriggerController::isTriggerCompleted(double uid) const {
    return std::ranges::find(completedTriggersUIDs, uid) != completedTriggersUIDs.end();
}

} // namespace tally
