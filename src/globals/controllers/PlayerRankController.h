// A block of the global save array kept for the player's rank, which this game does not track.
#pragma once

#include "globals/controllers/PlayersDataController.h"

namespace tally {

/// Writes its base slot and five zeros and reads past all six.
class PlayerRankController final : public PlayersDataController {
public:
    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;
};

} // namespace tally
