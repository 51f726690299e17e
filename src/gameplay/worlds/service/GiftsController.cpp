// Scheduling, preparing, announcing and giving the world's gifts, and the batch of timed-bonus offers.
#include "gameplay/worlds/service/GiftsController.h"

#include "gameplay/basics/Ballanser.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "saves/SaveArray.h"

#include <memory>

namespace tally {
namespace {

/// A ready gift waits this many quiet checks, so that its message does not interrupt what the player was doing.
constexpr std::int32_t quietChecksBeforeAnnouncement = 10;
/// Two offers of one code are no choice; the second is drawn again this many times.
constexpr int redrawsForADifferentCode = 10;

} // namespace

// Two independent schedules run on the real clock: a single gift, and a batch of timed-bonus
// offers shown as a pair. checkGifts moves both forward, while usePreparedGift and spendTimedBonus
// consume what it prepared and set the next times. The constructor reads its settings through
// world.ballanser, so that must be set before this controller is built.
GiftsController::GiftsController(World& world)
    : SavedWorldParamsController(world),
      numOfTimedBonusesTotal(world.ballanser->getNumTimeBonusesInBatch()),
      deltaTime4TimedBonusesReactivation(world.ballanser->getDeltaTime4TimeBonusesReactivation()),
      timedBonusDefaultDuration(world.ballanser->getDefaultTimeBonusDuration()) {}

// Clears the gift side only; the timed-bonus batch, its refill time and the prepared pair stay as
// they are. The -1 makes the next checkGifts schedule gift 0 afresh.
void GiftsController::reset() {
    preparedRewardOb.reset();
    timeOfNextGift = -1;
    currentGiftId = 0;
    wasAnnouncedAboutGift = false;
    numSecondsWOAnnouncement = 0;
}

// The base block comes first, then four values and one zero. loadFromAr reads in the same order
// and steps over the zero, so a change of order or length must be made in both.
int GiftsController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    ar.set(index++, timeOfNextGift);
    ar.set(index++, currentGiftId);
    ar.set(index++, timeOfNextTimedBonusReactivation);
    ar.set(index++, numOfTimedBonusesLeft);
    return ar.setZeros(index, 1);
}

int GiftsController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    timeOfNextGift = ar.finiteAt(index++);
    currentGiftId = ar.intAt(index++);
    timeOfNextTimedBonusReactivation = ar.finiteAt(index++);
    numOfTimedBonusesLeft = ar.intAt(index++);
    return index + 1;
}

double GiftsController::realTime() const {
    return world.timeController->getRealWorldTime();
}

void GiftsController::checkGifts() {
    if (timeOfNextGift == -1) {
        timeOfNextGift = realTime() + world.ballanser->getDeltaTillNextGift(currentGiftId);
    }
    // Preparing and counting are separate branches, so the check that prepares the gift is not
    // counted as a quiet one. A check with a page or message open leaves the counter as it is, so
    // the quiet checks need not follow each other.
    if (!preparedRewardOb) {
        if (realTime() >= timeOfNextGift) {
            preparedRewardOb = world.createNewReward4Myself(currentGiftId);
        }
    } else if (!wasAnnouncedAboutGift && !WorldEnvironment::get().hasOpenPageOrMessage()) {
        if (++numSecondsWOAnnouncement >= quietChecksBeforeAnnouncement) {
            announceGift();
        }
    }
    // The batch refills to the full number at once, not one by one. With the initial values, 0
    // left and a time of -1, the first check already fills it.
    if (numOfTimedBonusesLeft < numOfTimedBonusesTotal && realTime() >= timeOfNextTimedBonusReactivation) {
        numOfTimedBonusesLeft = numOfTimedBonusesTotal;
    }
    // Testing the first offer is enough, because both are set and cleared together.
    if (!preparedTimedBonusOb1) {
        prepareNewTimedBonuses();
    }
}

void GiftsController::announceGift() {
    // Set until usePreparedGift or reset clears it, so later checks do not show the message again.
    wasAnnouncedAboutGift = true;
    // The answer runs later, from a button; the world may be gone by then.
    const std::weak_ptr<World> owner = world.weak_from_this();
    world.showMessage({.caption = "TXID_MSG_CAP_REWARD_READY",
                       .text = "TXID_MSG_REWARD_READY",
                       .answers = {"TXID_ANS_GET"},
                       .effects = {[owner] {
                           if (const auto living = owner.lock()) {
                               WorldEnvironment::get().openGiftsPanel(*living);
                           }
                       }}});
}

void GiftsController::prepareNewTimedBonuses() {
    const double duration = timedBonusDefaultDuration;
    auto first = world.createTimedOffer4Myself(duration);
    auto second = world.createTimedOffer4Myself(duration);
    for (int redraw = 1; redraw < redrawsForADifferentCode && second.bonusCode == first.bonusCode; ++redraw) {
        second = world.createTimedOffer4Myself(duration);
    }
    if (second.bonusCode == first.bonusCode) {
        // Half the extra multiplier for longer, so that the pair still differs and is worth as much.
        const double oldCoef = second.rewardCoef;
        // A coefficient of 3 with a value of 100 becomes 2 with 150: the product stays 300. An old
        // coefficient of -1 would give 0 here, hence the test before the division.
        second.rewardCoef = (oldCoef - 1) * 0.5 + 1;
        if (second.rewardCoef != 0) {
            second.rewardValue *= oldCoef / second.rewardCoef;
        }
    }
    preparedTimedBonusOb1 = std::move(first);
    preparedTimedBonusOb2 = std::move(second);
}

void GiftsController::spendTimedBonus() {
    // Must be tested before the decrement below. With 6 offers and a delay of 10, a spend at clock
    // 100 sets the refill to 110, and another at 105 leaves it there.
    if (numOfTimedBonusesLeft == numOfTimedBonusesTotal) {
        timeOfNextTimedBonusReactivation = realTime() + deltaTime4TimedBonusesReactivation;
    }
    preparedTimedBonusOb1.reset();
    preparedTimedBonusOb2.reset();
    --numOfTimedBonusesLeft;
    prepareNewTimedBonuses();
}

void GiftsController::usePreparedGift() {
    if (preparedRewardOb) {
        // The copy keeps the record alive while the reward is given, even if something resets
        // preparedRewardOb meanwhile.
        const RewardRecord gift = *preparedRewardOb;
        world.rewards->giveReward(&gift, true);
    }
    preparedRewardOb.reset();
    // Raised before the delay is looked up, so the wait is the one for the coming gift. This
    // happens even when no gift was prepared.
    ++currentGiftId;
    timeOfNextGift = realTime() + world.ballanser->getDeltaTillNextGift(currentGiftId);
    wasAnnouncedAboutGift = false;
    numSecondsWOAnnouncement = 0;
}

} // namespace tally
