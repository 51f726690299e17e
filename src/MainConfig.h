// The build configuration: fixed when the game starts and never changed while it runs.
#pragma once

#include "BuildSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tally {

/// Pages of the maker and of this game on each store; the link builder picks them by the store key.
struct StoreLinks {
    std::string generalPage = TALLYWORD_GENERAL_PAGE;
    std::string developerPageGoogle = TALLYWORD_DEVELOPER_PAGE_GOOGLE;
    std::string developerPageApple = TALLYWORD_DEVELOPER_PAGE_APPLE;
    std::string developerPageAmazon = TALLYWORD_DEVELOPER_PAGE_AMAZON;
    std::string developerPageItch = TALLYWORD_DEVELOPER_PAGE_ITCH;
    std::string gamePage = TALLYWORD_GAME_PAGE;
    std::string storePageGoogle = TALLYWORD_STORE_PAGE_GOOGLE;
    std::string storePageApple = TALLYWORD_STORE_PAGE_APPLE;
    std::string storePageItch = TALLYWORD_STORE_PAGE_ITCH;
};

/// Pages, sites and request targets outside the game. An empty news address or webhook sends nothing.
struct ServiceAddresses {
    std::string privacyPage = TALLYWORD_PRIVACY_PAGE;
    std::string contactPage = TALLYWORD_CONTACT_PAGE;
    std::string communityInvite = TALLYWORD_COMMUNITY_INVITE;
    std::string codesCommunityInvite = TALLYWORD_CODES_COMMUNITY_INVITE;
    std::string forumPage = TALLYWORD_FORUM_PAGE;
    std::string contactEmail = TALLYWORD_CONTACT_EMAIL;
    std::string shortMessageSite = TALLYWORD_SHORT_MESSAGE_SITE;
    std::string socialSite = TALLYWORD_SOCIAL_SITE;
    std::string makerHandle = TALLYWORD_MAKER_HANDLE;
    std::string modGuidePage = TALLYWORD_MOD_GUIDE_PAGE;
    std::string translatorSite = TALLYWORD_TRANSLATOR_SITE;
    std::string newsAddress = TALLYWORD_NEWS_ADDRESS;
    std::string scoreWebhook = TALLYWORD_SCORE_WEBHOOK;
    std::string pollWebhook = TALLYWORD_POLL_WEBHOOK;
    std::string screenshotWebhook = TALLYWORD_SCREENSHOT_WEBHOOK;
};

/// One ad unit id per format; only the interstitial and the rewarded video are ever requested.
struct AdUnitIds {
    std::string banner = TALLYWORD_AD_UNIT_BANNER;
    std::string interstitial = TALLYWORD_AD_UNIT_INTERSTITIAL;
    std::string interstitialVideo = TALLYWORD_AD_UNIT_INTERSTITIAL_VIDEO;
    std::string rewardedVideo = TALLYWORD_AD_UNIT_REWARDED_VIDEO;
    std::string nativeAdvanced = TALLYWORD_AD_UNIT_NATIVE;
    std::string nativeAdvancedVideo = TALLYWORD_AD_UNIT_NATIVE_VIDEO;
    std::string appOpen = TALLYWORD_AD_UNIT_APP_OPEN;
};

/// A plain record so that a test can start the game with any configuration; the defaults are this build's.
struct MainConfig {
    std::string gameVersion = "1.2.3";
    /// Recorded with the saved world's slot.
    std::string saveVersion = "1.0.1";
    /// The first value of every world save array.
    std::int32_t saveIntVersion = 2;
    /// Store key: "Google", "Apple", "Amazon" or "Itch".
    std::string platform = TALLYWORD_STORE;
    bool doesGameHaveSound = true;
    /// Device family: "Mobile" or "PC".
    std::string platformGroup = TALLYWORD_PLATFORM_GROUP;
    bool isConsoleShowing = false;
    std::int32_t gameId = 32;
    std::string GACode = TALLYWORD_ANALYTICS_CODE;
    /// Debug switch: every world start creates a new world.
    bool mustClearSave = false;
    /// Debug switch: every world start loads this array instead of the stored one.
    std::optional<std::vector<double>> specificSave2Test;
    std::int32_t loggingLevel = 2;

    StoreLinks storeLinks;
    ServiceAddresses addresses;
    AdUnitIds adUnits;
};

} // namespace tally
