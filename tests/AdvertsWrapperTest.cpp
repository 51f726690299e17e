/*
 * Drives the adverts wrapper against scripted ad and consent services, a clock moved by hand and a
 * storage record in temporary folders. A test first scripts the services, then creates the
 * wrapper, starts it through one of its two initialize calls, and lets the event loop run, because
 * the services answer through that loop and not inside the call. What the wrapper did is then read
 * from the counters of the scripted services, from its own answers and from the stored record.
 */
#include "AdvertsWrapper.h"

#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/StorageRecord.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/EventLoop.h"
#include "support/LoopTurns.h"
#include "support/ScriptedAds.h"
#include "support/ScriptedConsent.h"

#include <gtest/gtest.h>

#include <optional>

namespace tally {
namespace {

// One simulated run of the program. Members are destroyed in reverse order, so `wrapper`, declared
// last, goes before the loop, files, log and services that it was given; keep it last when adding
// members.
struct AdsFixture {
    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    ManualClock clock;
    EventLoop loop{clock};
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>(loop);
    std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>(loop);
    std::optional<AdvertsWrapper> wrapper;

    // Separate from construction, so that a test can script the services or store an action id
    // before the wrapper exists.
    AdvertsWrapper& create() {
        wrapper.emplace(AdvertsWrapper::Setup{.ads = ads,
                                              .consent = consent,
                                              .loop = loop,
                                              .files = files,
                                              .log = log,
                                              .interstitialUnitId = "inter-id",
                                              .rewardedVideoUnitId = "rewarded-id"});
        return *wrapper;
    }

    /// Runs every report that the services have queued, and those that they bring on.
    void settle() { testing::runTurns(loop); }

    // Moves the clock on and runs what falls due, then settles, so that the reports brought on by
    // a timer have arrived before the test looks.
    void wait(Milliseconds duration) {
        advanceAndRun(clock, loop, duration);
        settle();
    }

    [[nodiscard]] std::shared_ptr<ScriptedAdUnit> unit(AdFormat format) const { return ads->unitOf(format); }

    // Opens the record anew on each call, so the answer is what was flushed to storage and not
    // what the wrapper holds in memory. Empty when the key was never stored.
    [[nodiscard]] std::optional<double> storedActionId() {
        const StorageRecord record(files, AdvertsWrapper::recordName, log);
        const auto* value = record.find(AdvertsWrapper::actionIdKey);
        return value ? std::optional(value->get<double>()) : std::nullopt;
    }

    // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper: the
    // calling test runs on.
    void storeActionId(int value) {
        StorageRecord record(files, AdvertsWrapper::recordName, log);
        record.set(AdvertsWrapper::actionIdKey, value);
        ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
    }
};

TEST(AdvertsWrapper, AFirstRunAsksForConsentBeforeAnyAdIsRequested) {
    AdsFixture f;
    // Parts starting the ad service from its being ready, so that the test can see that no unit is
    // created between the two.
    f.ads->readyOnStart = false;
    auto& wrapper = f.create();
    f.settle();
    EXPECT_EQ(f.ads->networkCode, "admob");
    EXPECT_EQ(f.ads->starts, 0);
    EXPECT_TRUE(f.ads->units.empty());

    wrapper.initializeAfterGooglesUMPForm();
    f.settle();
    EXPECT_EQ(f.consent->formShows, 1);
    EXPECT_TRUE(wrapper.consentWasAsked());
    EXPECT_EQ(wrapper.lastConsentStatus(), 3);
    // The id is 1 once the form was shown and goes back to 0 below, when the rewarded ad has
    // loaded.
    EXPECT_EQ(f.storedActionId(), 1);
    EXPECT_EQ(f.ads->starts, 1);
    EXPECT_TRUE(f.ads->units.empty());

    f.ads->reportReady();
    f.settle();
    ASSERT_TRUE(f.unit(AdFormat::interstitial));
    ASSERT_TRUE(f.unit(AdFormat::rewardedVideo));
    EXPECT_EQ(f.unit(AdFormat::interstitial)->unitId, "inter-id");
    // One entry for each load, telling whether it asked for non-personalised ads; compare the last
    // test, where it is true.
    EXPECT_EQ(f.unit(AdFormat::rewardedVideo)->loads, std::vector<bool>{false});
    EXPECT_TRUE(wrapper.isRewardedVideoReady());
    EXPECT_TRUE(wrapper.isInterstitialReady());
    EXPECT_EQ(wrapper.lastRVActionIdValue(), 0);
    EXPECT_EQ(f.storedActionId(), 0);
}

// Six ways to pass the consent step without a form being shown. None may leave the player without
// ads: each has to start the service exactly once and end with a rewarded ad ready.
TEST(AdvertsWrapper, EveryWayThroughTheConsentStepStartsTheAds) {
    const struct {
        const char* name;
        // A plain function pointer suffices, since the lambdas capture nothing.
        void (*script)(ScriptedConsent&);
    } cases[] = {
        {"no consent platform", [](ScriptedConsent& c) { c.supported = false; }},
        {"update failed", [](ScriptedConsent& c) { c.updateFailure = ConsentError{.code = 7, .message = "offline"}; }},
        {"form failed", [](ScriptedConsent& c) { c.formFailure = ConsentError{.code = 1, .message = "no form"}; }},
        {"no form", [](ScriptedConsent& c) { c.formAvailable = false; }},
        {"not required", [](ScriptedConsent& c) { c.statusOnUpdate = ConsentStatus::notRequired; }},
        {"obtained before", [](ScriptedConsent& c) { c.statusOnUpdate = ConsentStatus::obtained; }},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that the counters start from 0.
        AdsFixture f;
        c.script(*f.consent);
        f.create().initializeAfterGooglesUMPForm();
        f.settle();
        EXPECT_EQ(f.ads->starts, 1) << c.name;
        EXPECT_TRUE(f.wrapper->isRewardedVideoReady()) << c.name;
        EXPECT_EQ(f.consent->formShows, 0) << c.name;
    }
}

TEST(AdvertsWrapper, AConsentFailureHoldsRewardedAdsBackUntilOneLoads) {
    AdsFixture f;
    f.ads->readyOnStart = false;
    auto& wrapper = f.create();
    wrapper.initializeAfterGooglesUMPForm();
    f.settle();
    f.ads->reportReady();
    // One pass instead of settle(), which would let the first loads finish before the failure is
    // set below.
    f.loop.runDue();
    // The units exist and their first loads are under way.
    auto rewarded = f.unit(AdFormat::rewardedVideo);
    ASSERT_TRUE(rewarded);
    rewarded->loadFailure = AdError{.code = 3, .message = "no fill"};
    f.settle();
    EXPECT_TRUE(wrapper.isRewardedAdsUnavailableBecauseOfGoogleUMP());
    EXPECT_FALSE(wrapper.isRewardedAdsUnavailableBecauseOfNetwork());

    // Each further step changes the error and waits for one reload. The network error moves the
    // blame from consent to the network, and the next other error moves it back.
    rewarded->loadFailure = AdError{.code = AdvertsWrapper::networkErrorCode};
    f.wait(AdvertsWrapper::reloadPeriod);
    EXPECT_TRUE(wrapper.isRewardedAdsUnavailableBecauseOfNetwork());
    EXPECT_FALSE(wrapper.isRewardedAdsUnavailableBecauseOfGoogleUMP());

    rewarded->loadFailure = AdError{.code = 1};
    f.wait(AdvertsWrapper::reloadPeriod);
    EXPECT_TRUE(wrapper.isRewardedAdsUnavailableBecauseOfGoogleUMP());

    rewarded->loadFailure.reset();
    f.wait(AdvertsWrapper::reloadPeriod);
    EXPECT_TRUE(wrapper.isRewardedVideoReady());
    rewarded->loadFailure = AdError{.code = 3};
    // Shown on the unit itself. The dismissed ad is reloaded at once, and that load fails with
    // code 3.
    rewarded->show();
    f.settle();
    // Code 3 was put down to consent at the start of this test; after one successful load it no
    // longer is.
    EXPECT_FALSE(wrapper.isRewardedAdsUnavailableBecauseOfGoogleUMP());
    EXPECT_FALSE(wrapper.isRewardedAdsUnavailableBecauseOfNetwork());
}

TEST(AdvertsWrapper, FailedUnitsReloadEveryTwentySecondsAndDismissedOnesAtOnce) {
    AdsFixture f;
    f.consent->supported = false;
    f.create().initializeAfterGooglesUMPForm();
    f.settle();
    auto interstitial = f.unit(AdFormat::interstitial);
    ASSERT_TRUE(interstitial);
    interstitial->showFailure = AdError{.code = 5};
    f.wrapper->showInterstitialAd();
    f.settle();
    // The failed show counts as a show but brings no load of its own; the second load has to wait
    // for the timer.
    EXPECT_EQ(interstitial->shows, 1);
    EXPECT_EQ(interstitial->loads.size(), 1U);

    // One millisecond short of the period and then the last one, which pins the reload to the
    // exact moment.
    f.wait(AdvertsWrapper::reloadPeriod - 1);
    EXPECT_EQ(interstitial->loads.size(), 1U);
    f.wait(1);
    EXPECT_EQ(interstitial->loads.size(), 2U);
    // The reload succeeded, so another full period brings no further load.
    f.wait(AdvertsWrapper::reloadPeriod);
    EXPECT_EQ(interstitial->loads.size(), 2U);

    interstitial->showFailure.reset();
    f.wrapper->showInterstitialAd();
    f.settle();
    EXPECT_EQ(interstitial->loads.size(), 3U);
    EXPECT_TRUE(f.wrapper->isInterstitialReady());
}

TEST(AdvertsWrapper, GrantsARewardOnceAndOnlyForAShownAd) {
    AdsFixture f;
    f.consent->supported = false;
    auto& wrapper = f.create();
    int grants = 0;
    // Asked before the wrapper was initialized, so there is no ad to show. The callback must not
    // be kept either: the grant below would otherwise reach it.
    wrapper.showRewardedAd([&](const std::string&, int) { ++grants; });
    wrapper.initializeAfterGooglesUMPForm();
    f.settle();
    auto rewarded = f.unit(AdFormat::rewardedVideo);
    rewarded->grantReward();
    f.settle();
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(rewarded->shows, 0);

    std::string type;
    wrapper.showRewardedAd([&](const std::string& rewardType, int amount) {
        type = rewardType;
        grants += amount;
    });
    rewarded->grantReward();
    f.settle();
    // The amount is added, so 1 rules out both a callback that ran twice and one that never ran.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(type, "coins");
    // The dismissed ad was replaced at once.
    EXPECT_EQ(rewarded->loads.size(), 2U);

    rewarded->watchedToTheEnd = false;
    // Adds 10, so that a reward granted wrongly would show as 11.
    wrapper.showRewardedAd([&](const std::string&, int) { grants += 10; });
    f.settle();
    EXPECT_EQ(grants, 1);
}

TEST(AdvertsWrapper, TheStoredActionIdCarriesAcrossRuns) {
    {
        AdsFixture f;
        f.storeActionId(0);
        f.consent->statusOnUpdate = ConsentStatus::obtained;
        // Without a rewarded unit, no rewarded load can put the id back to 0, as happens in the
        // first test. The 0 expected here thus comes from the record, and the 1 of the second run
        // stays visible.
        f.ads->formats = {AdFormat::interstitial};
        f.create().initializeAfterGooglesUMPForm();
        f.settle();
        EXPECT_EQ(f.wrapper->lastRVActionIdValue(), 0);
    }
    // A run that showed the form writes its own value over the stored one.
    AdsFixture g;
    g.storeActionId(0);
    g.ads->formats = {AdFormat::interstitial};
    g.create().initializeAfterGooglesUMPForm();
    g.settle();
    EXPECT_EQ(g.wrapper->lastRVActionIdValue(), 1);
    EXPECT_EQ(g.storedActionId(), 1);
}

TEST(AdvertsWrapper, AskingAgainResetsTheConsent) {
    AdsFixture f;
    auto& wrapper = f.create();
    wrapper.initializeAfterGooglesUMPForm();
    f.settle();
    wrapper.reInitGoogleUMPForm();
    f.settle();
    EXPECT_EQ(f.consent->resets, 1);
    EXPECT_EQ(f.consent->updates, 2);
    EXPECT_EQ(f.consent->formShows, 2);
    // Ends the first wrapper while its fixture is still whole, before the second run begins.
    f.wrapper.reset();

    AdsFixture g;
    g.consent->supported = false;
    g.create().reInitGoogleUMPForm();
    g.settle();
    // Without a consent platform, asking again does nothing, whereas the first initialization does
    // start the ads in that case.
    EXPECT_EQ(g.ads->starts, 0);
}

TEST(AdvertsWrapper, ADeviceWithoutAdsAnswersFalseToEverything) {
    AdsFixture f;
    f.ads->supported = false;
    auto& wrapper = f.create();
    wrapper.initializeAfterGooglesUMPForm();
    wrapper.initializeAfterOwnPrivacyGate(false);
    // Three periods give a reload timer, had one been set, the time to fire.
    f.wait(3 * AdvertsWrapper::reloadPeriod);
    EXPECT_EQ(f.ads->starts, 0);
    EXPECT_FALSE(wrapper.isRewardedVideoReady());
    EXPECT_FALSE(wrapper.isInterstitialReady());
    wrapper.showRewardedAd([](const std::string&, int) { FAIL(); });
    // No work is left in the loop, so no timer keeps waking a device that has no ads.
    EXPECT_FALSE(f.loop.timeToNextWork().has_value());
}

TEST(AdvertsWrapper, ItsOwnPrivacyGateMayAskForNonPersonalisedAds) {
    AdsFixture f;
    f.create().initializeAfterOwnPrivacyGate(false);
    f.settle();
    EXPECT_EQ(f.consent->updates, 0);
    // Refusing at the game's own gate passes over the consent platform, and the one load asks for
    // non-personalised ads.
    EXPECT_EQ(f.unit(AdFormat::rewardedVideo)->loads, std::vector<bool>{true});
}

} // namespace
} // namespace tally
