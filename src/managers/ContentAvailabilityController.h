// A block of the global save array kept for content that could be opened or closed per account.
#pragma once

#include "globals/controllers/PlayersDataController.h"

namespace tally {

/// All content of this game is open to everyone, so the block holds its base slot and one zero.
class ContentAvailabilityController final : public PlayersDataController {
public:
    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;
};

} // namespace tally
