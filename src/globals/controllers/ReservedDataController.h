// The first block of the global save array, which holds an empty list of pairs and nothing else.
#pragma once

#include "globals/controllers/PlayersDataController.h"

namespace tally {

/// Writes a count of 0 and, on reading, skips as many pairs as a stored count names.
class ReservedDataController final : public PlayersDataController {
public:
    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;
};

} // namespace tally
