// A block of the global save array kept for the player's rank, which this game does not track.
#include "globals/controllers/PlayerRankController.h"

#include "saves/SaveArray.h"

namespace tally {

namespace {
constexpr int reservedSlots = 5;
}

int PlayerRankController::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    for (int slot = 0; slot < reservedSlots; ++slot) {
        ar.set(index++, 0);
    }
    return index;
}

int PlayerRankController::loadFromAr(const SaveArray& ar, int nxtId) {
    return PlayersDataController::loadFromAr(ar, nxtId) + reservedSlots;
}

} // namespace tally
