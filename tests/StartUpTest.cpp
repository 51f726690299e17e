/*
 * Runs the game from launch through GameDriver, which presses buttons by name, resizes the window,
 * moves time on and restarts the game. Results are read from what is shown, from the account, and
 * from the recorded log and analytics events. The tests build the driver before they use static
 * pointers such as PlayersAccount::account and MainHUD::hud. What should outlast a session is
 * checked after restart(), which stands for a new launch.
 */
#include "AppPreloader.h"
#include "Assets.h"
#include "Main.h"
#include "NewGameScreen.h"
#include "StarApp.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/MapPage.h"
#include "gui/pages/PreStartPage.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace tally {
namespace {

using testing::GameDriver;

constexpr int escapeKey = 27;

TEST(StartUp, ShowsTheStartPageAfterTheLoadingScreen) {
    GameDriver game({.platformGroup = "PC"});
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
    EXPECT_TRUE(game.isShown("TXID_CAP_EXIT"));
    EXPECT_TRUE(game.isShown("langselect"));
    // Having no parent means that the loading screen has been taken off the display, not merely
    // covered by the start page.
    EXPECT_EQ(StarApp::app->preloader()->parent(), nullptr);
    // Only the start page is open, and it takes no keys.
    EXPECT_FALSE(game.device().key(escapeKey));
}

TEST(StartUp, LanguageSwitchesLiveAndSurvivesQuitting) {
    GameDriver game({.platformGroup = "PC"});
    game.press("langselect");
    game.press("Українська");
    EXPECT_EQ(Translator::translator->getCurrentLanguage(), "uk");
    // The new text must appear at once, without a restart or a reopened page.
    EXPECT_TRUE(game.isShown("ГРАТИ"));

    // Quitting within the first save period still keeps the choice.
    game.quit();
    game.restart();
    EXPECT_EQ(Translator::translator->getCurrentLanguage(), "uk");
    EXPECT_TRUE(game.isShown("ГРАТИ"));
}

TEST(StartUp, QuitAsksToLeaveAndTheWayOutSaves) {
    GameDriver game({.platformGroup = "PC"});
    // The sound is switched first so that there is a changed setting to look for after the
    // restart.
    game.press("sound_on");
    game.press("TXID_CAP_EXIT");
    EXPECT_TRUE(game.device().eventLoop().quitRequested());
    game.restart();
    EXPECT_TRUE(game.isShown("sound_off"));
}

TEST(StartUp, SevenClicksOnTheFirstLanguageOpenTheConsoleAndTheTools) {
    GameDriver game({.platformGroup = "PC"});
    game.press("langselect");
    // Checked before the clicks, to show that opening the language page alone does not bring up
    // the tools.
    EXPECT_FALSE(game.isShown("Reload translations"));
    for (int click = 0; click < 7; ++click) {
        game.press("English");
    }
    EXPECT_TRUE(game.main().isConsoleOpen());
    EXPECT_TRUE(game.isShown("Reload translations"));
    game.press("Close");
    EXPECT_FALSE(game.main().isConsoleOpen());
}

TEST(StartUp, StartTakesTheFirstSkinForAStoredIndexOutsideTheList) {
    // One index below the list, one just past its end and one far past it. As 1 is already
    // outside, index 0 is the only valid one here.
    for (const int stored : {-3, 1, 7}) {
        GameDriver game({.platformGroup = "PC"});
        PlayersAccount::account->setIntParamOfName("worldskin_905", stored);
        game.press("TXID_CAP_START");
        game.advance(1000);
        EXPECT_EQ(Assets::workingSkinCode(), "905_standard") << stored;
        // The fallback applies only to the skin in use; the stored number must stay as it was.
        EXPECT_EQ(PlayersAccount::account->getIntParamOfName("worldskin_905", 0), stored);
    }
}

TEST(StartUp, ImagesMadeAfterAWorldStartTakeTheFramesOfTheArtItLoaded) {
    GameDriver game({.platformGroup = "PC"});
    // Asked for before the world's own art is in, as a page made early might ask.
    ASSERT_TRUE(GuiEnvironment::current->frames("TXS_BIGDIGITS")->empty());
    game.press("TXID_CAP_START");
    game.advance(1000);
    // The same key is asked for again on purpose: the empty answer from before the load must not
    // be remembered.
    EXPECT_FALSE(GuiEnvironment::current->frames("TXS_BIGDIGITS")->empty());
}

TEST(StartUp, TheStartPagesUnusedHandlerOpensTheWorldMap) {
    GameDriver game({.platformGroup = "PC"});
    const auto page =
        std::dynamic_pointer_cast<PreStartPage>(MainHUD::hud->getPageOfClass(PageClass::of<PreStartPage>()));
    // The cast gives null if the page is missing or of another class, so the test has to stop here
    // before the pointer is used.
    ASSERT_NE(page, nullptr);
    page->openWorldsMap();
    game.advance(100);
    EXPECT_TRUE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<MapPage>()));
}

