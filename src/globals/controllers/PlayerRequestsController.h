// The rate request's account data: the player's last answer, and when and in which version he was last asked.
#pragma once

#include "globals/controllers/PlayersDataController.h"

#include <cstdint>
#include <string>

namespace tally {

class PlayerRequestsController : public PlayersDataController {
public:
    /// 0 never answered, 1 does not like the game, 2 went to write a review, 3 likes it but wrote no review yet.
    std::int32_t lastRateAnswer = 0;
    /// Seconds, as the caller that offered the request counted them.
    double timeOfLastRateRequest = 0;
    std::string versionOfLastRateRequest;

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;
};

} // namespace tally
