// Building, describing, testing and giving rewards, and pacing rewarded and interstitial ads.
#include "gameplay/worlds/WorldRewards.h"

#include "EnhanceWrapper.h"
#include "MainConfig.h"
#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gameplay/worlds/service/TimedBonus.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "globals/PlayersAccount.h"
#include "globals/controllers/CurrenciesController.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Random.h"
#include "saves/SaveArray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tally {

namespace {

// Creates reward records, describes them as text and pictures, applies them to the world, stores
// them, and paces ads. The string in rewardType picks the branch in each of these steps and
// decides which other fields count, so its spelling must agree everywhere. giveReward shows the
// message and logs, then give() makes the change, sending the parts of a combined reward back
// through giveReward. For rewarded ads, canLaunchRewardedNow guards the offer and
// giveRewardAfterAds keeps the record until the ad's callback pays it. Rewarded and interstitial
// ads share lastAdsCallTime, so either kind delays the other.
constexpr std::array<const char*, 4> resourceCodes{"idea", "population", "workForce", "maxPopulation"};
// The last valid index, used as an inclusive upper bound for draws.
constexpr auto lastBonusCode = static_cast<std::int32_t>(timedBonusCodes.size()) - 1;
// One unit of this currency stands in for watching one rewarded ad.
constexpr const char* adSkips = "currency_ads_skips";
constexpr double firstGiftMoney = 50;
// Consent re-ask limits of one world's run.
constexpr std::int32_t maxReAsks = 3;
constexpr std::int32_t maxReOpenings = 1;
/// Reopenings in the player's history beyond this many count as none, in the field only.
constexpr std::int32_t maxCountedReOpenings = 10;
constexpr double biggerRewardAdPause = 5;

std::string number(double value) {
    return Routines::showNumberInAAFormat(value);
}

std::string time(double seconds) {
    return Routines::convertSeconds2SmallTimeString(seconds);
}

// The frame follows the order of resourceCodes, so reordering that array changes the icons:
// "workForce" at index 2 gives 22. An unknown code gets 20, the same as "idea".
std::int32_t frameOfResource(const std::string& code) {
    for (std::size_t index = 0; index < resourceCodes.size(); ++index) {
        if (code == resourceCodes[index]) {
            return 20 + static_cast<std::int32_t>(index);
        }
    }
    return 20;
}

} // namespace

WorldRewards::WorldRewards(World& world) : world(world) {
    auto& account = WorldEnvironment::get().account();
    totalNumTimesUMPResetMade = account.getIntParamOfName("totalNumTimesUMPResetMade", 0);
    // A stored 10 is kept, while 11 is read as 0. The record itself changes only at the next
    // reopening.
    if (totalNumTimesUMPResetMade > maxCountedReOpenings) {
        totalNumTimesUMPResetMade = 0;
    }
    // Each world that is built counts as one more world start since the last reopening, once there was one. A
    // damaged record may hold the largest count already; it stays there.
    numSessionsAgoLastUMPResetWasCalled = account.getIntParamOfName("numSessionsAgoLastUMPResetWasCalled", -1);
    // Here -1 means that no reopening has happened yet, and it must not be counted up. A stored 2
    // becomes 3 and is saved at once, so the count survives even if this world is never saved.
    if (numSessionsAgoLastUMPResetWasCalled != -1 &&
        numSessionsAgoLastUMPResetWasCalled < std::numeric_limits<std::int32_t>::max()) {
        ++numSessionsAgoLastUMPResetWasCalled;
        account.setIntParamOfName("numSessionsAgoLastUMPResetWasCalled", numSessionsAgoLastUMPResetWasCalled);
    }
}

WorldRewards::~WorldRewards() = default;

// A generator supplied through the hooks wins on every call, which makes draws repeatable.
// Otherwise one is made at first need, seeded from the wall clock, and then reused so that
// successive draws continue a single sequence.
Random& WorldRewards::draws() {
    if (hooks.random != nullptr) {
        return *hooks.random;
    }
    if (!ownRandom) {
        ownRandom =
            std::make_unique<Random>(static_cast<std::uint64_t>(WorldEnvironment::get().clock().wallMilliseconds()));
    }
    return *ownRandom;
}

