/*
 * Runs the whole game under a GameDriver and checks the menu panel that opens over a running
 * world: its rows on each platform, the pages it leads to, and the state left after each press.
 * The tests press controls by caption id or icon name, advance the game so that pages can change,
 * then read the result from shared objects such as MainHUD::hud, NewGameScreen::screen and
 * PlayersAccount::account. The helpers ask the HUD for the menu anew on each call, because a world
 * start or a cleared pool drops the old pages. Many steps leave the menu closed, so the order of
 * presses and reopenings matters.
 */
#include "gui/pages/QuarnMenuPanel.h"

#include "Assets.h"
#include "NewGameScreen.h"
#include "gameplay/worlds/World.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/BackupsPage.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/pages/MapPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/QuarnGiftsPanel.h"
#include "gui/pages/WorldOnMapInformer.h"
#include "gui/pages/numbers/NumbersMenuPanel.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace tally {
namespace {

using testing::GameDriver;
using testing::TestWorld;

// True only while the page is open. A menu that was closed but not dropped gives false here and is
// still found by pageOf.
template <typename Page>
bool isOpen() {
    return MainHUD::hud->hasOpenPageOfClass(PageClass::of<Page>());
}

// Finds hidden pages too. The result is null when the page was never made or has been dropped,
// since casting a null pointer gives null again.
template <typename Page>
std::shared_ptr<Page> pageOf() {
    return std::dynamic_pointer_cast<Page>(MainHUD::hud->getPageOfClass(PageClass::of<Page>()));
}

/// The menu opened with the HUD's menu button once the running world plays.
void openMenu(GameDriver& game) {
    const auto world = NewGameScreen::screen->currentWorld;
    // A failed ASSERT leaves only this function, so the calling test runs on.
    ASSERT_TRUE(world);
    // Polls in steps of 100, at most 20 times, so a world that never starts playing costs 2000 and
    // then shows up as a failed check below instead of a hang.
    for (int wait = 0; wait < 20 && world->playStatus != 1; ++wait) {
        game.advance(100);
    }
    game.press("menu");
    game.advance(300);
    EXPECT_TRUE(isOpen<QuarnMenuPanel>());
}

/// The test world started, and its menu opened.
std::shared_ptr<TestWorld> enterMenu(GameDriver& game) {
    auto world = std::dynamic_pointer_cast<TestWorld>(testing::startTestWorld(game));
    // ASSERT macros need a function that returns void, so this one can only use EXPECT and may
    // hand back null.
    EXPECT_TRUE(world);
    openMenu(game);
    return world;
}

// Call it only when the menu has been made, open or hidden: the check reports a missing page but
// does not stop the dereference. Don't keep the reference across a world start or clearPool, which
// drop the page.
QuarnMenuPanel& menu() {
    const auto page = pageOf<QuarnMenuPanel>();
    EXPECT_TRUE(page) << "the menu was never made";
    return *page;
}

// Touches the middle of an object, for buttons that a test holds by reference instead of by
// caption. With x 100 and width 40 the touch lands at x 120, before pixelsOf turns it into screen
// pixels.
void tap(GameDriver& game, const DisplayObject& object) {
    const auto bounds = object.bounds(nullptr);
    game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

/// The menu's text button of this caption id, in the language shown.
const BitBtn* rowOf(std::string_view captionId) {
    // The buttons hold the translated text, so the id is translated first and the search works in
    // whichever language is shown.
    const auto caption = Translator::translator->getLocalizedVersionOfText(std::string(captionId));
    for (const auto& child : menu().allChildren()) {
        // Icon buttons fail the cast and are passed over. Visibility is not asked, so a hidden row
        // with this caption would be found as well.
        if (const auto* button = dynamic_cast<const BitBtn*>(child.get());
            button && button->getCaptionText() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Measured relative to the menu, so that the panel and a row can be compared with the same fixed
// numbers.
double bottomInMenu(const DisplayObject& object) {
    const auto bounds = object.bounds(&menu());
    return bounds.y + bounds.height;
}

TEST(QuarnMenu, ShowsTheControlsOfItsPlatformAndKeepsEveryRowInPlace) {
    struct Case {
        MainConfig config;
        std::vector<std::string> shown;
        std::vector<std::string> missing;
        // Lower edge of the panel in the menu's coordinates. The PC value is 90 greater than the
        // phones' (820 against 730), and only the PC shows the exit row.
        double panelBottom;
    };
    const std::vector<std::string> everywhere{"TXID_CAP_DAILYBONUS",
                                              "TXID_CAP_NEWS",
                                              "TXID_CAP_RESTART",
                                              "TXID_CAP_BACKUPS",
                                              "TXID_CAP_SWITCHSKIN",
                                              "TXID_CAP_TOWERSMAP",
                                              "TXID_CAP_CREDITS",
                                              "TXID_CAP_MOREGAMES",
                                              "photo",
                                              "langselect",
                                              "sound_on",
                                              "close"};
    const std::vector<Case> cases{
        {{.platform = "Itch", .platformGroup = "PC"}, {"TXID_CAP_ENTERCODE", "TXID_CAP_EXIT"}, {"gdpr"}, 820},
        {{.platform = "Google", .platformGroup = "Mobile"}, {"TXID_CAP_ENTERCODE", "gdpr"}, {"TXID_CAP_EXIT"}, 730},
        {{.platform = "Apple", .platformGroup = "Mobile"}, {"gdpr"}, {"TXID_CAP_ENTERCODE", "TXID_CAP_EXIT"}, 730},
    };
    for (const auto& [config, shown, missing, panelBottom] : cases) {
        SCOPED_TRACE(config.platform);
        // The platform is given when the game is made, so each case needs a game of its own.
        GameDriver game(config);
        enterMenu(game);
        EXPECT_TRUE(game.showsOnly(everywhere));
        EXPECT_TRUE(game.showsOnly(shown, missing));
        const bool isPC = config.platformGroup == "PC";
        // The two buttons share one job and the window's mode picks one of them, so either will do
        // on a PC, while a phone must show neither.
        EXPECT_EQ(menu().fullScreenButton().isVisible() || menu().windowButton().isVisible(), isPC);
        EXPECT_EQ(menu().quitButton().isVisible(), isPC);
        // The code button is not made at all on Apple, hence the null check, whereas the quit
        // button exists everywhere and is merely hidden on phones.
        EXPECT_EQ(menu().codeButton() != nullptr, config.platform != "Apple");
        // The panel's edges are rounded to whole screen pixels.
        EXPECT_NEAR(bottomInMenu(menu().background()), panelBottom, 2);
        const auto* lastRow = rowOf(isPC ? "TXID_CAP_EXIT" : "TXID_CAP_CREDITS");
        ASSERT_NE(lastRow, nullptr);
        EXPECT_LT(bottomInMenu(*lastRow), panelBottom);
        // Without the code row the rows below it stay where they are on every other store.
        for (const auto& [row, y] : {std::pair{"TXID_CAP_BACKUPS", 410.0}, std::pair{"TXID_CAP_TOWERSMAP", 590.0}}) {
            ASSERT_NE(rowOf(row), nullptr) << row;
            EXPECT_DOUBLE_EQ(rowOf(row)->y(), y) << row;
        }
    }
}

// The same "menu" control is pressed in two kinds of world: in the number game it opens that
// game's own panel and must not even create this one.
TEST(QuarnMenu, OnlyTheFrameworkHudOpensIt) {
    GameDriver game({.platformGroup = "PC"});
    game.press("TXID_CAP_START");
    game.advance(500);
    game.press("menu");
    game.advance(300);
    EXPECT_TRUE(isOpen<NumbersMenuPanel>()) << "the number game keeps its own menu";
    EXPECT_FALSE(pageOf<QuarnMenuPanel>());

    MainHUD::hud->closeAllMessages();
    game.key(KeyCode::escape);
    const auto world = enterMenu(game);
    EXPECT_EQ(menu().world(), world);
    // Nothing waits on the back stack, so closing this menu cannot bring up the number game's menu
    // seen earlier.
    EXPECT_EQ(MainHUD::hud->stackDepth(), 0U);
}

TEST(QuarnMenu, BackAndEscapeCloseItAndReopenNothing) {
    GameDriver game({.platformGroup = "PC"});
    // Each pass of the loop below closes the menu with one key and opens it again, so the second
    // key and the final "close" press both meet an open menu.
    enterMenu(game);
    // A page under the menu on the back stack must stay there.
    for (const int key : {KeyCode::escape, KeyCode::back}) {
        ASSERT_TRUE(isOpen<QuarnMenuPanel>());
        // The event goes straight to the HUD so that its answer can be checked: the key must count
        // as handled.
        EXPECT_TRUE(MainHUD::hud->handleKeyboardEvent({.keyCode = key}));
        EXPECT_FALSE(MainHUD::hud->hasOpenPage());
        game.press("menu");
        game.advance(100);
    }
    game.press("close");
    EXPECT_FALSE(isOpen<QuarnMenuPanel>());
    // Closing only hides the page, which is why menu() still finds it here.
    EXPECT_FALSE(menu().handleKeyboardEvent({.keyCode = KeyCode::escape})) << "a hidden menu takes no keys";
}

TEST(QuarnMenu, PagesOpenedFromItGoBackToItWithItsWorld) {
    GameDriver game({.platformGroup = "PC"});
    const auto world = enterMenu(game);
    struct Case {
        std::string control;
        PageClass cls;
        // Whether the page is handed the running world. The language page is not, so its world
        // must read as null.
        bool getsTheWorld;
    };
    const std::vector<Case> cases{
        {"TXID_CAP_DAILYBONUS", PageClass::of<QuarnGiftsPanel>(), true},
        {"TXID_CAP_NEWS", PageClass::of<NewsPage>(), true},
        {"TXID_CAP_ENTERCODE", PageClass::of<CodeEnterPage>(), true},
        {"TXID_CAP_BACKUPS", PageClass::of<BackupsPage>(), true},
        {"TXID_CAP_TOWERSMAP", PageClass::of<MapPage>(), true},
        {"langselect", PageClass::of<LanguageSelectionPage>(), false},
    };
    for (const auto& [control, cls, getsTheWorld] : cases) {
        SCOPED_TRACE(control);
        game.press(control);
        game.advance(300);
        ASSERT_TRUE(MainHUD::hud->hasOpenPageOfClass(cls));
        EXPECT_FALSE(isOpen<QuarnMenuPanel>());
        const auto page = MainHUD::hud->getPageOfClass(cls);
        // The page's parameters hold the world weakly, so it has to be locked before it can be
        // compared.
        EXPECT_EQ(page->getPreviouslyCalledParams().world.lock(), getsTheWorld ? world : nullptr);
        game.key(KeyCode::escape);
        game.advance(100);
        EXPECT_FALSE(MainHUD::hud->hasOpenPageOfClass(cls));
        // The next control is pressed on this reopened menu, so going on without it would only add
        // misleading failures.
        ASSERT_TRUE(isOpen<QuarnMenuPanel>());
        EXPECT_EQ(menu().world(), world);
    }
}

TEST(QuarnMenu, SkinSwitchSavesAndStartsTheWorldWithItsNextSkin) {
    GameDriver game({.platformGroup = "PC"});
    auto world = enterMenu(game);
    ASSERT_EQ(Assets::workingSkinCode(), "77_plain");
    // Set on the running object only. The restarted world is another object, so finding 12 there
    // shows that the value went through the save.
    world->money = 12;
    game.press("TXID_CAP_SWITCHSKIN");
    game.advance(2000);
    const auto restarted = std::dynamic_pointer_cast<TestWorld>(NewGameScreen::screen->currentWorld);
    ASSERT_TRUE(restarted);
    // The old world is still held here, so its address cannot be reused and differing pointers do
    // mean a new object.
    EXPECT_NE(restarted, world);
    EXPECT_EQ(restarted->worldTypeId, TestWorld::id);
    EXPECT_EQ(Assets::workingSkinCode(), "77_other");
    EXPECT_EQ(restarted->money, 12) << "saved before the restart";
    EXPECT_FALSE(pageOf<QuarnMenuPanel>()) << "the world start drops the old pages";

    // After the last skin comes the first.
    world.reset();
    // The world start dropped the menu, so it is opened afresh once the new world plays. The skins
    // then run 77_plain, 77_other, 77_plain.
    openMenu(game);
    game.press("TXID_CAP_SWITCHSKIN");
    game.advance(2000);
    EXPECT_EQ(Assets::workingSkinCode(), "77_plain");
}

TEST(QuarnMenu, MapFromTheMenuUnlocksTheNeighbourAndStartsIt) {
    GameDriver game({.platformGroup = "PC"});
    const auto world = enterMenu(game);
    game.press("TXID_CAP_TOWERSMAP");
    game.advance(300);
    // Held to the end of the test, because the reference to the neighbour's informer taken below
    // belongs to this page and is used after the map has been closed and reopened.
    const auto map = pageOf<MapPage>();
    ASSERT_TRUE(map && map->isVisible());
    ASSERT_EQ(map->informers().size(), 3U) << "the number world, the test world and its neighbour";
    const auto found = std::find_if(map->informers().begin(), map->informers().end(), [](const auto& informer) {
        return informer->shownWorld() == TestWorld::neighbourId;
    });
    ASSERT_NE(found, map->informers().end());
    const auto& neighbour = **found;
    EXPECT_TRUE(neighbour.showsLock());

    // Too poor: the neighbour's button tells the price.
    game.press("TXID_CAP_LOCKED");
    EXPECT_TRUE(game.isShown("TXID_MSGANS_OK"));
    game.press("TXID_MSGANS_OK");

    // Rich enough: a refusal keeps it locked, a confirmation pays and unlocks it.
    world->money = TestWorld::neighbourPrice + 5;
    // The map is left and opened again, after which the neighbour's button reads unlock instead of
    // locked.
    game.key(KeyCode::escape);
    game.advance(100);
    ASSERT_TRUE(isOpen<QuarnMenuPanel>());
    game.press("TXID_CAP_TOWERSMAP");
    game.advance(300);
    game.press("TXID_CAP_UNLOCK");
    game.press("TXID_MSGANS_CANCEL");
    EXPECT_TRUE(neighbour.showsLock());
    EXPECT_EQ(world->money, TestWorld::neighbourPrice + 5);
    game.press("TXID_CAP_UNLOCK");
    // Two presses of the same id: the first is the map's button and raises the question, the
    // second is the confirming answer in the message box.
    game.press("TXID_CAP_UNLOCK");
    EXPECT_FALSE(neighbour.showsLock());
    EXPECT_EQ(world->money, 5);
    EXPECT_TRUE(NewGameScreen::screen->isWorldUnlocked(TestWorld::neighbourId));

    // The world that opened the map stays; the neighbour starts, on its one skin, which its menu keeps.
    game.press("TXID_CAP_YOUAREHERE");
    EXPECT_EQ(NewGameScreen::screen->currentWorld, world);
    game.press("menu");
    game.advance(100);
    game.press("TXID_CAP_TOWERSMAP");
    game.advance(300);
    // Tapped as an object, so that it is surely this neighbour's button and not another world's.
    tap(game, neighbour.startButton());
    game.advance(2000);
    const auto started = NewGameScreen::screen->currentWorld;
    ASSERT_TRUE(started);
    EXPECT_EQ(started->worldTypeId, TestWorld::neighbourId);
    EXPECT_EQ(Assets::workingSkinCode(), "78_plain");

    openMenu(game);
    game.press("TXID_CAP_SWITCHSKIN");
    game.advance(2000);
    ASSERT_TRUE(NewGameScreen::screen->currentWorld);
    // With a single skin the next one is the same again, yet the switch still starts a new world
    // object.
    EXPECT_NE(NewGameScreen::screen->currentWorld, started);
    EXPECT_EQ(NewGameScreen::screen->currentWorld->worldTypeId, TestWorld::neighbourId);
    EXPECT_EQ(Assets::workingSkinCode(), "78_plain");
}

TEST(QuarnMenu, WindowButtonsSwapWithTheModeAndFollowTheWindowOnResize) {
    GameDriver game({.platformGroup = "PC"});
    enterMenu(game);
    auto& window = game.device().window();
    ASSERT_TRUE(window.isFullScreen());
    EXPECT_TRUE(menu().windowButton().isVisible());
    EXPECT_FALSE(menu().fullScreenButton().isVisible());

    tap(game, menu().windowButton());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(menu().fullScreenButton().isVisible());
    EXPECT_FALSE(menu().windowButton().isVisible());
    tap(game, menu().fullScreenButton());
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(menu().windowButton().isVisible());

    // The system leaves full screen on its own; the next resize shows the button that fits.
    window.setFullScreen(false);
    // The mode was changed directly on the window, past the menu's buttons, and the resize is what
    // makes the menu look at it again.
    game.resize(1200, 900);
    EXPECT_TRUE(menu().fullScreenButton().isVisible());
    EXPECT_FALSE(menu().windowButton().isVisible());
}

TEST(QuarnMenu, TheOtherRowsAndIconsDoWhatTheySay) {
    GameDriver game({.platformGroup = "PC"});
    const auto world = enterMenu(game);

    game.press("TXID_CAP_RESTART");
    EXPECT_EQ(world->restartRequests, 1);
    EXPECT_FALSE(isOpen<QuarnMenuPanel>());

    game.press("menu");
    game.advance(100);
    game.press("sound_on");
    EXPECT_TRUE(game.isShown("sound_off"));
    // The value differs from the "on" passed in, so it can only have come from the account.
    EXPECT_EQ(PlayersAccount::account->getParamOfName("isSound", "on"), "off");
    game.press("sound_off");
    EXPECT_EQ(PlayersAccount::account->getParamOfName("isSound", "on"), "on");

    game.press("TXID_CAP_CREDITS");
    game.advance(300);
    EXPECT_TRUE(isOpen<CreditsPage>());
    EXPECT_FALSE(isOpen<QuarnMenuPanel>());
    game.key(KeyCode::escape);
    // Unlike the pages that lead back to the menu, the credits leave nothing beneath them, so
    // escape ends with no page open.
    EXPECT_FALSE(MainHUD::hud->hasOpenPage()) << "the credits replace the menu";

    game.press("menu");
    game.advance(100);
    auto& browser = dynamic_cast<testing::ScriptedBrowser&>(game.device().browser());
    // Counted beforehand so that links opened earlier don't matter: the press must add exactly
    // one.
    const auto linksBefore = browser.opened.size();
    game.press("TXID_CAP_MOREGAMES");
    EXPECT_EQ(browser.opened.size(), linksBefore + 1);

    // The post hides the menu before the stage is drawn; without a webhook it reports a failure.
    game.press("photo");
    game.advance(300);
    EXPECT_FALSE(isOpen<QuarnMenuPanel>());
    EXPECT_TRUE(MainHUD::hud->hasOpenMessage());
    MainHUD::hud->closeAllMessages();

    game.press("menu");
    game.advance(100);
    game.press("TXID_CAP_EXIT");
    EXPECT_TRUE(game.device().eventLoop().quitRequested());
}

TEST(QuarnMenu, ConsentButtonWithdrawsTheConsentAndClosesTheMenu) {
    GameDriver game({.platform = "Google", .platformGroup = "Mobile"});
    // Presses whichever consent button is on screen, if any, so that the start page is free before
    // the world is started.
    for (const auto* accept : {"TXID_CAP_ACCEPT", "TXID_CAP_ACCEPTCONT"}) {
        if (game.isShown(accept)) {
            game.press(accept);
        }
    }
    enterMenu(game);
    game.press("gdpr");
    game.advance(300);
    EXPECT_EQ(PlayersAccount::account->getParamOfName("dataOptInResult", "unknown"), "consentWithdrawn");
    EXPECT_TRUE(isOpen<GDPRPage>());
    EXPECT_FALSE(isOpen<QuarnMenuPanel>());
    // The menu must not wait under the consent page, or going back would reopen it.
    EXPECT_EQ(MainHUD::hud->stackDepth(), 0U);
}

TEST(QuarnMenu, APressQueuedOnADroppedMenuDoesNothing) {
    GameDriver game({.platformGroup = "PC"});
    const auto world = enterMenu(game);
    // Shared ownership keeps the buttons alive after the menu is gone, as a press still waiting in
    // a queue would.
    std::vector<std::shared_ptr<BasicButton>> buttons;
    for (const auto& child : menu().allChildren()) {
        if (auto button = std::dynamic_pointer_cast<BasicButton>(child)) {
            buttons.push_back(button);
        }
    }
    // Guards the loop below: with few or no buttons collected the test would pass without trying
    // anything.
    ASSERT_GE(buttons.size(), 15U);
    MainHUD::hud->clearPool();
    ASSERT_FALSE(pageOf<QuarnMenuPanel>());
    for (const auto& button : buttons) {
        const auto* text = dynamic_cast<const BitBtn*>(button.get());
        // Icon buttons have no caption and are all run; of the text buttons only the one that
        // reads QUIT is left out.
        if (text == nullptr || text->getCaptionText() != "QUIT") {
            button->performOnUpFunction();
        }
    }
    // Gives any delayed work of the handlers time to show itself before the checks.
    game.advance(500);
    EXPECT_EQ(NewGameScreen::screen->currentWorld, world);
    EXPECT_EQ(world->restartRequests, 0);
    for (const auto& cls :
         {PageClass::of<QuarnGiftsPanel>(), PageClass::of<NewsPage>(), PageClass::of<CodeEnterPage>(),
          PageClass::of<BackupsPage>(), PageClass::of<MapPage>(), PageClass::of<LanguageSelectionPage>()}) {
        // Asks for the page itself, not whether it is open, so one made and left hidden would fail
        // too.
        EXPECT_FALSE(MainHUD::hud->getPageOfClass(cls)) << cls.name;
    }
}

/// The menu and the map fit the screen on both platform groups, in both shapes and languages. With
/// TALLYWORD_PICTURES naming a folder, each picture is written there.
TEST(QuarnMenuPictures, TheMenuAndTheMapFitEveryShapeAndLanguage) {
    // Null when the variable is unset; the layout checks then run without writing files.
    const char* pictures = std::getenv("TALLYWORD_PICTURES");
    for (const auto& [config, group] :
         {std::pair{MainConfig{.platform = "Itch", .platformGroup = "PC"}, "pc"},
          std::pair{MainConfig{.platform = "Google", .platformGroup = "Mobile"}, "mobile"}}) {
        for (const auto& [shape, width, height] :
             {std::tuple{"landscape", 1280, 960}, std::tuple{"portrait", 720, 1280}}) {
            // Two platforms in two shapes make four games, each looked at in two languages, so a
            // full run writes 16 pictures: a menu and a map for each of eight views.
            GameDriver game(config, {.width = width, .height = height});
            for (const auto* accept : {"TXID_CAP_ACCEPT", "TXID_CAP_ACCEPTCONT"}) {
                if (game.isShown(accept)) {
                    game.press(accept);
                }
            }
            enterMenu(game);
            for (const std::string language : {"en", "uk"}) {
                // Names both the trace and the files, for example "world-pc-landscape-en", which
                // gives "world-pc-landscape-en-menu.png".
                const auto name = std::string("world-") + group + "-" + shape + "-" + language;
                SCOPED_TRACE(name);
                // Changed while the menu is open, so the check also covers the menu fitting its
                // rows to new captions.
                Translator::translator->changeLanguage(language);
                game.advance(100);
                EXPECT_TRUE(game.pageFits(menu()));
                if (pictures != nullptr) {
                    game.saveScreenshot(std::filesystem::path(pictures) / (name + "-menu.png"));
                }
                game.press("TXID_CAP_TOWERSMAP");
                game.advance(300);
                const auto map = pageOf<MapPage>();
                ASSERT_TRUE(map && map->isVisible());
                EXPECT_TRUE(game.pageFits(*map, GameDriver::Panel::coversScreen));
                if (pictures != nullptr) {
                    game.saveScreenshot(std::filesystem::path(pictures) / (name + "-map.png"));
                }
                // Goes back from the map to the menu, which the next language needs open.
                game.key(KeyCode::escape);
                game.advance(100);
            }
        }
    }
}

} // namespace
} // namespace tally