// The button's name tells the current state, so pressing "sound_on" turns it into "sound_off".
TEST(StartUp, SoundSwitchSurvivesARestart) {
    GameDriver game({.platformGroup = "PC"});
    game.press("sound_on");
    EXPECT_TRUE(game.isShown("sound_off"));
    game.restart();
    EXPECT_TRUE(game.isShown("sound_off"));
    EXPECT_FALSE(game.isShown("sound_on"));
}

TEST(StartUp, PhonesAskForConsentFirstAndOnlyUntilGiven) {
    GameDriver game({.platform = "Google", .platformGroup = "Mobile"});
    EXPECT_TRUE(game.isShown("TXID_CAP_ACCEPT"));
    EXPECT_FALSE(game.isShown("TXID_CAP_EXIT"));
    game.press("TXID_CAP_ACCEPT");
    EXPECT_FALSE(game.isShown("TXID_CAP_ACCEPT"));
    // The fallback "unknown" differs from the expected value, so an answer that was never stored
    // fails the check.
    EXPECT_EQ(PlayersAccount::account->getParamOfName("dataOptInResult", "unknown"), "consentGiven");

    game.restart();
    EXPECT_FALSE(game.isShown("TXID_CAP_ACCEPT"));
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
}

TEST(StartUp, AWindowShowsTheWholeLayoutForItsOwnSizeWhateverTheScreen) {
    // Smaller than its screen, in landscape and then in portrait, and a panel of the desktop covers the screen's top.
    GameDriver game({.platform = "Google", .platformGroup = "Mobile"},
                    {.width = 1280, .height = 720, .screenWidth = 1920, .screenHeight = 1080});
    // The panel takes the top 40 pixels and leaves 1040 of 1080. StageSizeManager uses the visible
    // bounds on a phone once they leave the origin, and a layout for 1920 by 1040 would not fit
    // this window. The bounds are set before the resize so that the new layout is made with them
    // in place.
    game.device().scriptedWindow.info.visibleBounds = {0, 40, 1920, 1040};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 900}}) {
        game.resize(width, height);
        const auto& viewport = game.device().display().viewport();
        EXPECT_EQ(viewport.width, width);
        EXPECT_EQ(viewport.height, height);
        const Point accept = game.pixelsOfButton("TXID_CAP_ACCEPT");
        EXPECT_TRUE(accept.x > 0 && accept.x < width && accept.y > 0 && accept.y < height)
            << "the consent page's button lies outside the window, at " << accept.x << ", " << accept.y;
    }
    // The window is still 600 by 900 from the last pass, so this also shows that the button can be
    // pressed in portrait.
    game.press("TXID_CAP_ACCEPT");
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
}

// On Apple the consent button carries a different caption, TXID_CAP_ACCEPTCONT, and the other one
// must be absent.
TEST(StartUp, OnlyAcceptingTakesTheConsentPageAwayAndItClosesOpenMessages) {
    GameDriver game({.platform = "Apple", .platformGroup = "Mobile"});
    ASSERT_TRUE(game.isShown("TXID_CAP_ACCEPTCONT"));
    EXPECT_FALSE(game.isShown("TXID_CAP_ACCEPT"));
    game.key(escapeKey);
    game.key(16777238);
    // The start page's language button lies under the veil.
    game.touch(game.pixelsOf({game.main().sizeManager.gameWidth - 50.0, 50}));
    game.advance(100);
    EXPECT_TRUE(game.isShown("TXID_CAP_ACCEPTCONT"));
    EXPECT_FALSE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<LanguageSelectionPage>()));

    // The message is opened while the consent page is still up, so accepting has to close both.
    MainHUD::hud->showMessage("", "TXID_SOMETHINGWRONG", {});
    game.press("TXID_CAP_ACCEPTCONT");
    EXPECT_FALSE(MainHUD::hud->hasOpenMessage());
    EXPECT_EQ(PlayersAccount::account->getParamOfName("dataOptInResult", "unknown"), "consentGiven");
}

// Building the driver is the first launch and each restart adds one, so the rows are due after the
// second restart.
TEST(StartUp, SocialRowsAppearFromTheThirdLaunch) {
    GameDriver game({.platformGroup = "PC"});
    EXPECT_FALSE(game.isShown("discord"));
    game.restart();
    EXPECT_FALSE(game.isShown("discord"));
    game.restart();
    EXPECT_TRUE(game.isShown("discord"));
    EXPECT_TRUE(game.isShown("twitter"));
}

