// The base of every account data controller whose block is part of the global save array.
#include "globals/controllers/PlayersDataController.h"

#include "saves/SaveArray.h"

namespace tally {

int PlayersDataController::save2Ar(SaveArray& ar, int nxtId) const {
    ar.set(nxtId, 0);
    return nxtId + 1;
}

int PlayersDataController::loadFromAr(const SaveArray& /*ar*/, int nxtId) {
    return nxtId + 1;
}

} // namespace tally
