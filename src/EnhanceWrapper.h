// The one door from the game to the device's outside services: ads and consent, analytics and the share sheet.
#pragma once

#include "platform/device/Analytics.h"
#include "platform/device/OutsideServices.h"
#include "platform/loop/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tally {

class AdvertsWrapper;
class AnalyticsWrapper;
class Bitmap;
class DebugLog;
class EventLoop;
class Files;
struct MainConfig;

/// Every part of the game reaches the outside services through these static operations. Before init, and after
/// those services have gone, they do nothing and answer false: events are dropped.
class EnhanceWrapper {
public:
    struct Setup {
        OutsideServices devices;
        EventLoop& loop;
        Files& files;
        DebugLog& log;
        const MainConfig& config;
        /// The player's id, which analytics knows him by.
        std::string userId;
    };

    /// The started services; they stop when it is destroyed.
    class StartedServices {
    public:
        explicit StartedServices(Setup setup);
        ~StartedServices();
        StartedServices(const StartedServices&) = delete;
        StartedServices& operator=(const StartedServices&) = delete;

    private:
        friend class EnhanceWrapper;
        OutsideServices devices;
        std::unique_ptr<AdvertsWrapper> adverts;
        std::unique_ptr<AnalyticsWrapper> analytics;
        Subscription shareResults;
    };

    using RewardGranted = std::function<void(const std::string& type, std::int32_t amount)>;

    /// Checks the device's app services, then starts the ad wrapper, analytics and the share sheet's reports.
    [[nodiscard]] static std::unique_ptr<StartedServices> init(Setup setup);

    /// Spaces in the name become underscores.
    static void logEventObject(std::string_view name, const AnalyticsParameters& parameters = {});

    [[nodiscard]] static bool isShareSupported();
    /// Does nothing where the device has no share sheet.
    static void share(const std::string& txt, const Bitmap& bmd, const std::string& lnk);

    static void serviceTermsOptIn();
    static void serviceTermsOptOut();
    static void reInitGoogleUMPForm();
    [[nodiscard]] static bool isInterstitialReady(std::string_view placement = "DEFAULT");
    [[nodiscard]] static bool isRewardedAdReady(std::string_view placement = "NEUTRAL");
    /// The show is reported to analytics whether an ad could be shown or not.
    static void showInterstitialAd(std::string_view placement = "DEFAULT");
    /// Only `onGranted` is ever called, once, when the reward is granted; a declined or missing ad calls nothing.
    static void showRewardedAd(RewardGranted onGranted, const std::function<void()>& onDeclined = {},
                               const std::function<void()>& onUnavailable = {}, std::string_view placement = "NEUTRAL");
    [[nodiscard]] static bool isRewardedAdsUnavailableBecauseOfNetwork();
    [[nodiscard]] static bool isRewardedAdsUnavailableBecauseOfGoogleUMP();

    // The game sends no notifications and asks nothing of the device's consent rules.
    static void enableLocalNotification(const std::string&, const std::string&, std::int32_t) {}
    static void disableLocalNotification() {}
    static void requestLocalNotificationPermission(const std::function<void()>&, const std::function<void()>&) {}
    static void requiresDataConsentOptIn(const std::function<void()>&, const std::function<void()>&) {}

private:
    /// Starts the ads without the consent platform, with the player's own answer on personalised ads.
    static void initAdsAfterOwnGate();

    static StartedServices* running;
};

} // namespace tally