TEST(StartUp, AnErrorNothingCaughtIsReportedByItsTextOrElseItsKind) {
    GameDriver game({.platformGroup = "PC"});
    auto& loop = game.device().eventLoop();
    // Both tasks are posted before time moves on, so the second report also shows that the loop
    // goes on after the first throw. An exception with an empty text is reported by its type name.
    loop.post([] { throw std::runtime_error("the pool ran dry"); });
    loop.post([] { throw std::out_of_range(""); });
    game.advance(100);

    const auto reports = game.analytics().eventsNamed("error_reporting");
    // Asserted, not just expected, because the reports are indexed below.
    ASSERT_EQ(reports.size(), 2U);
    for (const auto& report : reports) {
        EXPECT_EQ(std::get<std::string>(report["error_type"]), "ERROR_UNCAUGHT");
    }
    EXPECT_EQ(std::get<std::string>(reports[0]["stack_trace"]), "the pool ran dry");
    EXPECT_EQ(std::get<std::string>(reports[1]["stack_trace"]), "std::out_of_range");
}

TEST(StartUp, DrawingErrorsAreReportedWithADescriptionOfTheDevice) {
    GameDriver game({.platformGroup = "PC"});
    game.device().sendDisplayError({.isFatal = false, .text = "textures lost"});
    game.device().sendDisplayError({.isFatal = true, .text = "no renderer"});

    const auto reports = game.analytics().eventsNamed("error_reporting");
    ASSERT_EQ(reports.size(), 2U);
    // Both arrays follow the order in which the errors were sent: the one that is not fatal first,
    // then the fatal one.
    const std::string types[] = {"ERROR_DISPLAY_SURFACE", "ERROR_DISPLAY_FATAL"};
    const std::string texts[] = {"textures lost", "no renderer"};
    for (std::size_t index = 0; index < reports.size(); ++index) {
        EXPECT_EQ(std::get<std::string>(reports[index]["error_type"]), types[index]);
        const auto trace = std::get<std::string>(reports[index]["stack_trace"]);
        // The trace is the device description followed by the error's own text, so its two ends
        // are checked separately.
        EXPECT_TRUE(trace.starts_with(game.main().buidCapabilitiesString())) << trace;
        EXPECT_TRUE(trace.ends_with(texts[index])) << trace;
    }
    const auto lines = game.log().lines();
    // Compares whole lines: the log must hold exactly one with just the type and the text, without
    // the device description.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR_DISPLAY_FATAL no renderer"), 1);
}

TEST(StartUp, OnlyAPhoneBuildLetsTheMouseTryOutMultitouch) {
    // The std::string matters: with plain character pointers, the comparison with "Mobile" below
    // would compare addresses and not text.
    for (const std::string group : {"PC", "Mobile"}) {
        GameDriver game({.platformGroup = group});
        EXPECT_EQ(game.device().display().touches().simulatesMultitouch(), group == "Mobile") << group;
    }
}

TEST(StartUp, TheDeviceReportTellsWhatTheSystemMeasuresAndLeavesOutTheRest) {
    GameDriver game({.platformGroup = "PC"});
    std::string report = game.main().buidCapabilitiesString();
    EXPECT_NE(report.find(" driverInfo: software "), std::string::npos) << report;
    // These entries must be left out altogether, label included, while the system gives no value
    // for them.
    for (const char* untold : {"manufacturer", "totalGPUMemory", "Safe area", "pixelAspectRatio", "screenColor"}) {
        EXPECT_EQ(report.find(untold), std::string::npos) << untold << " in " << report;
    }
    // A reference to the scripted window's own data, so the next report must pick up the changes
    // without a restart.
    auto& screen = game.device().scriptedWindow.info;
    screen.pixelAspectRatio = 1.25;
    screen.colorBits = 24;
    report = game.main().buidCapabilitiesString();
    EXPECT_NE(report.find(" pixelAspectRatio: 1.25 "), std::string::npos) << report;
    EXPECT_NE(report.find(" screenColor: 24 bits "), std::string::npos) << report;
}

TEST(StartUp, TheDesktopStartsInFullScreenAndFollowsAResize) {
    // Full screen that left the window its own size, as where no window manager answers: the layout is for the
    // picture that the window really has, with the corner buttons inside it.
    GameDriver game({.platformGroup = "PC"}, {.width = 1152, .height = 648, .screenWidth = 1280, .screenHeight = 720});
    EXPECT_TRUE(game.main().isPCFullScreen());
    EXPECT_EQ(game.device().display().viewport().width, 1152);
    EXPECT_EQ(game.device().display().viewport().height, 648);
    for (const auto* corner : {"langselect", "sound_on"}) {
        const Point at = game.pixelsOfButton(corner);
        EXPECT_TRUE(at.x > 0 && at.x < 1152 && at.y > 0 && at.y < 648) << corner << " at " << at.x << ", " << at.y;
    }
    // The shorter side is exactly 960 pixels here, so one game unit is one pixel and the layout
    // size equals the window size.
    game.resize(960, 1280);
    EXPECT_EQ(game.main().sizeManager.gameWidth, 960);
    EXPECT_EQ(game.main().sizeManager.gameHeight, 1280);
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
}

} // namespace
} // namespace tally
