/*
 * Drives the code entry page inside a running game. The fixture starts the game and goes through
 * the menu, so a test begins with the page open; it then types by key events or on-screen buttons
 * and reads back the shown code, the result line, the bulb count and the analytics. The helpers
 * look up the page and the world at each call, so they still work once the page has been closed
 * and opened again. codeForBulbs must run before its code is typed, because it first adds the gift
 * that the code is built for.
 */
#include "gui/pages/CodeEnterPage.h"

#include "NewGameScreen.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/CodeBonusesController.h"
#include "globals/controllers/CurrenciesController.h"
#include "gui/MainHUD.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tally {
namespace {

using testing::GameDriver;

// Codes as the keyboard handler receives them. On this page 81 types Q, while the other three are
// accepted and type nothing.
constexpr int keyQ = 81;
constexpr int keyMinus = 189;
constexpr int leftBracket = 219;
constexpr int semicolon = 186;

struct CodeEnterPageTest : ::testing::Test {
    GameDriver game{{.platformGroup = "PC"}};

    void SetUp() override {
        game.press("TXID_CAP_START");
        game.advance(500);
        open();
    }

    /// Through the number game's menu, as a player gets there.
    void open() {
        game.press("menu");
        game.advance(200);
        game.press("TXID_CAP_ENTERCODE");
        game.advance(200);
    }

    [[nodiscard]] CodeEnterPage& page() const {
        // A closed page can still be found by its class, so finding it is not enough: it must be
        // visible too.
        auto found = MainHUD::hud->getPageOfClass(PageClass::of<CodeEnterPage>());
        EXPECT_TRUE(found && found->isVisible()) << "the code page is not open";
        return dynamic_cast<CodeEnterPage&>(*found);
    }
    // Reads the text id and not the translated words, so the comparisons do not depend on the
    // language.
    [[nodiscard]] std::string result() const { return page().resultLine().getUntranslatedText(); }
    [[nodiscard]] World& world() const { return *NewGameScreen::screen->currentWorld; }
    [[nodiscard]] double bulbs() const {
        return NewGameScreen::screen->controllers.currenciesController->countCurrencyOfCode("currency_bulbs");
    }
    // Goes straight to the HUD and returns whether the key was taken there; false means it is left
    // for the world.
    bool key(int code) { return MainHUD::hud->handleKeyboardEvent({.keyCode = code}); }

    /// The codes sent with an analytics event of this name, in order.
    [[nodiscard]] std::vector<std::string> eventCodes(const std::string& name) {
        std::vector<std::string> codes;
        for (const auto& event : game.analytics().events) {
            if (event.name == name) {
                // std::get throws if the code is not held as a string, so such an event fails the
                // test and is not skipped silently.
                codes.push_back(std::get<std::string>(event["code"]));
            }
        }
        return codes;
    }

