// The world's timed reward offers: made on their own playing-time clock, shown behind the "offer" button, taken
// (usually through a rewarded ad) or withdrawn when their time is up. Offers are not saved.
#pragma once

#include "gameplay/basics/Ballanser.h"
#include "gameplay/basics/RewardRecord.h"

#include <cstdint>
#include <string>

namespace tally {

class World;

class OffersController final {
public:
    /// Takes the first offer's timings and the offers' condition from the world's balance data.
    explicit OffersController(World& world);

    /// The next offer number, with its timings from the balance data.
    void changeOfferIdAndTimeDeltas();
    /// Advances the offer clock by the real frame duration, withdrawing a shown offer past its time and making a
    /// due one when it can be taken.
    void doStep(double dt);
    /// Back to the start of the offer clock; the timings, the due times and a shown button stay.
    void clear();
    /// Gives the shown offer, through an ad skip or a rewarded ad for "ads", and schedules the next. With no ad
    /// ready the offer is used up all the same.
    void acceptOffer();
    [[nodiscard]] double getOfferActivityPercentage() const;
    /// Seconds since the shown offer came due.
    [[nodiscard]] double getOfferTimeElapsed() const;
    /// Seconds until the shown offer is withdrawn.
    [[nodiscard]] double getOfferTimeLeft() const;

    bool isOfferActiveNow = false;
    RewardRecord offerOb;
    /// "ads": taken with an ad skip or a rewarded ad; any other condition gives it outright.
    std::string offerReceiveCondition = "ads";
    std::string nextOfferBuildCondition = "ads";

private:
    void discardOffer();
    void makeNewOffer();

    World& myWorld;
    double currentTime = 0;
    std::int32_t currentOfferId = 0;
    OfferTimings timingsOb{10, 10, 10, 10};
    double time2MakeNextOffer = 10;
    double time2DiscardOffer = 10;
};

} // namespace tally
