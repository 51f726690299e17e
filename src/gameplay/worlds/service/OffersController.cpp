// Making, withdrawing and taking the world's timed offers.
#include "gameplay/worlds/service/OffersController.h"

#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldRewards.h"

namespace tally {
namespace {

/// An offer that no rewarded ad could serve is tried again after this much playing time.
constexpr double retryDelay = 10;
// Identifies the HUD button; showing and hiding must use the same code to reach the same button.
constexpr auto offerCode = "offer";

} // namespace

OffersController::OffersController(World& world) : myWorld(world) {
    myWorld.ballanser->adjustOfferTimings(0, timingsOb);
    offerReceiveCondition = myWorld.ballanser->buildCondition2BuildNextOffer(0);
    nextOfferBuildCondition = offerReceiveCondition;
    time2MakeNextOffer = timingsOb.deltaTime2StartMakingFirstOffer;
}

void OffersController::changeOfferIdAndTimeDeltas() {
    ++currentOfferId;
    myWorld.ballanser->adjustOfferTimings(currentOfferId, timingsOb);
}

// Makes at most one change per call: an offer withdrawn in this step is followed by a new one in a
// later step at the earliest.
void OffersController::doStep(double dt) {
    currentTime += dt;
    if (isOfferActiveNow) {
        if (currentTime > time2DiscardOffer) {
            discardOffer();
        }
    } else if (currentTime > time2MakeNextOffer) {
        // Only an "ads" offer waits for a rewarded ad. The retry counts from the old due time, so
        // an offer due at 100 is next tried after 110.
        if (myWorld.rewards->canLaunchRewardedNow() || nextOfferBuildCondition != "ads") {
            makeNewOffer();
        } else {
            time2MakeNextOffer += retryDelay;
        }
    }
}

void OffersController::discardOffer() {
    isOfferActiveNow = false;
    // The number moves on first, so the delay below comes from the timings of the following offer
    // and not of the withdrawn one.
    changeOfferIdAndTimeDeltas();
    time2MakeNextOffer = currentTime + timingsOb.deltaTime2MakeNextOfferAfterDiscard;
    myWorld.hud->hideNotificationButton(offerCode);
}

void OffersController::makeNewOffer() {
    isOfferActiveNow = true;
    time2DiscardOffer = currentTime + timingsOb.deltaTime2DiscardCurrentOffer;
    // The shown offer keeps its own copy of the condition, so a later change of
    // nextOfferBuildCondition affects only offers still to be made.
    offerReceiveCondition = nextOfferBuildCondition;
    offerOb = myWorld.createOfferReward4Myself(currentOfferId);
    myWorld.hud->showNotificationButtonIfNonexistent(offerCode, false);
}

void OffersController::clear() {
    currentTime = 0;
    isOfferActiveNow = false;
    currentOfferId = 0;
}

void OffersController::acceptOffer() {
    // The reward's own notice or ad may outlast this call; it works on a copy.
    const RewardRecord offer = offerOb;
    auto& rewards = *myWorld.rewards;
    if (offerReceiveCondition == "ads") {
        if (rewards.canSkipCurrentRewardedAd()) {
            rewards.giveRewardAfterSkipAds(offer);
        } else {
            rewards.giveRewardAfterAds(offer);
        }
    } else {
        rewards.giveReward(&offer, true, true);
    }
    isOfferActiveNow = false;
    changeOfferIdAndTimeDeltas();
    time2MakeNextOffer = currentTime + timingsOb.deltaTime2MakeNextOfferAfterAcceptance;
}

// A fraction of the offer's span still left, not a number out of 100: due at 100, withdrawn at 160
// and read at 115, it gives 45 / 60 = 0.75. It has meaning only while an offer is shown, because
// ending one overwrites time2MakeNextOffer. The zero check avoids a division by zero.
double OffersController::getOfferActivityPercentage() const {
    const double span = time2DiscardOffer - time2MakeNextOffer;
    return span == 0 ? 0 : (time2DiscardOffer - currentTime) / span;
}

// Works because time2MakeNextOffer keeps the shown offer's due time until that offer ends.
double OffersController::getOfferTimeElapsed() const {
    return currentTime - time2MakeNextOffer;
}

double OffersController::getOfferTimeLeft() const {
    return time2DiscardOffer - currentTime;
}

} // namespace tally
