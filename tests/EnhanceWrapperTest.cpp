/*
 * Drives the static EnhanceWrapper calls against scripted ads, consent, analytics, app services
 * and a share sheet, then checks what reached those doubles. A test builds the fixture, adjusts
 * the doubles and calls start, which hands back an object that keeps the services running. The
 * static calls work through that object, so resetting it is how a test reaches the stopped state.
 * Results that arrive through the event loop are read after settle has turned it.
 */
#include "EnhanceWrapper.h"

#include "AdvertsWrapper.h"
#include "MainConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/EventLoop.h"
#include "support/LoopTurns.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tally {
namespace {

// Members are built from top to bottom and several take an earlier one: files needs temporary,
// loop needs clock, devices needs loop. The order matters at the end too: services stands last, so
// it is destroyed before the loop, files, log and config that were passed to its start.
struct ServicesFixture {
    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    ManualClock clock;
    EventLoop loop{clock};
    MainConfig config;
    testing::ScriptedServices devices{loop};
    // These pointers share ownership with devices, so a test can script a double before start and
    // still read it after services has been reset.
    std::shared_ptr<ScriptedAds> ads = devices.ads;
    std::shared_ptr<ScriptedConsent> consent = devices.consent;
    std::shared_ptr<ScriptedAppServices> appServices = devices.appServices;
    std::shared_ptr<ScriptedAnalytics> analytics = devices.analytics;
    std::shared_ptr<ScriptedShareSheet> shareSheet = devices.shareSheet;
    std::unique_ptr<EnhanceWrapper::StartedServices> services;

    ServicesFixture() {
        config.platform = "Google";
        config.gameVersion = "1.2.3";
    }

    // Kept apart from the constructor so that a test can change the doubles first. Storing the
    // result is what keeps the services started.
    void start() { services = devices.start(loop, files, log, config, "PL_Google_G_32_0000000000010_007"); }

    void settle() { testing::runTurns(loop); }

    // A substring match on any line is enough. The lines are held in one local so that begin and
    // end belong to the same container.
    [[nodiscard]] bool logMentions(std::string_view text) const {
        const auto lines = log.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != npos; });
    }
    static constexpr auto npos = std::string::npos;
};

TEST(EnhanceWrapper, NamesThePlayerAndSendsEventsOnlyOnceStarted) {
    ServicesFixture f;
    // This event is dropped, not kept for later: the count after the next event is 1, not 2.
    EnhanceWrapper::logEventObject("before start");
    f.start();
    EXPECT_EQ(f.analytics->userId, "PL_Google_G_32_0000000000010_007");
    EXPECT_EQ(f.analytics->userProperties["played_version"], "Google_1.2.3");

    EnhanceWrapper::logEventObject("a b  c", {{"page_name", std::string("[class PreStartPage]")}, {"n", 2.0}});
    ASSERT_EQ(f.analytics->events.size(), 1U);
    // Spaces turn into underscores one for one, so the double space in "a b  c" gives the double
    // underscore in "a_b__c".
    EXPECT_EQ(f.analytics->events[0].name, "a_b__c");
    EXPECT_EQ(f.analytics->events[0]["n"], AnalyticsValue(2.0));

    // Once the services are gone, the static calls still answer: events vanish and the queries
    // return false.
    f.services.reset();
    EnhanceWrapper::logEventObject("after stop");
    EXPECT_EQ(f.analytics->events.size(), 1U);
    EXPECT_FALSE(EnhanceWrapper::isRewardedAdReady());
    EXPECT_FALSE(EnhanceWrapper::isShareSupported());
}

TEST(EnhanceWrapper, AnAnalyticsServiceThatCannotStartDropsEveryEvent) {
    // Covers a service that is not supported and one that is supported but fails to start. Both
    // must leave the player unnamed as well as the events unsent.
    for (const bool supported : {false, true}) {
        ServicesFixture f;
        f.analytics->supported = supported;
        f.analytics->startSucceeds = false;
        f.start();
        EnhanceWrapper::logEventObject("error_reporting", {{"error_type", std::string("ERROR_UNCAUGHT")}});
        EXPECT_TRUE(f.analytics->events.empty());
        EXPECT_TRUE(f.analytics->userId.empty());
    }
}

