// A block of the global save array kept for content that could be opened or closed per account.
#include "managers/ContentAvailabilityController.h"

#include "saves/SaveArray.h"

namespace tally {

int ContentAvailabilityController::save2Ar(SaveArray& ar, int nxtId) const {
    const int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index, 0);
    return index + 1;
}

int ContentAvailabilityController::loadFromAr(const SaveArray& ar, int nxtId) {
    return PlayersDataController::loadFromAr(ar, nxtId) + 1;
}

} // namespace tally
