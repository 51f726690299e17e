// The world's periodic gifts and the refill of timed-bonus offers; here only its saved schedule.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <cstdint>

namespace tally {

/// Keeps and saves the gift schedule. No gift is due in any world of this game, so the once-a-second check
/// finds nothing to give.
class GiftsController final : public SavedWorldParamsController {
public:
    explicit GiftsController(World& world) : SavedWorldParamsController(world) {}

    void checkGifts() {}

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;

    double timeOfNextGift = 0;
    std::int32_t currentGiftId = 0;
    double timeOfNextTimedBonusReactivation = 0;
    std::int32_t numOfTimedBonusesLeft = 0;
};

} // namespace tally
