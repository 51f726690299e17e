// The game's one client of the ad service: the consent step, the two ad units, their reloads and rewards.
#include "AdvertsWrapper.h"

#include "platform/Numbers.h"
#include "platform/io/DebugLog.h"
#include "platform/io/StorageRecord.h"
#include "platform/loop/EventLoop.h"

#include <fmt/format.h>

#include <cassert>

namespace tally {

AdvertsWrapper* AdvertsWrapper::self = nullptr;

AdvertsWrapper::AdvertsWrapper(Setup setup)
    : ads(std::move(setup.ads)),
      consent(std::move(setup.consent)),
      log(setup.log),
      interstitialUnitId(std::move(setup.interstitialUnitId)),
      rewardedVideoUnitId(std::move(setup.rewardedVideoUnitId)) {
    assert(self == nullptr && "one ad wrapper at a time");
    self = this;
    // Without an ad service no timer, subscription, record or ad unit is ever made; the methods
    // below check for that and do nothing or answer false.
    if (!ads->isSupported()) {
        log.write("Ads: the device has no ad service");
        return;
    }
    ads->setUp("admob");
    // The timer runs from here on for the wrapper's whole life, but a tick does nothing until a
    // failed unit has raised its flag.
    timer2LoadAdsAfterError.emplace(setup.loop, reloadPeriod, Timer::Mode::repeating, [this] { onReloadTick(); });
    timer2LoadAdsAfterError->start();
    readySubscription =
        ads->onReady([this](const std::vector<AdapterStatus>& adapters) { onAdServiceReady(adapters); });
    // The ready handler reads this record without a null check, so it must exist before
    // startAdService is first called.
    storage = std::make_unique<StorageRecord>(setup.files, recordName, log);
}

AdvertsWrapper::~AdvertsWrapper() {
    // Leaves the pointer alone if another instance has taken it, which can happen where asserts
    // are compiled out.
    if (self == this) {
        self = nullptr;
    }
}

void AdvertsWrapper::startAdService() {
    if (ads->isSupported()) {
        ads->start();
    }
}

// Every outcome, including a failed update or form, leads to startAdService, so trouble with
// consent does not keep the ads off. When a form is shown, the start waits until it is dismissed.
void AdvertsWrapper::initializeAfterGooglesUMPForm() {
    wasUMPCalled = false;
    // Drops reloads still due from an earlier start, so that the timer does not load ads while
    // consent is being asked again.
    mustLoadInterstitialFromTimer = false;
    mustLoadRewardedVideoFromTimer = false;
    if (!consent->isSupported()) {
        startAdService();
        return;
    }
    lastUMPConsentStatus = static_cast<int>(consent->status());
    // One set of handlers serves every step, also one that starts while another is pending.
    if (!consentSubscription.isActive()) {
        consentSubscription = consent->listen(ConsentEvents{
            .updated = [this](ConsentStatus status) { onConsentUpdated(status); },
            .updateFailed =
                [this](const ConsentError& error) {
                    log.write(fmt::format("Ads: consent update failed, {} {}", error.code, error.message));
                    startAdService();
                },
            .formLoaded =
                [this] {
                    wasUMPCalled = true;
                    consent->showForm();
                    // Id 1 marks that the form has been shown; a rewarded ad that loads later sets
                    // it to 0. The two values tell which happened last, also across runs.
                    setActionId(1);
                },
            .formLoadFailed = [this](const ConsentError&) { startAdService(); },
            .formDismissed =
                [this] {
                    // Read again because the player's answer in the form may have changed it.
                    lastUMPConsentStatus = static_cast<int>(consent->status());
                    startAdService();
                },
        });
    }
    // Comes after the listening, so that the answer finds its handlers in place.
    consent->requestUpdate();
}

// Only a required consent with a form at hand delays the ads: loadForm leads to formLoaded, then
// to formDismissed, which starts them.
void AdvertsWrapper::onConsentUpdated(ConsentStatus status) {
    lastUMPConsentStatus = static_cast<int>(status);
    switch (status) {
    case ConsentStatus::required:
        if (consent->isFormAvailable()) {
            consent->loadForm();
        } else {
            startAdService();
        }
        break;
    case ConsentStatus::obtained:
        // An answer from an earlier run counts as asked too, though no form is shown now;
        // otherwise isRewardedAdsUnavailableBecauseOfGoogleUMP could not be true in this run.
        wasUMPCalled = true;
        startAdService();
        break;
    case ConsentStatus::notDetermined:
    case ConsentStatus::notRequired:
        startAdService();
        break;
    }
}

void AdvertsWrapper::reInitGoogleUMPForm() {
    // Cleared even where there is no consent platform, so both "unavailable because" queries
    // answer false until the next failed load.
    lastErrorCode = -1;
    if (!consent->isSupported()) {
        log.write("Ads: no consent platform to ask again");
        return;
    }
    consent->reset();
    initializeAfterGooglesUMPForm();
}

void AdvertsWrapper::initializeAfterOwnPrivacyGate(bool mayShowPersonalizedAds) {
    // The consent platform plays no part on this path, so a later load failure is not blamed on
    // its form.
    wasUMPCalled = false;
    mustLoadInterstitialFromTimer = false;
    mustLoadRewardedVideoFromTimer = false;
    // Must be set before the service starts, as the loads that follow its ready report pass this
    // answer on.
    arePersonalizedAdsAllowed = mayShowPersonalizedAds;
    startAdService();
}

void AdvertsWrapper::onAdServiceReady(const std::vector<AdapterStatus>& adapters) {
    if (const auto* stored = storage->find(actionIdKey)) {
        // A stored value that is not a number counts as -1, meaning no action yet.
        savedActionId = stored->is_number() ? toInt32(stored->get<double>()) : -1;
        // An id already set in this run wins over the stored one: the form may have set 1 before
        // the service became ready. Only -1 takes the stored value.
        if (lastRVActionId == -1) {
            lastRVActionId = savedActionId;
        } else {
            storeActionId();
        }
    }
    for (const auto& adapter : adapters) {
        log.write(fmt::format("Ads: adapter {}, {}, {} ms, {}", adapter.name, adapter.state,
                              adapter.latencyMilliseconds, adapter.description));
    }
    if (ads->offers(AdFormat::interstitial)) {
        // A repeated ready report, as after asking for consent again, keeps the unit and its
        // handlers and only loads it anew.
        if (!interstitialAdUnit) {
            interstitialAdUnit =
                ads->createUnit(AdFormat::interstitial, interstitialUnitId,
                                AdUnitEvents{
                                    .loadFailed = [this](const AdError&) { mustLoadInterstitialFromTimer = true; },
                                    .showFailed = [this](const AdError&) { mustLoadInterstitialFromTimer = true; },
                                    .dismissed = [this] { loadInterstitial(); },
                                });
        }
        loadInterstitial();
    }
    if (ads->offers(AdFormat::rewardedVideo)) {
        if (!rewardedVideoAdUnit) {
            rewardedVideoAdUnit =
                ads->createUnit(AdFormat::rewardedVideo, rewardedVideoUnitId,
                                AdUnitEvents{
                                    .loaded =
                                        [this] {
                                            // Together these two end both reasons for
                                            // unavailability: no error is left, and id 0 rules out
                                            // the consent cause.
                                            lastErrorCode = -1;
                                            setActionId(0);
                                        },
                                    .loadFailed =
                                        [this](const AdError& error) {
                                            // Kept for the two queries: 2 is read as a network
                                            // failure, 1 and 3 as possible consent failures. The
                                            // retry itself is left to the timer, so a failing unit
                                            // does not reload in a tight loop.
                                            lastErrorCode = error.code;
                                            mustLoadRewardedVideoFromTimer = true;
                                        },
                                    .showFailed = [this](const AdError&) { mustLoadRewardedVideoFromTimer = true; },
                                    .dismissed = [this] { loadRewardedVideo(); },
                                    .rewarded =
                                        [this](const AdReward& reward) {
                                            // Taken out first: a second report of the same reward finds nothing
                                            // waiting.
                                            if (const auto granted = std::exchange(onRewardGrantedFunction, {})) {
                                                granted(reward.type, reward.amount);
                                            }
                                        },
                                });
        }
        loadRewardedVideo();
    }
}

void AdvertsWrapper::loadInterstitial() {
    if (interstitialAdUnit) {
        // The unit is told of the refusal, not the permission, hence the negation.
        interstitialAdUnit->load(!arePersonalizedAdsAllowed);
        mustLoadInterstitialFromTimer = false;
    }
}

void AdvertsWrapper::loadRewardedVideo() {
    if (rewardedVideoAdUnit) {
        rewardedVideoAdUnit->load(!arePersonalizedAdsAllowed);
        mustLoadRewardedVideoFromTimer = false;
    }
}

// A failure waits for the next tick, not for a full period: one that comes 5 seconds after a tick
// is retried 15 seconds later. Loading lowers the flag, so each failure brings one retry.
void AdvertsWrapper::onReloadTick() {
    if (interstitialAdUnit && mustLoadInterstitialFromTimer) {
        loadInterstitial();
    }
    if (rewardedVideoAdUnit && mustLoadRewardedVideoFromTimer) {
        loadRewardedVideo();
    }
}

void AdvertsWrapper::setActionId(std::int32_t value) {
    lastRVActionId = value;
    // Rewarded ads that load one after another all set 0, and only the first of them writes to
    // storage.
    if (lastRVActionId != savedActionId) {
        storeActionId();
    }
}

void AdvertsWrapper::storeActionId() {
    savedActionId = lastRVActionId;
    // The consent form can set an id on a device without an ad service, where no record was made.
    if (!storage) {
        return;
    }
    storage->set(actionIdKey, lastRVActionId);
    // Nothing else flushes this record, and the id must outlive the run; it changes a few times a run at most.
    if (const auto result = storage->flush(); result.status == StorageRecord::FlushStatus::failed) {
        log.write("Ads: the last rewarded-ad action could not be stored");
    }
}

bool AdvertsWrapper::isRewardedVideoReady() const {
    return ads->isSupported() && rewardedVideoAdUnit && rewardedVideoAdUnit->isLoaded();
}

bool AdvertsWrapper::isInterstitialReady() const {
    return ads->isSupported() && interstitialAdUnit && interstitialAdUnit->isLoaded();
}

void AdvertsWrapper::showRewardedAd(RewardGranted onGranted) {
    // When nothing is loaded, onGranted is dropped without being called, so callers should ask
    // isRewardedVideoReady first.
    if (!isRewardedVideoReady()) {
        return;
    }
    // Set before the ad shows, so that the reward finds it. It also replaces a callback left from
    // an ad that granted nothing.
    onRewardGrantedFunction = std::move(onGranted);
    rewardedVideoAdUnit->show();
}

void AdvertsWrapper::showInterstitialAd() {
    if (isInterstitialReady()) {
        interstitialAdUnit->show();
    }
}

// Error 3 with the form shown, consent obtained and id 1 gives true; once a rewarded ad loads, the
// id is 0 and the answer false. An id of -1, no action yet, counts like 1.
bool AdvertsWrapper::isRewardedAdsUnavailableBecauseOfGoogleUMP() const {
    const bool consentFailure = lastErrorCode == 1 || lastErrorCode == 3;
    return consentFailure && wasUMPCalled && lastUMPConsentStatus == static_cast<int>(ConsentStatus::obtained) &&
           lastRVActionId != 0;
}

} // namespace tally
