// The one door from the game to the device's outside services: ads and consent, analytics and the share sheet.
#include "EnhanceWrapper.h"

#include "AdvertsWrapper.h"
#include "AnalyticsWrapper.h"
#include "MainConfig.h"
#include "globals/PlayersAccount.h"
#include "platform/io/DebugLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

namespace tally {

// Points at the services that init() started without owning them; the caller of init() does. It is
// null before the start and after their end, which is what the static operations test for.
EnhanceWrapper::StartedServices* EnhanceWrapper::running = nullptr;

namespace {

std::string_view nameOf(ShareOutcome outcome) {
    switch (outcome) {
    case ShareOutcome::completed:
        return "completed";
    case ShareOutcome::cancelled:
        return "cancelled";
    case ShareOutcome::closed:
        return "closed";
    case ShareOutcome::failed:
        return "failed";
    }
    // Reached only by a value outside the enumerators, since each of those returns above.
    return "unknown";
}

// Returns no verdict: the outcome is either a dialog for the player or a line in the log, and the
// constructor carries on after both.
void checkAppServices(AppServices& services, DebugLog& log) {
    const auto availability = services.availability();
    if (availability == AppServicesAvailability::available) {
        return;
    }
    // The start goes on either way: the services only serve ads and analytics.
    if (services.isUserResolvable(availability)) {
        services.showErrorDialog(availability);
    } else {
        log.write(fmt::format("App services are {}, and the player cannot mend it", nameOf(availability)));
    }
}

} // namespace

// setup.devices is moved from here, so the body reads the member instead. The member is also
// declared first in the class and is therefore destroyed last, after both wrappers and the share
// subscription.
EnhanceWrapper::StartedServices::StartedServices(Setup setup) : devices(std::move(setup.devices)) {
    checkAppServices(*devices.appServices, setup.log);
    adverts = std::make_unique<AdvertsWrapper>(AdvertsWrapper::Setup{
        .ads = devices.ads,
        .consent = devices.consent,
        .loop = setup.loop,
        .files = setup.files,
        .log = setup.log,
        .interstitialUnitId = setup.config.adUnits.interstitial,
        .rewardedVideoUnitId = setup.config.adUnits.rewardedVideo,
    });
    analytics = std::make_unique<AnalyticsWrapper>(AnalyticsWrapper::Setup{
        .analytics = devices.analytics,
        .userId = setup.userId,
        .platform = setup.config.platform,
        .gameVersion = setup.config.gameVersion,
    });
    if (devices.shareSheet->isSupported()) {
        // The capture refers to the log itself and not to the setup argument, which is gone once
        // the constructor returns. The log has to outlive this object.
        shareResults = devices.shareSheet->onResult([&log = setup.log](const ShareResult& result) {
            log.write(fmt::format("Share {}: activity \"{}\", error \"{}\"", nameOf(result.outcome), result.activity,
                                  result.error));
        });
    }
}

EnhanceWrapper::StartedServices::~StartedServices() {
    // Cleared only while it still points here, so that the end of one object cannot detach another
    // that has become the running one.
    if (running == this) {
        running = nullptr;
    }
}

std::unique_ptr<EnhanceWrapper::StartedServices> EnhanceWrapper::init(Setup setup) {
    assert(running == nullptr && "the outside services start once");
    auto services = std::make_unique<StartedServices>(std::move(setup));
    // Set once construction has finished, so share() finds no running services while they are
    // still starting.
    running = services.get();
    return services;
}

void EnhanceWrapper::logEventObject(std::string_view name, const AnalyticsParameters& parameters) {
    if (AnalyticsWrapper::self == nullptr) {
        return;
    }
    std::string eventName(name);
    // Works on a copy, since the name comes as a view: "level up" is sent as "level_up". The
    // parameters go on as they are.
    std::replace(eventName.begin(), eventName.end(), ' ', '_');
    AnalyticsWrapper::self->logEventObject(eventName, parameters);
}

// Asks the share sheet anew on each call. The null test has to come first, because the sheet is
// reached through running.
bool EnhanceWrapper::isShareSupported() {
    return running != nullptr && running->devices.shareSheet->isSupported();
}

void EnhanceWrapper::share(const std::string& txt, const Bitmap& bmd, const std::string& lnk) {
    if (isShareSupported()) {
        running->devices.shareSheet->share(txt, bmd, lnk);
    }
}

void EnhanceWrapper::serviceTermsOptIn() {
    if (AdvertsWrapper::self != nullptr) {
        AdvertsWrapper::self->initializeAfterGooglesUMPForm();
    }
}

// Opting out sets nothing by itself: it takes the same path as reInitGoogleUMPForm().
void EnhanceWrapper::serviceTermsOptOut() {
    reInitGoogleUMPForm();
}

void EnhanceWrapper::reInitGoogleUMPForm() {
    if (AdvertsWrapper::self != nullptr) {
        AdvertsWrapper::self->reInitGoogleUMPForm();
    }
}

// The placement is ignored here and in the three operations below that take one, since the ad
// wrapper is set up with a single unit of each kind.
bool EnhanceWrapper::isInterstitialReady(std::string_view) {
    return AdvertsWrapper::self != nullptr && AdvertsWrapper::self->isInterstitialReady();
}

bool EnhanceWrapper::isRewardedAdReady(std::string_view) {
    return AdvertsWrapper::self != nullptr && AdvertsWrapper::self->isRewardedVideoReady();
}

void EnhanceWrapper::showInterstitialAd(std::string_view) {
    if (AdvertsWrapper::self != nullptr) {
        AdvertsWrapper::self->showInterstitialAd();
    }
    logEventObject("enhace_ads_view", {{"ads_type", std::string("interstitial")}});
}

void EnhanceWrapper::showRewardedAd(RewardGranted onGranted, const std::function<void()>& /*onDeclined*/,
                                    const std::function<void()>& /*onUnavailable*/, std::string_view /*placement*/) {
    // Without an ad wrapper onGranted is dropped uncalled, so a caller must not make its progress
    // depend on an answer.
    if (AdvertsWrapper::self != nullptr) {
        AdvertsWrapper::self->showRewardedAd(std::move(onGranted));
    }
    logEventObject("enhace_ads_view", {{"ads_type", std::string("rewarded")}});
}

// False is also the answer when there is no ad wrapper, so it does not mean that an ad can be
// shown; isRewardedAdReady() tells that.
bool EnhanceWrapper::isRewardedAdsUnavailableBecauseOfNetwork() {
    return AdvertsWrapper::self != nullptr && AdvertsWrapper::self->isRewardedAdsUnavailableBecauseOfNetwork();
}

bool EnhanceWrapper::isRewardedAdsUnavailableBecauseOfGoogleUMP() {
    return AdvertsWrapper::self != nullptr && AdvertsWrapper::self->isRewardedAdsUnavailableBecauseOfGoogleUMP();
}

void EnhanceWrapper::initAdsAfterOwnGate() {
    if (AdvertsWrapper::self == nullptr) {
        return;
    }
    // With no account the answer counts as "allow". With one, any text other than exactly "allow"
    // is passed on as false.
    const std::string answer = PlayersAccount::account != nullptr
                                   ? PlayersAccount::account->getParamOfName("allowPeronalizedAds", "allow")
                                   : std::string("allow");
    AdvertsWrapper::self->initializeAfterOwnPrivacyGate(answer == "allow");
}

} // namespace tally