double WorldRewards::realTime() const {
    return world.timeController->getRealWorldTime();
}

// Without a currencies controller the count is 0, so skipping an ad is then not offered.
double WorldRewards::currencyCount(const std::string& code) const {
    return hooks.currencies != nullptr ? hooks.currencies->countCurrencyOfCode(code) : 0;
}

RewardRecord World::createTimedOffer4Myself(double duration) {
    // Both ends of the range can be drawn, hence the last index and not the size.
    const auto code = static_cast<std::size_t>(Routines::randomIntNumberFromToIncl(0, lastBonusCode, rewards->draws()));
    return {.rewardType = "timedBonus",
            .rewardValue = duration,
            .rewardCoef = 2,
            .bonusCode = std::string(timedBonusCodes[code])};
}

RewardRecord World::createOfferReward4Myself(std::int32_t /*offerNumber*/) {
    // The kind is drawn first, then the details of that kind. The order matters for a fixed seed:
    // adding or swapping a draw changes every offer after it.
    Random& random = rewards->draws();
    switch (Routines::randomIntNumberFromToIncl(0, 2, random)) {
    case 0:
        return {.rewardType = "freeMoney",
                .rewardValue = static_cast<double>(Routines::randomIntNumberFromToIncl(8, 25, random))};
    case 1: {
        // Drawn in its own statement before the duration, which keeps the sequence of draws plain.
        const auto code = static_cast<std::size_t>(Routines::randomIntNumberFromToIncl(0, lastBonusCode, random));
        return {.rewardType = "timedBonus",
                .rewardValue = static_cast<double>(Routines::randomIntNumberFromToIncl(15, 120, random)),
                .rewardCoef = 2,
                .bonusCode = std::string(timedBonusCodes[code])};
    }
    default: {
        // The bound 3 is the last index of resourceCodes and must change together with that array.
        const auto resource = static_cast<std::size_t>(Routines::randomIntNumberFromToIncl(0, 3, random));
        return {.rewardType = "freeResource",
                .rewardValue = static_cast<double>(Routines::randomIntNumberFromToIncl(15, 120, random)),
                .resourceName = resourceCodes[resource]};
    }
    }
}

RewardRecord World::createNewReward4Myself(std::int32_t giftNumber) {
    // The first gift does not depend on the player's money or on a draw.
    if (giftNumber == 0) {
        return {.rewardType = "freeMoney", .rewardValue = firstGiftMoney};
    }
    // A draw of 0.5 gives a share of 0.35: with 1000 money the gift is 350, while with 100 it
    // would be 35 and is raised to 50.
    const double share = 0.1 + 0.5 * rewards->draws().next();
    return {.rewardType = "freeMoney", .rewardValue = std::max(firstGiftMoney, share * money)};
}

RewardRecord World::createTodoCompletionReward4Myself(std::int32_t /*giftNumber*/, std::int32_t /*giftLevel*/) {
    // A fifth of the money, rounded up, but at least 50: 1001 money gives 201, and 100 money gives
    // 50.
    return {.rewardType = "freeMoney", .rewardValue = std::max(firstGiftMoney, std::ceil(0.2 * money))};
}

std::string World::buildInfoOfBonusCodeOnly(const RewardRecord& /*reward*/) const {
    // Only time speed acts in this framework, so every bonus is told as it.
    return "TXID_TIMEBON_TIMESPEED";
}