TEST(EnhanceWrapper, EveryAdShowIsReportedWhetherOrNotAnAdWasThere) {
    ServicesFixture f;
    f.consent->supported = false;
    f.start();
    int grants = 0;
    // With no ad there, none of the three callbacks may run: a grant would be counted and the
    // other two fail the test. The lambda holds grants by reference, so grants has to outlive the
    // loop turns in settle.
    EnhanceWrapper::showRewardedAd([&](const std::string&, int) { ++grants; }, [] { FAIL(); }, [] { FAIL(); });
    EnhanceWrapper::showInterstitialAd();
    f.settle();
    EXPECT_EQ(grants, 0);

    // The opt-in is what makes ads ready in this test, as the earlier shows found none.
    EnhanceWrapper::serviceTermsOptIn();
    f.settle();
    EXPECT_TRUE(EnhanceWrapper::isInterstitialReady());
    ASSERT_TRUE(EnhanceWrapper::isRewardedAdReady());
    EnhanceWrapper::showRewardedAd([&](const std::string&, int) { ++grants; });
    f.settle();
    EXPECT_EQ(grants, 1);

    const auto views = f.analytics->eventsNamed("enhace_ads_view");
    // Two shows without an ad and one that was granted make 3. The event name has to match letter
    // for letter what the wrapper sends.
    ASSERT_EQ(views.size(), 3U);
    EXPECT_EQ(views[0]["ads_type"], AnalyticsValue(std::string("rewarded")));
    EXPECT_EQ(views[1]["ads_type"], AnalyticsValue(std::string("interstitial")));
}

TEST(EnhanceWrapper, OptingOutAsksForConsentAgain) {
    ServicesFixture f;
    f.start();
    EnhanceWrapper::serviceTermsOptIn();
    f.settle();
    EnhanceWrapper::serviceTermsOptOut();
    f.settle();
    // The counts run over the whole test: a single reset, and a second showing of the form because
    // opting out asks afresh.
    EXPECT_EQ(f.consent->resets, 1);
    EXPECT_EQ(f.consent->formShows, 2);
    EXPECT_FALSE(EnhanceWrapper::isRewardedAdsUnavailableBecauseOfNetwork());
    EXPECT_FALSE(EnhanceWrapper::isRewardedAdsUnavailableBecauseOfGoogleUMP());
}

TEST(EnhanceWrapper, BrokenAppServicesShowTheSystemsDialogOnlyWhenThePlayerCanMendThem) {
    // The first case is resolvable but has no fault, so it expects 0 dialogs: a dialog needs both
    // a fault and a way to mend it.
    const struct {
        AppServicesAvailability result;
        bool resolvable;
        std::size_t dialogs;
    } cases[] = {
        {AppServicesAvailability::available, true, 0},
        {AppServicesAvailability::updateRequired, true, 1},
        {AppServicesAvailability::invalid, false, 0},
    };
    for (const auto& c : cases) {
        ServicesFixture f;
        f.appServices->result = c.result;
        f.appServices->resolvable = c.resolvable;
        f.start();
        EXPECT_EQ(f.appServices->dialogsShown.size(), c.dialogs);
        // Comparing two booleans also checks that the message is absent in the cases that are not
        // invalid.
        EXPECT_EQ(f.logMentions("cannot mend"), c.result == AppServicesAvailability::invalid);
        // The start went on.
        EXPECT_TRUE(f.analytics->userProperties.contains("played_version"));
    }
}

TEST(EnhanceWrapper, SharesThroughTheSheetWhereThereIsOne) {
    ServicesFixture f;
    f.start();
    ASSERT_TRUE(EnhanceWrapper::isShareSupported());
    EnhanceWrapper::share("text", Bitmap(2, 2), "link");
    f.settle();
    ASSERT_EQ(f.shareSheet->shares.size(), 1U);
    EXPECT_EQ(f.shareSheet->shares[0].link, "link");
    EXPECT_TRUE(f.logMentions("Share completed"));

    ServicesFixture g;
    // The first services must end before the second set starts, so that the static calls then
    // answer for g and not for f.
    f.services.reset();
    g.shareSheet->supported = false;
    g.start();
    EXPECT_FALSE(EnhanceWrapper::isShareSupported());
    EnhanceWrapper::share("text", Bitmap(), "link");
    EXPECT_TRUE(g.shareSheet->shares.empty());
}

} // namespace
} // namespace tally
