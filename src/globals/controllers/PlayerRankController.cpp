// A block of the global save array kept for the player's rank, which this game does not track.
#include "globals/controllers/PlayerRankController.h"

#include "saves/SaveArray.h"

namespace tally {

namespace {
constexpr int reservedSlots = 5;
}

int PlayerRankController::save2Ar(SaveArray& ar, int nxtId) const {
    return ar.setZeros(PlayersDataController::save2Ar(ar, nxtId), reservedSlots);
}

int PlayerRankController::loadFromAr(const SaveArray& ar, int nxtId) {
    return PlayersDataController::loadFromAr(ar, nxtId) + reservedSlots;
}

} // namespace tally
