// The news feed's account data: the read mark that survives restarts.
#include "globals/controllers/NewsController.h"

#include "saves/SaveArray.h"

namespace tally {

namespace {
constexpr int reservedSlots = 4;
}

int NewsController::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index++, lastNewsUIDRead);
    return ar.setZeros(index, reservedSlots);
}

int NewsController::loadFromAr(const SaveArray& ar, int nxtId) {
    const int index = PlayersDataController::loadFromAr(ar, nxtId);
    lastNewsUIDRead = ar.intAt(index);
    return index + 1 + reservedSlots;
}

} // namespace tally
