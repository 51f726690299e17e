#include "platform/device/DesktopServices.h"
#include "platform/display/Bitmap.h"
#include "platform/io/DebugLog.h"
#include "support/ScriptedAds.h"
#include "support/ScriptedConsent.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(DesktopServices, SayNotSupportedAndKeepAnalyticsInTheLog) {
    DebugLog log;
    const OutsideServices services = makeDesktopServices(log);

    EXPECT_FALSE(services.ads->isSupported());
    EXPECT_FALSE(services.ads->offers(AdFormat::rewardedVideo));
    // With no ads to show there is no unit, so whoever asks has to cope with null.
    EXPECT_EQ(services.ads->createUnit(AdFormat::interstitial, "unit", {}), nullptr);
    EXPECT_FALSE(services.consent->isSupported());
    EXPECT_EQ(services.appServices->availability(), AppServicesAvailability::notSupported);
    EXPECT_FALSE(services.appServices->isUserResolvable(AppServicesAvailability::notSupported));
    EXPECT_FALSE(services.shareSheet->isSupported());
    // Sharing where it is not supported must simply return.
    services.shareSheet->share("text", Bitmap(2, 2), "https://example.org/");

    ASSERT_TRUE(services.analytics->isSupported());
    ASSERT_TRUE(services.analytics->start());
    services.analytics->setUserId("PL_Itch_G_32_0000000000010_007");
    services.analytics->logEvent("message_shown", {{"msg_code", "msg_pleasereview"}, {"num_buttonss", 2.0}});
    const auto lines = log.lines();
    EXPECT_NE(lines.front().find("not supported"), std::string::npos);
    // Text values are quoted, and the whole number 2.0 is written as 2.
    EXPECT_EQ(lines.back(), R"(Analytics event: message_shown {msg_code: "msg_pleasereview", num_buttonss: 2})");
}

TEST(ScriptedServices, ReportInLaterTurnsAndFallSilentWhenGone) {
    ManualClock clock;
    EventLoop loop(clock);
    ScriptedAds ads(loop);
    std::vector<std::string> heard;
    const auto ready = ads.onReady([&](const std::vector<AdapterStatus>&) { heard.emplace_back("ready"); });
    ads.start();
    auto unit = ads.createUnit(AdFormat::rewardedVideo, "rewarded",
                               {.loaded = [&] { heard.emplace_back("loaded"); },
                                .dismissed = [&] { heard.emplace_back("dismissed"); },
                                .rewarded = [&](const AdReward& reward) { heard.push_back(reward.type); }});
    unit->load(true);
    // Both start() and load() have been called, yet nothing is heard before the loop runs; then
    // the answers come in the order of the requests.
    EXPECT_TRUE(heard.empty());
    loop.runDue();
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "loaded"}));
    EXPECT_EQ(ads.unitOf(AdFormat::rewardedVideo)->loads, std::vector<bool>{true});

    unit->show();
    // The unit goes while the answers to show() are still to come, so neither dismissed nor
    // rewarded may be heard and the count stays at 2.
    unit.reset();
    loop.runDue();
    EXPECT_EQ(heard.size(), 2U);

    ScriptedConsent consent(loop);
    // Left empty, so that an update that never came differs from any status.
    std::optional<ConsentStatus> updated;
    const auto listening = consent.listen({.updated = [&](ConsentStatus status) { updated = status; }});
    consent.requestUpdate();
    loop.runDue();
    EXPECT_EQ(updated, ConsentStatus::required);
}

} // namespace
} // namespace tally
