/*
 * Drives the whole game through a GameDriver and checks the in-game menu: which controls it shows,
 * what each press changes, and where closing a page leads. Each test builds its own driver and
 * calls enterMenu before it touches the panel. Presses and keys go in through the driver, and
 * results are read back from the shared objects, such as MainHUD::hud and PlayersAccount::account,
 * or from the scripted device. Presses are often followed by advance, so that game time passes
 * before the next check.
 */
#include "gui/pages/numbers/NumbersMenuPanel.h"

#include "Main.h"
#include "NewGameScreen.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/numbers/SequenceSelectorPage.h"
#include "platform/device/Input.h"
#include "platform/io/StorageRecord.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace tally {
namespace {

using testing::GameDriver;

/// From the start page into the first task, and the menu opened by its button.
void enterMenu(GameDriver& game) {
    // Each caption is looked up just before its press, so the second is tested on whatever the
    // first press left on screen. When neither is shown, the loop does nothing and the start page
    // is already in front.
    for (const auto* accept : {"TXID_CAP_ACCEPT", "TXID_CAP_ACCEPTCONT"}) {
        if (game.isShown(accept)) {
            game.press(accept);
        }
    }
    game.press("TXID_CAP_START");
    game.advance(500);
    game.press("menu");
    game.advance(300);
}

// Fetches the panel from the HUD on each call, whether it is open or hidden, which lets a test
// question the menu after closing it. A page of another type would make the reference cast throw
// std::bad_cast.
NumbersMenuPanel& menu() {
    auto page = MainHUD::hud->getPageOfClass(PageClass::of<NumbersMenuPanel>());
    EXPECT_NE(page, nullptr) << "the menu was never made";
    return dynamic_cast<NumbersMenuPanel&>(*page);
}

// Touches the middle of an object, for controls reached through an accessor instead of by name.
// Bounds with x 100 and width 40 give 120, which pixelsOf then turns into the screen position that
// touch takes.
void tap(GameDriver& game, const DisplayObject& object) {
    const auto bounds = object.bounds(nullptr);
    game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

// The count covers the whole life of the driver, so callers compare it before and after a press.
std::size_t linksOpened(GameDriver& game) {
    return dynamic_cast<testing::ScriptedBrowser&>(game.device().browser()).opened.size();
}

// True only while the page is open; a page that was made and then closed still answers
// getPageOfClass but not this.
template <typename Page>
bool isOpen() {
    return MainHUD::hud->hasOpenPageOfClass(PageClass::of<Page>());
}

TEST(NumbersMenu, ShowsTheControlsOfItsPlatform) {
    struct Case {
        MainConfig config;
        std::vector<std::string> shown;
        std::vector<std::string> missing;
    };
    // Finding sound_on here relies on the sound being on in a fresh game, because the control's
    // name follows its state.
    const std::vector<std::string> everywhere{
        "TXID_CAP_NEWS", "TXID_CAP_LEVELS", "TXID_CAP_CREDITS", "TXID_CAP_MOREGAMES",
        "photo",         "langselect",      "sound_on"};
    // Code entry is absent on Apple, the exit button appears only in the PC case, and gdpr only in
    // the two mobile ones.
    const std::vector<Case> cases{
        {{.platform = "Itch", .platformGroup = "PC"}, {"TXID_CAP_ENTERCODE", "TXID_CAP_EXIT"}, {"gdpr"}},
        {{.platform = "Google", .platformGroup = "Mobile"}, {"TXID_CAP_ENTERCODE", "gdpr"}, {"TXID_CAP_EXIT"}},
        {{.platform = "Apple", .platformGroup = "Mobile"}, {"gdpr"}, {"TXID_CAP_ENTERCODE", "TXID_CAP_EXIT"}},
    };
    for (const auto& [config, shown, missing] : cases) {
        SCOPED_TRACE(config.platform);
        GameDriver game(config);
        enterMenu(game);
        // Stops here if the menu is not open, since the control checks below would then describe
        // some other page.
        ASSERT_TRUE(isOpen<NumbersMenuPanel>());
        EXPECT_TRUE(game.showsOnly(everywhere));
        EXPECT_TRUE(game.showsOnly(shown, missing));
        const bool isPC = config.platformGroup == "PC";
        // Either window button will do, because which one is visible depends on the window mode.
        // On mobile both must be hidden, so the left side is false and matches isPC.
        EXPECT_EQ(menu().fullScreenButton().isVisible() || menu().windowButton().isVisible(), isPC);
    }
}

TEST(NumbersMenu, WindowButtonsSwapPlacesWithTheWindowMode) {
    GameDriver game({.platformGroup = "PC"});
    enterMenu(game);
    auto& window = game.device().window();
    // The desktop game starts in full screen.
    ASSERT_TRUE(window.isFullScreen());
    // The visible button offers the other mode: in full screen it is the one that leads to a
    // window.
    EXPECT_TRUE(menu().windowButton().isVisible());
    EXPECT_FALSE(menu().fullScreenButton().isVisible());

    tap(game, menu().windowButton());
    game.advance(100);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(menu().fullScreenButton().isVisible());
    EXPECT_FALSE(menu().windowButton().isVisible());

    // Reopened, the menu reads the mode again rather than trusting the last press.
    window.setFullScreen(true);
    // The mode was just changed through the device and not by a menu button, so the menu has to be
    // closed and opened again to show that it picks the change up.
    game.key(KeyCode::escape);
    game.press("menu");
    game.advance(100);
    EXPECT_TRUE(menu().windowButton().isVisible());
    EXPECT_FALSE(menu().fullScreenButton().isVisible());
}

TEST(NumbersMenu, BackAndEscapeCloseItAndGoNoFurther) {
    GameDriver game({.platformGroup = "PC"});
    enterMenu(game);
    // Each round ends by opening the menu again, so the second key also starts from an open menu,
    // and so does the press on close after the loop.
    for (const int key : {KeyCode::escape, KeyCode::back}) {
        ASSERT_TRUE(isOpen<NumbersMenuPanel>());
        // The event goes straight to the HUD to get its return value: true means that the key was
        // consumed.
        EXPECT_TRUE(MainHUD::hud->handleKeyboardEvent({.keyCode = key}));
        EXPECT_FALSE(isOpen<NumbersMenuPanel>());
        EXPECT_FALSE(MainHUD::hud->hasOpenPage()) << "nothing from the back stack reopens";
        game.press("menu");
        game.advance(100);
    }
    // A hidden menu takes no keys.
    game.press("close");
    EXPECT_FALSE(menu().handleKeyboardEvent({.keyCode = KeyCode::escape}));
}

TEST(NumbersMenu, SoundButtonSwitchesTheSoundAndFollowsWithItsIcon) {
    GameDriver game({.platformGroup = "PC"});
    enterMenu(game);
    game.press("sound_on");
    EXPECT_TRUE(game.isShown("sound_off"));
    // The second argument is the fallback for a missing parameter. Expecting "off" against a
    // fallback of "on" shows that the press really stored a value.
    EXPECT_EQ(PlayersAccount::account->getParamOfName("isSound", "on"), "off");
    game.press("sound_off");
    EXPECT_TRUE(game.isShown("sound_on"));
    EXPECT_EQ(PlayersAccount::account->getParamOfName("isSound", "on"), "on");
}

TEST(NumbersMenu, ConsentButtonWithdrawsConsentOnDiskAndAsksAgain) {
    GameDriver game({.platform = "Google", .platformGroup = "Mobile"});
    enterMenu(game);
    game.press("gdpr");
    game.advance(300);
    EXPECT_EQ(PlayersAccount::account->getParamOfName("dataOptInResult", "unknown"), "consentWithdrawn");
    // Reads the stored file itself, since the account check above only proves the value in memory.
    // Searching for the substring keeps the test independent of the layout around it.
    const auto stored = game.files().readStored(StorageRecord::fileNameOf("G_32_P_Mobile/Saves"));
    EXPECT_NE(stored.bytes.find("consentWithdrawn"), std::string::npos) << "written to disk at once";
    EXPECT_TRUE(isOpen<GDPRPage>());
    EXPECT_FALSE(isOpen<NumbersMenuPanel>());

    // Accepting again restores the consent; the next start asks nothing.
    game.press("TXID_CAP_ACCEPT");
    EXPECT_EQ(PlayersAccount::account->getParamOfName("dataOptInResult", "unknown"), "consentGiven");
}

TEST(NumbersMenu, SubPagesReturnToTheMenuAndTheOtherButtonsDoWhatTheySay) {
    GameDriver game({.platformGroup = "PC"});
    enterMenu(game);

    // News, language and code pages go back to the menu on Escape; the code page gets the world.
    const std::vector<std::tuple<std::string, PageClass>> subPages{
        {"TXID_CAP_NEWS", PageClass::of<NewsPage>()},
        {"langselect", PageClass::of<LanguageSelectionPage>()},
        {"TXID_CAP_ENTERCODE", PageClass::of<CodeEnterPage>()},
    };
    // Each round must end with the menu open, because the next control is pressed on it.
    for (const auto& [control, cls] : subPages) {
        SCOPED_TRACE(control);
        game.press(control);
        game.advance(100);
        EXPECT_TRUE(MainHUD::hud->hasOpenPageOfClass(cls));
        EXPECT_FALSE(isOpen<NumbersMenuPanel>());
        game.key(KeyCode::escape);
        game.advance(100);
        EXPECT_FALSE(MainHUD::hud->hasOpenPageOfClass(cls));
        EXPECT_TRUE(isOpen<NumbersMenuPanel>());
    }
    // The closed page still holds the parameters of its last call. The world is kept there as a
    // weak reference, hence the lock before comparing.
    const auto code = MainHUD::hud->getPageOfClass(PageClass::of<CodeEnterPage>());
    EXPECT_EQ(code->getPreviouslyCalledParams().world.lock(), NewGameScreen::screen->currentWorld);

    game.press("TXID_CAP_CREDITS");
    game.advance(100);
    EXPECT_TRUE(isOpen<CreditsPage>());
    game.key(KeyCode::escape);
    game.advance(100);

    game.press("menu");
    game.advance(100);
    // Taken right before the press, so that only the link opened by this button counts.
    const auto linksBefore = linksOpened(game);
    game.press("TXID_CAP_MOREGAMES");
    EXPECT_EQ(linksOpened(game), linksBefore + 1);

    // The screenshot post hides the menu first; without a webhook it reports one failure.
    game.press("photo");
    game.advance(300);
    EXPECT_FALSE(isOpen<NumbersMenuPanel>());
    const auto& boxes = MainHUD::hud->messageBoxes();
    // Counts only visible boxes, as the list may also hold hidden ones.
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const auto& box) { return box->isVisible(); }), 1);
    MainHUD::hud->closeAllMessages();

    game.press("menu");
    game.advance(100);
    game.press("TXID_CAP_EXIT");
    // The exit button only leaves a request in the event loop, so the same game can go on to the
    // next step.
    EXPECT_TRUE(game.device().eventLoop().quitRequested());

    // The sequence selector opens in the menu's place, with nothing to go back to.
    game.press("menu");
    game.advance(100);
    game.press("TXID_CAP_LEVELS");
    game.advance(100);
    EXPECT_TRUE(isOpen<SequenceSelectorPage>());
    EXPECT_FALSE(isOpen<NumbersMenuPanel>());
    // Unlike the pages in the table above, the selector leaves no menu on the back stack to return
    // to.
    EXPECT_EQ(MainHUD::hud->stackDepth(), 0U);
}