// The text mixes translation ids with formatted numbers, and the ids are translated when the
// message is shown. A null reward or a type without a branch gives an empty string.
std::string World::buildRewardInfo(const RewardRecord* reward) const {
    if (reward == nullptr) {
        return {};
    }
    const std::string& type = reward->rewardType;
    if (type == "freeMoney") {
        return "TXID_REW_FREEMON: " + number(reward->rewardValue);
    }
    if (type == "multiplyMoney") {
        return "TXID_REW_MULTMON x" + number(reward->rewardCoef);
    }
    if (type == "forwardTime") {
        return "TXID_REW_TIMEFORWARD " + time(reward->rewardValue);
    }
    if (type == "hardCurrency") {
        // Without a currencies controller the name is empty and the amount is shown alone.
        const std::string name = rewards->hooks.currencies != nullptr
                                     ? rewards->hooks.currencies->getCurrencyName(reward->resourceName)
                                     : "";
        return number(reward->rewardValue) + " " + name;
    }
    if (type == "timedBonus") {
        return buildInfoOfBonusCodeOnly(*reward) + " x" + number(reward->rewardCoef) + " (" +
               time(reward->rewardValue) + ")";
    }
    if (type == "todoWaitTime") {
        return "TXID_REW_DECWAITTIME: " + time(reward->rewardValue);
    }
    if (type == "combinedReward") {
        std::string text;
        for (const auto& part : reward->rewards) {
            // Every part ends with a line break, the last one included. A combined reward inside
            // another is expanded by the same call.
            text += buildRewardInfo(&part) + "\n";
        }
        return text;
    }
    return {};
}

// Null and unknown types give a default RewardPicture, so a caller always gets a usable value.
RewardPicture World::buildRewardPicObject(const RewardRecord* reward) const {
    if (reward == nullptr) {
        return {};
    }
    const std::string& type = reward->rewardType;
    // Built ahead for the types that show a plain amount; the others ignore it.
    const std::string plus = "+" + number(reward->rewardValue);
    if (type == "freeMoney") {
        return {.frame = 0, .bigText = plus};
    }
    if (type == "multiplyMoney") {
        return {.frame = 1, .bigText = "x" + number(reward->rewardCoef)};
    }
    if (type == "forwardTime") {
        return {.frame = 2, .bigText = ">>" + time(reward->rewardValue)};
    }
    if (type == "hardCurrency") {
        // Ad skips have their own icon, and all other currencies share frame 3.
        return {.frame = reward->resourceName == adSkips ? 24 : 3, .bigText = plus};
    }
    if (type == "timedBonus") {
        return {.frame = iconFrameOfBonusCode(reward->bonusCode),
                .bigText = "x" + number(reward->rewardCoef),
                .smallText = time(reward->rewardValue)};
    }
    if (type == "todoWaitTime") {
        return {.frame = 0};
    }
    if (type == "combinedReward") {
        // One picture has to stand for the whole set, so the first part is shown. An empty set
        // passes null and ends in the default picture.
        return buildRewardPicObject(reward->rewards.empty() ? nullptr : &reward->rewards.front());
    }
    if (type == "freeResource") {
        return {.frame = frameOfResource(reward->resourceName), .bigText = plus};
    }
    if (type == "freeScience") {
        return {.frame = 20, .bigText = plus};
    }
    if (type == "multiplyScience") {
        return {.frame = 18, .bigText = "x" + number(reward->rewardValue)};
    }
    return {};
}

bool World::willRewardHaveEffect(const RewardRecord* reward) const {
    if (reward == nullptr) {
        return false;
    }
    const std::string& type = reward->rewardType;
    if (type == "freeMoney" || type == "forwardTime" || type == "timedBonus") {
        return true;
    }
    if (type == "multiplyMoney") {
        // Multiplying less than one unit of money is treated as no gain.
        return money >= 1;
    }
    if (type == "hardCurrency") {
        // Skips only matter where rewarded ads are shown.
        return reward->resourceName != adSkips || WorldEnvironment::get().config().platformGroup == "Mobile";
    }
    if (type == "todoWaitTime") {
        // The hook is tested first because calling an empty std::function throws.
        return rewards->hooks.todoWaitingTime && rewards->hooks.todoWaitingTime() > 0;
    }
    if (type == "combinedReward") {
        // One useful part is enough; an empty set has no effect.
        return std::any_of(reward->rewards.begin(), reward->rewards.end(),
                           [this](const RewardRecord& part) { return willRewardHaveEffect(&part); });
    }
    return false;
}

