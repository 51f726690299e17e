// A small second world, built only for tests, that uses the framework's services the way a game other than the
// number puzzle would: the standard HUD, short service timings and a trigger of its own.
#pragma once

#include "gameplay/basics/Ballanser.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldsController.h"

#include <cstdint>

namespace tally::testing {

/// Everything comes quickly: offers every ten seconds, the first gift after half a minute, a small batch of
/// timed-bonus offers that refills after a minute.
class TestWorldBallanser : public Ballanser {
public:
    static constexpr double offerTiming = 10;
    static constexpr double firstGiftDelay = 30;
    static constexpr double laterGiftDelay = 60;
    static constexpr int batchSize = 2;
    static constexpr double batchRefill = 60;
    static constexpr double offeredBonusDuration = 120;

    void adjustOfferTimings(int offerId, OfferTimings& timings) const override;
    [[nodiscard]] double getDeltaTillNextGift(int giftId) const override;
    [[nodiscard]] int getNumTimeBonusesInBatch() const override { return batchSize; }
    [[nodiscard]] double getDeltaTime4TimeBonusesReactivation() const override { return batchRefill; }
    [[nodiscard]] double getDefaultTimeBonusDuration() const override { return offeredBonusDuration; }
};

class TestWorld : public World {
public:
    static constexpr std::int32_t id = 77;
    /// The trigger pays this much money once the world holds at least `triggerMoney`.
    static constexpr std::int32_t triggerUid = 7001;
    static constexpr double triggerMoney = 100;
    static constexpr double triggerReward = 50;

    TestWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
              const std::shared_ptr<DisplayContainer>& viewHolder, std::shared_ptr<DisplayContainer> front);
};

/// The catalogue record of the test world.
[[nodiscard]] WorldCatalogueEntry testWorldEntry();

} // namespace tally::testing
