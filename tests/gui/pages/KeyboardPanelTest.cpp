/*
 * Tests the on-screen keyboard as a page opened with parameters: a starting text, a length limit,
 * rows of keys and a handler for the finished text. The fixture sends these through the HUD and
 * collects what OK hands over, and the tests use both physical keys and visible buttons. A closed
 * page is used again at the next opening, so a pointer from the first opening also shows the text
 * of later ones. Only clearing the HUD's pool makes the next opening build a new page.
 */
#include "gui/pages/KeyboardPanel.h"

#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GameDriver;

// The digit 1 has two codes, 97 on the numeric pad and 49 in the digit row; both type the same
// character.
constexpr int keyQ = 81;
constexpr int keyMinus = 189;
constexpr int keypad1 = 97;

struct KeyboardPanelTest : ::testing::Test {
    GameDriver game{{.platformGroup = "PC"}};
    // An empty text handed over counts as an entry, so only an empty list means that no handler
    // ran.
    std::vector<std::string> completed;

    // Without rows the page shows its default keys.
    std::shared_ptr<KeyboardPanel> open(std::string text, std::int32_t maxLength, std::vector<std::string> rows = {}) {
        PageParams params;
        params.caption = "TXID_CAP_SELECTPLAYERNAME";
        params.text = std::move(text);
        params.maxStringLength = maxLength;
        params.onComplete = [this](const std::string& typed) { completed.push_back(typed); };
        params.keysAr = std::move(rows);
        MainHUD::hud->showPageOfClass<KeyboardPanel>(std::move(params));
        // A page that does not exist yet is made on a later frame; without this wait the first
        // lookup would find nothing.
        game.advance(100);
        return std::static_pointer_cast<KeyboardPanel>(MainHUD::hud->getPageOfClass(PageClass::of<KeyboardPanel>()));
    }

    void keys(std::initializer_list<int> codes) {
        for (const int code : codes) {
            game.key(code);
        }
    }
};

TEST_F(KeyboardPanelTest, PhysicalKeysTypeWhatTheVisibleKeysShow) {
    const auto page = open("", 20);
    ASSERT_TRUE(page->isVisible());
    // The default rows have "_" but no "-", and no space key: the space bar is taken and types nothing.
    keys({keyQ, keyMinus, keypad1, 49});
    EXPECT_TRUE(MainHUD::hud->handleKeyboardEvent({KeyCode::space}));
    EXPECT_EQ(page->typedText(), "Q_11");
    // Shift switches the case at each press and need not be held. An opening starts in upper case,
    // so the first press gives q and the second brings back Q.
    keys({KeyCode::shift, keyQ, KeyCode::shift, keyQ});
    EXPECT_EQ(page->typedText(), "Q_11qQ");
    // A key the table does not hold is left to others.
    EXPECT_FALSE(MainHUD::hud->handleKeyboardEvent({KeyCode::enter}));
}

TEST_F(KeyboardPanelTest, TypingStopsAtTheLimitAndDeleteStopsAtEmpty) {
    const auto page = open("ABCD", 5);
    // Four letters with a limit of 5 leave room for one Q; the other two presses are refused.
    keys({keyQ, keyQ, keyQ});
    EXPECT_EQ(page->typedText(), "ABCDQ");
    // The button and the two keys each remove one character: ABCDQ, ABCD, ABC, AB.
    game.press("DEL");
    keys({KeyCode::backspace, KeyCode::deleteKey});
    EXPECT_EQ(page->typedText(), "AB");
    keys({KeyCode::backspace, KeyCode::backspace, KeyCode::backspace});
    EXPECT_EQ(page->typedText(), "");

    // A starting text past the limit is shown whole and refuses typing until it is shorter.
    open("ABCDEFG", 5);
    keys({keyQ});
    EXPECT_EQ(page->typedText(), "ABCDEFG");
}