// The reward is applied in this same call, without waiting for an answer to the message. Accepting
// the bigger reward therefore adds a second helping: 50 money is paid at once, and another 50
// after the ad or the skip.
void WorldRewards::giveReward(const RewardRecord* reward, bool mustNotify, bool mustAsk2GiveDoubleAfterAds) {
    if (reward == nullptr) {
        return;
    }
    if (mustNotify) {
        WorldMessage message{.caption = "TXID_MSG_REWRECEIVED",
                             .text = world.buildRewardInfo(reward),
                             .answers = {"TXID_MSGANS_OK"},
                             .effects = {{}},
                             .icons = {-1},
                             .statsCode = "infoOfReward"};
        if (mustAsk2GiveDoubleAfterAds) {
            // Each answer holds its own copy, so the bigger reward is given again in full.
            const std::weak_ptr<bool> living = alive;
            // The caller's record may be gone by the time the player answers, so the answer needs
            // its own.
            const RewardRecord copy = *reward;
            // Skips are tried before ads: a player who has one is offered that, whether or not an
            // ad is ready.
            if (canSkipCurrentRewardedAd()) {
                message.text +=
                    "\nTXID_MSG_GAINMORESKIPADS\n(" + number(currencyCount(adSkips)) + " TXID_MSG_SKIPSREMAINING)";
                message.answers = {"TXID_MSGANS_NO", "TXID_MSGANS_GETMORE"};
                // Effects pair with answers by position, so the empty first one makes "no" just
                // close the box.
                message.effects = {{}, [this, living, copy] {
                                       // The box can outlive this object; the weak pointer is
                                       // tested before `this` is used.
                                       if (living.lock()) {
                                           giveRewardAfterSkipAds(copy);
                                       }
                                   }};
                message.icons = {-1, 11};
                message.statsCode = "offer2BiggerRewardWithSkipAds";
            } else if (canLaunchRewardedNow(biggerRewardAdPause)) {
                // This can also hold with no ad ready, when the consent form may be reopened.
                // Accepting then leads to the consent question in giveRewardAfterAds.
                message.text += "\nTXID_MSG_GAINMOREAFTERADS";
                message.answers = {"TXID_MSGANS_NO", "TXID_MSGANS_GETMORE"};
                message.effects = {{}, [this, living, copy] {
                                       if (living.lock()) {
                                           (void)giveRewardAfterAds(copy);
                                       }
                                   }};
                message.icons = {-1, 2};
                message.statsCode = "offer2BiggerRewardWithAds";
            }
        }
        WorldEnvironment::get().showMessage(std::move(message));
    }
    // Logged on each pass, so a combined reward of two parts logs three events: one for itself and
    // one for each part.
    EnhanceWrapper::logEventObject("reward_received", {{"reward_type", reward->rewardType},
                                                       {"world_uid", static_cast<double>(world.worldTypeId)}});
    give(*reward, mustNotify);
}

void WorldRewards::give(const RewardRecord& reward, bool mustNotify) {
    const std::string& type = reward.rewardType;
    if (type == "freeMoney") {
        world.money += reward.rewardValue;
    } else if (type == "multiplyMoney") {
        // Only the difference is added: a coefficient of 3 on 100 money adds 200 and makes 300,
        // and a coefficient of 1 changes nothing.
        world.money += world.money * (reward.rewardCoef - 1);
    } else if (type == "forwardTime") {
        world.timeController->cheatForwardTime(reward.rewardValue);
    } else if (type == "hardCurrency") {
        // Without a currencies controller this reward changes nothing.
        if (hooks.currencies != nullptr) {
            hooks.currencies->gainCurrency(reward.resourceName, reward.rewardValue);
        }
    } else if (type == "timedBonus") {
        world.timedBonusesController->createBonus(reward.bonusCode, reward.rewardCoef, reward.rewardValue);
    } else if (type == "todoWaitTime") {
        if (hooks.decreaseTodoWaitingTime) {
            hooks.decreaseTodoWaitingTime(reward.rewardValue);
        }
    } else if (type == "combinedReward") {
        for (const auto& part : reward.rewards) {
            // Going through giveReward gives each part its own log entry and, with mustNotify, its
            // own message.
            giveReward(&part, mustNotify);
        }
    }
}

