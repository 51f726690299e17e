// The world's periodic gifts, announced when ready, and the batch of timed-bonus offers of the gifts panel.
#pragma once

#include "gameplay/basics/RewardRecord.h"
#include "gameplay/worlds/SavedWorldParamsController.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tally {

/// Only the schedule is saved: after a load the next checks prepare the gift and the pair of offers anew.
class GiftsController final : public SavedWorldParamsController {
public:
    /// Takes the batch size, the refill delay and the offers' duration from the world's balance data.
    explicit GiftsController(World& world);

    /// Forgets the prepared gift and the schedule.
    void reset();
    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<GiftsController>(world);
    }
    /// The once-a-second step: schedules, prepares and announces the gift, refills the batch and keeps a pair of
    /// offers ready.
    void checkGifts();
    /// One offer of the pair was taken: the first spend from a full batch starts the refill delay.
    void spendTimedBonus();
    /// Gives the prepared gift, if any, and schedules the next one.
    void usePreparedGift();

    std::optional<RewardRecord> preparedRewardOb;
    /// Real clock of the next gift; -1 while unscheduled.
    double timeOfNextGift = -1;
    std::int32_t currentGiftId = 0;
    std::optional<RewardRecord> preparedTimedBonusOb1;
    std::optional<RewardRecord> preparedTimedBonusOb2;
    double timeOfNextTimedBonusReactivation = -1;
    std::int32_t numOfTimedBonusesLeft = 0;
    std::int32_t numOfTimedBonusesTotal = 6;
    double deltaTime4TimedBonusesReactivation = 10;
    double timedBonusDefaultDuration = 3600;

private:
    void prepareNewTimedBonuses();
    void announceGift();
    [[nodiscard]] double realTime() const;

    bool wasAnnouncedAboutGift = false;
    /// Checks since the gift was prepared in which neither a page nor a message was open.
    std::int32_t numSecondsWOAnnouncement = 0;
};

} // namespace tally
