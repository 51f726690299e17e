// The first block of the global save array, which holds an empty list of pairs and nothing else.
#include "globals/controllers/ReservedDataController.h"

#include "saves/SaveArray.h"

namespace tally {

int ReservedDataController::save2Ar(SaveArray& ar, int nxtId) const {
    const int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index, 0);
    return index + 1;
}

int ReservedDataController::loadFromAr(const SaveArray& ar, int nxtId) {
    const int index = PlayersDataController::loadFromAr(ar, nxtId);
    const int pairs = ar.intAt(index);
    return ar.skip(index + 1, 2 * std::int64_t{pairs});
}

} // namespace tally