/// The menu and the code page fit the screen on each platform, in both shapes and languages, with a refused code
/// shown. With TALLYWORD_PICTURES naming a folder, each picture is written there.
TEST(NumbersMenuPictures, TheMenuAndTheCodePageFitEveryShapeAndLanguage) {
    // Null when the variable is unset; the fit checks run all the same and only the pictures are
    // skipped.
    const char* pictures = std::getenv("TALLYWORD_PICTURES");
    for (const MainConfig& config : {MainConfig{.platform = "Itch", .platformGroup = "PC"},
                                     MainConfig{.platform = "Google", .platformGroup = "Mobile"},
                                     MainConfig{.platform = "Apple", .platformGroup = "Mobile"}}) {
        for (const auto& [shape, width, height] :
             {std::tuple{"landscape", 1280, 960}, std::tuple{"portrait", 720, 1280}}) {
            // One driver serves both languages of a shape. Three platforms, two shapes and two
            // languages make 12 rounds, with names such as Itch-landscape-en.
            GameDriver game(config, {.width = width, .height = height});
            enterMenu(game);
            for (const std::string language : {"en", "uk"}) {
                const auto name = config.platform + "-" + shape + "-" + language;
                SCOPED_TRACE(name);
                Translator::translator->changeLanguage(language);
                game.advance(100);
                EXPECT_TRUE(game.pageFits(*MainHUD::hud->getPageOfClass(PageClass::of<NumbersMenuPanel>())));
                if (pictures != nullptr) {
                    game.saveScreenshot(std::filesystem::path(pictures) / (name + "-menu.png"));
                }
                // Pushing the hidden menu on the back stack lets the Escape at the end of the
                // round bring it back for the next language.
                MainHUD::hud->showPageOfClass<CodeEnterPage>({.world = NewGameScreen::screen->currentWorld},
                                                             MainHUD::pushHidden);
                game.advance(300);
                game.type("Q0");
                game.press("OK");
                game.type("A");
                // The refused code has to leave the page open, or the measurement below would be
                // of a closed page.
                ASSERT_TRUE(isOpen<CodeEnterPage>());
                EXPECT_TRUE(game.pageFits(*MainHUD::hud->getPageOfClass(PageClass::of<CodeEnterPage>())));
                if (pictures != nullptr) {
                    game.saveScreenshot(std::filesystem::path(pictures) / (name + "-code.png"));
                }
                game.key(KeyCode::escape);
                game.advance(300);
            }
        }
    }
}

} // namespace
} // namespace tally
