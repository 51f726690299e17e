// A world's rewards: building, describing and giving them, at once or after an ad, and the pacing of ads.
#pragma once

#include "gameplay/basics/RewardRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tally {

class CurrenciesController;
class Random;
class SaveArray;
class World;

/// Made by its world and living as long as it; the counters of the consent re-ask start anew with every world,
/// and two named parameters carry their history across runs. What a reward is and how it reads are the world's
/// own overridable operations, which the giving here asks.
class WorldRewards {
public:
    /// What rewards change outside the world itself; whoever runs the world fills these in.
    struct Hooks {
        /// The account's currencies; none counts every currency 0 and ignores gains.
        CurrenciesController* currencies = nullptr;
        /// The to-do quests' current waiting time, in seconds, and shortening it.
        std::function<double()> todoWaitingTime;
        std::function<void(double seconds)> decreaseTodoWaitingTime;
        /// The source of the builders' draws; none uses the world's own.
        Random* random = nullptr;
    };

    /// Reads the consent counters' history and counts this world as one more start since the last reopening.
    explicit WorldRewards(World& world);
    ~WorldRewards();
    WorldRewards(const WorldRewards&) = delete;
    WorldRewards& operator=(const WorldRewards&) = delete;

    Hooks hooks;

    // Giving.
    void giveReward(const RewardRecord* reward, bool mustNotify = false, bool mustAsk2GiveDoubleAfterAds = false);
    /// True when a rewarded ad is being shown; its grant gives the reward with a notice, once. Otherwise the player
    /// may be asked to reopen the consent form.
    bool giveRewardAfterAds(const RewardRecord& reward);
    void giveRewardAfterSkipAds(const RewardRecord& reward);
    void ask2ReInitUMPForm2ShowAds();

    // Pacing.
    [[nodiscard]] bool canLaunchRewardedNow(double timeBetweenCalls = 120) const;
    [[nodiscard]] bool canSkipCurrentRewardedAd() const;
    [[nodiscard]] bool canLaunchInterstitialNow(double firstCallAfterStart = 180, double timeBetweenCalls = 120) const;
    void showInterstitialIfCan(double firstCallAfterStart = 180, double timeBetweenCalls = 120);
    void showInterstitial();

    /// The source of the world's draws: the hooks' when set, else one of its own.
    [[nodiscard]] Random& draws();

    /// The saved form of a reward: its type as a save string, then what its type uses.
    static int saveReward2Ar(const RewardRecord& reward, SaveArray& ar, int index);
    static int loadRewardFromAr(RewardRecord& reward, const SaveArray& ar, int index);

    /// The reward of the last rewarded ad shown.
    std::optional<RewardRecord> delayedRewardObject;
    /// Seconds of the world clock's real time; 0 lets the first pacing test pass.
    double lastAdsCallTime = 0;
    std::int32_t numTimesUMPResetAsked = 0;
    std::int32_t numTimesUMPResetMade = 0;
    std::int32_t totalNumTimesUMPResetMade = 0;
    std::int32_t numSessionsAgoLastUMPResetWasCalled = -1;

private:
    [[nodiscard]] double realTime() const;
    [[nodiscard]] double currencyCount(const std::string& code) const;
    void give(const RewardRecord& reward, bool mustNotify);

    World& world;
    std::unique_ptr<Random> ownRandom;
    /// Lets an ad's grant, which may come after the world is gone, find out that it is.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace tally
