// The saved quantities of the world's artifacts.
#include "gameplay/worlds/service/ArtifactsController.h"

#include "saves/SaveArray.h"

namespace tally {

int ArtifactsController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, static_cast<double>(artifacts.size()));
    for (const auto& artifact : artifacts) {
        ar.set(index++, artifact.uid);
        ar.set(index++, artifact.quantity);
    }
    return index;
}

int ArtifactsController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    const auto count = readStoredCount(ar, index++, 2);
    for (int pair = 0; pair < count; ++pair) {
        const auto uid = ar.intAt(index++);
        const auto quantity = ar.intAt(index++);
        for (auto& artifact : artifacts) {
            if (artifact.uid == uid) {
                artifact.quantity = quantity;
                break;
            }
        }
    }
    return index;
}

} // namespace tally
