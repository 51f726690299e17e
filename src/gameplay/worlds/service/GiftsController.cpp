// The saved schedule of the world's gifts.
#include "gameplay/worlds/service/GiftsController.h"

#include "saves/SaveArray.h"

namespace tally {

int GiftsController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, timeOfNextGift);
    ar.set(index++, currentGiftId);
    ar.set(index++, timeOfNextTimedBonusReactivation);
    ar.set(index++, numOfTimedBonusesLeft);
    return ar.setZeros(index, 1);
}

int GiftsController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    timeOfNextGift = ar.finiteAt(index++);
    currentGiftId = ar.intAt(index++);
    timeOfNextTimedBonusReactivation = ar.finiteAt(index++);
    numOfTimedBonusesLeft = ar.intAt(index++);
    return index + 1;
}

} // namespace tally