TEST_F(KeyboardPanelTest, CyrillicRowsChangeCaseAndDeleteWholeLetters) {
    const auto page = open("", 10, {"ЙЦУКЕН", "ҐІЇЄ"});
    ASSERT_EQ(page->keyBtns().size(), 37U) << "the default rows' keys stay, hidden, for later openings";
    // With these rows the same physical keys give Cyrillic letters: 81, 69 and 83 type Й, У and І,
    // and 222 below types є in lower case.
    keys({keyQ, 69, 83});
    EXPECT_EQ(page->typedText(), "ЙУІ");
    game.press("SHIFT");
    keys({keyQ, 222});
    EXPECT_EQ(page->typedText(), "ЙУІйє");
    EXPECT_TRUE(game.isShown("ґ"));
    // A Cyrillic letter is two bytes in UTF-8; removing a single byte would leave a broken letter
    // at the end.
    keys({KeyCode::backspace});
    EXPECT_EQ(page->typedText(), "ЙУІй");

    // Every opening starts in upper case again, with the rows it is given.
    open("", 10);
    EXPECT_TRUE(page->isUpperCase());
    EXPECT_TRUE(game.isShown("Q"));
    EXPECT_FALSE(game.isShown("Й"));
}

TEST_F(KeyboardPanelTest, OnlyOkHandsTheTextBack) {
    auto page = open("Ann", 20);
    game.press("close");
    EXPECT_FALSE(page->isVisible());
    open("Ann", 20);
    keys({KeyCode::escape});
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(completed.empty());

    open("", 20);
    game.press("OK");
    EXPECT_EQ(completed, std::vector<std::string>{""});
    EXPECT_FALSE(page->isVisible());
}

TEST_F(KeyboardPanelTest, OkWhoseHandlerDropsThePageStillClosesItAndTheGamePlaysOn) {
    auto page = open("Ann", 20);
    const std::weak_ptr<KeyboardPanel> watched = page;
    // The test gives up its own pointer, otherwise the page would outlive the clearing and watched
    // could not expire.
    page.reset();
    // As the art switch of a world start does: every page goes, this one while its OK still runs.
    PageParams params;
    params.caption = "TXID_CAP_SELECTPLAYERNAME";
    params.maxStringLength = 20;
    params.onComplete = [this](const std::string& typed) {
        completed.push_back(typed);
        MainHUD::hud->clearPool();
    };
    // The parameters carry no text, so the page opens empty in place of "Ann", and OK hands over
    // an empty string.
    MainHUD::hud->showPageOfClass<KeyboardPanel>(std::move(params));
    game.press("OK");

    EXPECT_EQ(completed, std::vector<std::string>{""});
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(MainHUD::hud->getPageOfClass(PageClass::of<KeyboardPanel>()), nullptr);
    open("Bob", 20);
    game.press("OK");
    EXPECT_EQ(completed, (std::vector<std::string>{"", "Bob"}));
}

TEST_F(KeyboardPanelTest, RenamesThePlayerForHisPostsUpToTwentyLetters) {
    const std::string oldName = PlayersAccount::account->playerName4Score;
    // A name already at the limit would leave no room for a Z, and the check at the end would
    // prove nothing.
    ASSERT_LT(oldName.size(), 20U);
    MenuCommandsPerformer::self->changePlayerName();
    game.advance(100);
    const auto page =
        std::static_pointer_cast<KeyboardPanel>(MainHUD::hud->getPageOfClass(PageClass::of<KeyboardPanel>()));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->typedText(), oldName);
    // The count runs up to and including 20, one press more than fits: a name of 6 letters gets 15
    // presses, of which 14 are typed and the last is refused.
    for (std::size_t count = oldName.size(); count <= 20; ++count) {
        game.press("Z");
    }
    game.press("OK");
    EXPECT_EQ(PlayersAccount::account->playerName4Score, oldName + std::string(20 - oldName.size(), 'Z'));
}

} // namespace
} // namespace tally
