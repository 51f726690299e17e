// The game's one client of the ad service: the consent step, the two ad units, their reloads and rewards.
#pragma once

#include "platform/device/Ads.h"
#include "platform/device/Consent.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tally {

class DebugLog;
class EventLoop;
class Files;
class StorageRecord;

/// Keeps one interstitial and one rewarded ad loaded once the consent step has run, reloads a failed unit every
/// 20 seconds, and tells whether rewarded ads are held back by the player's consent answer. The id of the last
/// rewarded-ad action outlives the run in the storage record "advertsWrapper".
class AdvertsWrapper {
public:
    using RewardGranted = std::function<void(const std::string& type, std::int32_t amount)>;

    struct Setup {
        std::shared_ptr<Ads> ads;
        std::shared_ptr<Consent> consent;
        EventLoop& loop;
        Files& files;
        DebugLog& log;
        std::string interstitialUnitId;
        std::string rewardedVideoUnitId;
    };

    static constexpr Milliseconds reloadPeriod = 20000;
    static constexpr int networkErrorCode = 2;
    static constexpr const char* recordName = "advertsWrapper";
    static constexpr const char* actionIdKey = "lastRVActionId";

    /// The one instance while it lives.
    static AdvertsWrapper* self;

    explicit AdvertsWrapper(Setup setup);
    ~AdvertsWrapper();
    AdvertsWrapper(const AdvertsWrapper&) = delete;
    AdvertsWrapper& operator=(const AdvertsWrapper&) = delete;

    /// Asks the consent platform whether consent is needed, shows its form where it is, then starts the ads.
    void initializeAfterGooglesUMPForm();
    /// Forgets the player's consent and asks again.
    void reInitGoogleUMPForm();
    /// Starts the ads without the consent platform.
    void initializeAfterOwnPrivacyGate(bool mayShowPersonalizedAds);

    [[nodiscard]] bool isRewardedVideoReady() const;
    [[nodiscard]] bool isInterstitialReady() const;
    /// Shows the loaded rewarded ad, if any; `onGranted` runs at most once, when the service grants the reward.
    void showRewardedAd(RewardGranted onGranted);
    void showInterstitialAd();

    [[nodiscard]] bool isRewardedAdsUnavailableBecauseOfNetwork() const { return lastErrorCode == networkErrorCode; }
    /// Rewarded ads fail to load although consent was obtained through the form, and none has loaded since the form
    /// was last shown: the player's answer holds them back, so asking him again may help.
    [[nodiscard]] bool isRewardedAdsUnavailableBecauseOfGoogleUMP() const;

    [[nodiscard]] std::int32_t lastRVActionIdValue() const { return lastRVActionId; }
    [[nodiscard]] int lastConsentStatus() const { return lastUMPConsentStatus; }
    [[nodiscard]] bool consentWasAsked() const { return wasUMPCalled; }

private:
    void startAdService();
    void onAdServiceReady(const std::vector<AdapterStatus>& adapters);
    void onConsentUpdated(ConsentStatus status);
    void loadInterstitial();
    void loadRewardedVideo();
    void onReloadTick();
    void storeActionId();
    void setActionId(std::int32_t value);

    std::shared_ptr<Ads> ads;
    std::shared_ptr<Consent> consent;
    DebugLog& log;
    std::string interstitialUnitId;
    std::string rewardedVideoUnitId;

    std::unique_ptr<StorageRecord> storage;
    RewardGranted onRewardGrantedFunction;
    bool mustLoadInterstitialFromTimer = false;
    bool mustLoadRewardedVideoFromTimer = false;
    bool arePersonalizedAdsAllowed = true;
    bool wasUMPCalled = false;
    int lastUMPConsentStatus = -1;
    std::int32_t lastErrorCode = -1;
    std::int32_t lastRVActionId = -1;
    std::int32_t savedActionId = -1;

    Subscription readySubscription;
    Subscription consentSubscription;
    std::optional<Timer> timer2LoadAdsAfterError;
    // Last, so that they and their events go first, before the state that their events touch.
    std::shared_ptr<AdUnit> interstitialAdUnit;
    std::shared_ptr<AdUnit> rewardedVideoAdUnit;
};

} // namespace tally
