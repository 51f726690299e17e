// The rate request's account data: the player's last answer, and when and in which version he was last asked.
#include "globals/controllers/PlayerRequestsController.h"

#include "Routines.h"
#include "saves/SaveArray.h"

namespace tally {

namespace {
constexpr int reservedSlots = 2;
}

int PlayerRequestsController::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index++, lastRateAnswer);
    ar.set(index++, timeOfLastRateRequest);
    index = Routines::saveString2Ar(ar, index, versionOfLastRateRequest);
    return ar.setZeros(index, reservedSlots);
}

int PlayerRequestsController::loadFromAr(const SaveArray& ar, int nxtId) {
    int index = PlayersDataController::loadFromAr(ar, nxtId);
    lastRateAnswer = ar.intAt(index++);
    timeOfLastRateRequest = ar.finiteAt(index++);
    index = Routines::loadStringFromAr(ar, index, versionOfLastRateRequest);
    return index + reservedSlots;
}

} // namespace tally