    /// A code for a gift of three bulbs, which this world then grants.
    [[nodiscard]] std::string codeForBulbs() {
        auto& checker = *world().codeBonusesController;
        checker.availableGiftsArray.push_back(
            {.rewardType = "hardCurrency", .rewardValue = 3, .resourceName = "currency_bulbs"});
        // The code is built from the gift's index, and the gift just pushed is the last one: with
        // 4 gifts in the array the index is 3.
        const auto line = checker.buildCodeForBonus(static_cast<std::int32_t>(checker.availableGiftsArray.size()) - 1);
        // The code stands between two pairs of asterisks. In "ab**XYZ**" the first pair is at 2,
        // so from is 4; the second pair is found at 7, and substr(4, 3) gives XYZ.
        const auto from = line.find("**") + 2;
        return line.substr(from, line.find("**", from) - from);
    }
};

TEST_F(CodeEnterPageTest, KeysTypeOnlyWhatTheKeyboardHoldsAndDeletingNeverLeavesAnEmptyField) {
    ASSERT_TRUE(page().showsPlaceholder());
    EXPECT_EQ(page().shownCode(), "ENTER CODE");
    // Backspace on the placeholder changes nothing, but is taken.
    EXPECT_TRUE(key(KeyCode::backspace));
    EXPECT_TRUE(page().showsPlaceholder());

    EXPECT_TRUE(key(KeyCode::digit0));
    EXPECT_EQ(page().shownCode(), "0") << "the first key replaces the placeholder";
    key(keyQ);
    // Digits of the numeric pad type as well: numpad0 + 7 adds a 7, which makes 0Q7.
    key(KeyCode::numpad0 + 7);
    EXPECT_EQ(page().shownCode(), "0Q7");
    // Keys of the table that no button carries are used up without effect; others go on to the world.
    for (const int unused : {KeyCode::space, keyMinus, leftBracket, semicolon}) {
        EXPECT_TRUE(key(unused)) << unused;
    }
    EXPECT_EQ(page().shownCode(), "0Q7");
    EXPECT_FALSE(key(KeyCode::enter));

    // Both keys take one character off the end: 0Q7 becomes 0Q and then 0. The next deletion would
    // leave nothing, so the placeholder comes back.
    key(KeyCode::deleteKey);
    key(KeyCode::backspace);
    EXPECT_EQ(page().shownCode(), "0");
    key(KeyCode::backspace);
    EXPECT_TRUE(page().showsPlaceholder());
    EXPECT_EQ(page().shownCode(), "ENTER CODE");

    // DEL also empties the result line; Backspace leaves it.
    game.press("OK");
    ASSERT_FALSE(result().empty());
    game.type("AB");
    key(KeyCode::backspace);
    EXPECT_FALSE(result().empty());
    // One letter, A, is left here and the result line still stands, so it is this press that
    // clears both.
    game.press("DEL");
    EXPECT_TRUE(page().showsPlaceholder());
    EXPECT_TRUE(result().empty());
}

TEST_F(CodeEnterPageTest, AGoodCodeGivesItsGiftOnceAndEachAnswerIsShownAndReported) {
    std::string code = codeForBulbs();
    // Typed with zeros for the letter O, as players do; the checker reads them as O.
    std::replace(code.begin(), code.end(), 'O', '0');
    const double before = bulbs();

    game.type(code);
    game.press("OK");
    game.advance(200);
    EXPECT_EQ(result(), "OK");
    EXPECT_TRUE(page().showsPlaceholder());
    EXPECT_EQ(bulbs(), before + 3);
    // The event carries the code just as it was typed, with its zeros left in.
    EXPECT_EQ(eventCodes("bonus_code_accepted"), std::vector<std::string>{code});
    const auto& boxes = MainHUD::hud->messageBoxes();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto& box) { return box->isVisible(); }))
        << "the gift is announced";
    // Message boxes get keys before pages do, so the gift's box is closed before the Backspaces
    // below.
    MainHUD::hud->closeAllMessages();

    game.type(code);
    game.press("OK");
    EXPECT_EQ(result(), "TXID_CODEERR_ALREADYUSED");
    EXPECT_EQ(page().shownCode(), code) << "a refused code stays for correction";
    EXPECT_EQ(bulbs(), before + 3);

    // DEL and one Backspace for each character are enough to empty the field; any deletion too
    // many meets the placeholder, which it does not change.
    game.press("DEL");
    for (std::size_t index = 0; index < code.size(); ++index) {
        key(KeyCode::backspace);
    }
    game.press("OK");
    EXPECT_EQ(result(), "TXID_CODEERR_ONLYNUMBERS") << "the placeholder holds a blank";
    // Refused codes are listed in the order sent: the used code, then the placeholder's own text.
    // The accepted sending is under the other event name.
    EXPECT_EQ(eventCodes("bonus_code_failed"), (std::vector<std::string>{code, "ENTER CODE"}));
}

TEST_F(CodeEnterPageTest, ReopenedItShowsWhatWasLeftAndEscapeGoesBackToTheMenu) {
    game.type("ABC");
    game.press("OK");
    // The answer is remembered and not spelled out, because only its survival matters. The D typed
    // next was never sent, which shows that unsent text is kept too.
    const auto answer = result();
    game.type("D");
    game.key(KeyCode::escape);
    game.advance(200);
    EXPECT_FALSE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<CodeEnterPage>()));
    EXPECT_TRUE(game.isShown("TXID_CAP_ENTERCODE")) << "the menu is back";

    game.press("TXID_CAP_ENTERCODE");
    game.advance(200);
    EXPECT_EQ(page().shownCode(), "ABCD");
    EXPECT_EQ(result(), answer);

    // The close button only hides: nothing comes back.
    game.press("close");
    game.advance(200);
    EXPECT_FALSE(MainHUD::hud->hasOpenPage());
}

TEST(CodeEnterPageOnApple, ExplainsTheWeeklyGiftAndNamesTheChatShortly) {
    for (const std::string platform : {"Apple", "Google"}) {
        SCOPED_TRACE(platform);
        GameDriver game({.platform = platform, .platformGroup = "Mobile"});
        // The button to accept has another text id on Apple: TXID_CAP_ACCEPTCONT in place of
        // TXID_CAP_ACCEPT.
        game.press("TXID_CAP_ACCEPT" + std::string(platform == "Apple" ? "CONT" : ""));
        game.press("TXID_CAP_START");
        game.advance(500);
        // The page is opened directly and not through the menu, so the world has to be passed in
        // the parameters.
        MainHUD::hud->showPageOfClass<CodeEnterPage>({.world = NewGameScreen::screen->currentWorld},
                                                     MainHUD::pushHidden);
        game.advance(200);
        const bool apple = platform == "Apple";
        // Both texts are checked on both platforms, so one must be shown and the other must be
        // absent.
        EXPECT_EQ(game.isShown("TXID_CAP_INDISCORD"), apple);
        EXPECT_EQ(game.isShown("TXID_CAP_GETMORECODESINDISCORD"), !apple);
        const auto page =
            std::dynamic_pointer_cast<CodeEnterPage>(MainHUD::hud->getPageOfClass(PageClass::of<CodeEnterPage>()));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->showsWeeklyGiftTexts(), apple);
    }
}

} // namespace
} // namespace tally
