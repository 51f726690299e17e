// What the account remembers of one world: whether it is shown and open, and how far it was explored.
#include "globals/controllers/WorldMetaDataRecord.h"

#include "saves/SaveArray.h"

namespace tally {

namespace {
double flagValue(bool flag) {
    return flag ? 1 : 0;
}
} // namespace

int WorldMetaDataRecord::save2Ar(SaveArray& ar, int nxtId) const {
    ar.set(nxtId, worldId);
    ar.set(nxtId + 1, flagValue(isVisible));
    ar.set(nxtId + 2, maxDicoveryPercentage);
    ar.set(nxtId + 3, flagValue(isUnlocked));
    return ar.setZeros(nxtId + 4, slotCount - 4);
}

int WorldMetaDataRecord::loadFromAr(const SaveArray& ar, int nxtId) {
    worldId = ar.intAt(nxtId);
    isVisible = ar.at(nxtId + 1) == 1;
    maxDicoveryPercentage = ar.finiteAt(nxtId + 2);
    isUnlocked = ar.at(nxtId + 3) == 1;
    return nxtId + slotCount;
}

} // namespace tally