// Returns true when an ad was launched, which does not yet mean that the reward is paid. False
// means that the consent question was shown instead.
bool WorldRewards::giveRewardAfterAds(const RewardRecord& reward) {
    const std::weak_ptr<bool> living = alive;
    if (EnhanceWrapper::isRewardedAdReady()) {
        // Stored before the ad is launched, because the callback reads it and may come at any time
        // after that.
        delayedRewardObject = reward;
        // The pause between ads counts from the launch, not from the end of the ad.
        lastAdsCallTime = realTime();
        // A service that reports the grant twice still pays once.
        auto paid = std::make_shared<bool>(false);
        EnhanceWrapper::showRewardedAd([this, living, paid](const std::string&, std::int32_t) {
            // The order of the tests matters: members may be touched only once the object is known
            // to live. The exchange returns false the first time and sets the flag, so a second
            // call gets true and leaves.
            if (!living.lock() || std::exchange(*paid, true) || !delayedRewardObject) {
                return;
            }
            // A copy, so that giving does not depend on the stored record, which another ad
            // request may replace.
            const RewardRecord granted = *delayedRewardObject;
            giveReward(&granted, true);
        });
        return true;
    }
    // No ad is ready, so the player is asked about the consent form. "Yes" comes first here,
    // unlike in the reward message, so its effect is first too.
    WorldEnvironment::get().showMessage(WorldMessage{.caption = "TXID_UMP_CONSENTNEEDED",
                                                     .text = "TXID_UMP_CONSENTEXPL TXID_UMP_ADSONLYREW",
                                                     .answers = {"TXID_MSGANS_YES", "TXID_MSGANS_NO"},
                                                     .effects = {[this, living] {
                                                                     if (living.lock()) {
                                                                         ask2ReInitUMPForm2ShowAds();
                                                                     }
                                                                 },
                                                                 {}},
                                                     .icons = {0, -1},
                                                     .statsCode = "resetUMP4Ads"});
    EnhanceWrapper::logEventObject("ump_asked2reinit2showads");
    // Counts the question being shown, whatever the answer; canLaunchRewardedNow stops offering
    // after maxReAsks of them.
    ++numTimesUMPResetAsked;
    return false;
}

// The reward is given first and one skip is spent after it. Without a currencies controller
// nothing is spent.
void WorldRewards::giveRewardAfterSkipAds(const RewardRecord& reward) {
    giveReward(&reward, true);
    if (hooks.currencies != nullptr) {
        hooks.currencies->spendCurrency(adSkips, 1);
    }
}

// Updates two counts: one for this run, which is not saved, and one for the player's history,
// which is. Setting the sessions to 0 replaces the initial -1, and from then on each new world
// counts them up.
void WorldRewards::ask2ReInitUMPForm2ShowAds() {
    EnhanceWrapper::reInitGoogleUMPForm();
    ++totalNumTimesUMPResetMade;
    ++numTimesUMPResetMade;
    numSessionsAgoLastUMPResetWasCalled = 0;
    auto& account = WorldEnvironment::get().account();
    account.setIntParamOfName("numSessionsAgoLastUMPResetWasCalled", 0);
    account.setIntParamOfName("totalNumTimesUMPResetMade", totalNumTimesUMPResetMade);
}

// For the consent form, a history of two reopenings needs at least two world starts since the last
// one: after one start the answer is false, after two it is true, if the limits of this run allow
// it.
bool WorldRewards::canLaunchRewardedNow(double timeBetweenCalls) const {
    // The time of an interstitial counts here too.
    if (realTime() - lastAdsCallTime < timeBetweenCalls) {
        return false;
    }
    // With an ad ready the consent limits play no part.
    if (EnhanceWrapper::isRewardedAdReady()) {
        return true;
    }
    // Without an ad, the only way to one is reopening the consent form, which is offered sparingly: after the
    // k-th reopening in the player's history, the next waits for k world starts.
    return EnhanceWrapper::isRewardedAdsUnavailableBecauseOfGoogleUMP() && numTimesUMPResetAsked < maxReAsks &&
           numTimesUMPResetMade < maxReOpenings &&
           (numSessionsAgoLastUMPResetWasCalled == -1 ||
            totalNumTimesUMPResetMade <= numSessionsAgoLastUMPResetWasCalled);
}

bool WorldRewards::canSkipCurrentRewardedAd() const {
    // A fraction of a skip would count as well, since the test is just for more than zero.
    return currencyCount(adSkips) > 0;
}

bool WorldRewards::canLaunchInterstitialNow(double firstCallAfterStart, double timeBetweenCalls) const {
    // The clock gives milliseconds and the limits are in seconds: 59000 becomes 59, which is still
    // too early for a first call at 60.
    const double runSeconds = static_cast<double>(WorldEnvironment::get().clock().now()) / 1000;
    // The first condition looks at the run's clock and the second at the world's real time since
    // the last ad of either kind.
    return runSeconds >= firstCallAfterStart && realTime() - lastAdsCallTime >= timeBetweenCalls &&
           EnhanceWrapper::isInterstitialReady();
}

void WorldRewards::showInterstitialIfCan(double firstCallAfterStart, double timeBetweenCalls) {
    if (canLaunchInterstitialNow(firstCallAfterStart, timeBetweenCalls)) {
        showInterstitial();
    }
}

// Makes no checks of its own, so call it through showInterstitialIfCan or after
// canLaunchInterstitialNow. The time is noted first and also holds back rewarded ads.
void WorldRewards::showInterstitial() {
    lastAdsCallTime = realTime();
    EnhanceWrapper::showInterstitialAd();
}

// Writes the type first, since the loader needs it to know which slots follow, then the fields
// that the type uses. Returns the index after the last slot written. The order of fields must
// match loadRewardFromAr, or everything stored after this reward is misread too.
int WorldRewards::saveReward2Ar(const RewardRecord& reward, SaveArray& ar, int index) {
    index = Routines::saveString2Ar(ar, index, reward.rewardType);
    const std::string& type = reward.rewardType;
    if (type == "freeMoney" || type == "forwardTime" || type == "todoWaitTime") {
        ar.set(index++, reward.rewardValue);
    } else if (type == "multiplyMoney") {
        ar.set(index++, reward.rewardCoef);
    } else if (type == "hardCurrency") {
        ar.set(index++, reward.rewardValue);
        index = Routines::saveString2Ar(ar, index, reward.resourceName);
    } else if (type == "timedBonus") {
        // Three fields follow the type here: duration, coefficient, then the bonus code.
        ar.set(index++, reward.rewardValue);
        ar.set(index++, reward.rewardCoef);
        index = Routines::saveString2Ar(ar, index, reward.bonusCode);
    } else if (type == "combinedReward") {
        // The number of parts goes before them, and each part is written as a full reward, so sets
        // can be nested.
        ar.set(index++, static_cast<double>(reward.rewards.size()));
        for (const auto& part : reward.rewards) {
            index = saveReward2Ar(part, ar, index);
        }
    }
    return index;
}

// Reads the slots in the order in which saveReward2Ar wrote them and returns the index after them.
// Fields that the type does not use keep what the record held before, so pass a fresh one.
int WorldRewards::loadRewardFromAr(RewardRecord& reward, const SaveArray& ar, int index) {
    index = Routines::loadStringFromAr(ar, index, reward.rewardType);
    const std::string& type = reward.rewardType;
    if (type == "freeMoney" || type == "forwardTime" || type == "todoWaitTime") {
        reward.rewardValue = ar.finiteAt(index++);
    } else if (type == "multiplyMoney") {
        reward.rewardCoef = ar.finiteAt(index++);
    } else if (type == "hardCurrency") {
        reward.rewardValue = ar.finiteAt(index++);
        index = Routines::loadStringFromAr(ar, index, reward.resourceName);
    } else if (type == "timedBonus") {
        reward.rewardValue = ar.finiteAt(index++);
        reward.rewardCoef = ar.finiteAt(index++);
        index = Routines::loadStringFromAr(ar, index, reward.bonusCode);
    } else if (type == "combinedReward") {
        // A damaged count must not run a loop far past the data: each part takes at least one slot.
        const int count = ar.intAt(index++);
        // Parts already in the record would otherwise stay in front of the loaded ones.
        reward.rewards.clear();
        // The loop ends at the count or at the end of the data, whichever comes first; a negative
        // count loads no parts.
        for (int part = 0; part < count && ar.holds(index); ++part) {
            RewardRecord loaded;
            index = loadRewardFromAr(loaded, ar, index);
            reward.rewards.push_back(std::move(loaded));
        }
    }
    return index;
}

} // namespace tally
