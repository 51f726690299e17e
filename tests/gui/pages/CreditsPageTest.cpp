/*
 * Checks the credits at two levels: the static functions that compose the text and fit it to the
 * window are called with made-up values, and the real page is opened from the start page of a
 * running game. In the game the tests look at where the glyphs stand in different window shapes
 * and languages, at what the buttons and Back do, and at a button release that arrives after its
 * page is gone. For the last of these the order matters: the press comes before the pages are
 * dropped, the release after.
 */
#include "gui/pages/CreditsPage.h"

#include "Main.h"
#include "globals/Translator.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/LetterMC.h"
#include "gui/text/MultilangTextField.h"
#include "platform/Text.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tally {
namespace {

using testing::GameDriver;

TEST(CreditsText, ListsOnlyTheNamesThereAreAndTheModAuthorLast) {
    // With no names at all, even the headings of the lists are left out.
    const CreditsLists none{};
    EXPECT_EQ(CreditsPage::composeCreditsText(none, std::nullopt), "TXID_MSGCAP_CREDITSAUTHORS\n");

    // A name's words are held together by no-break spaces.
    const CreditsLists all{.specialThanks = {"a", "b b", "c"},
                           .translatorThanks = {"t"},
                           .soundThanks = {"s1", "s 2 x"},
                           .soundSite = "site"};
    EXPECT_EQ(CreditsPage::composeCreditsText(all, std::nullopt),
              "TXID_MSGCAP_CREDITSAUTHORS\n"
              "\nTXID_MSGCAP_CREDITSTHANKSSPECIAL: a, b\u00A0b, c"
              "\nTXID_MSGCAP_CREDITSTHANKSTRANSLATORS: t"
              "\nTXID_MSGCAP_CREDITSTHANKSSOUNDS: s1, s\u00A02\u00A0x (site)");

    const CreditsLists translatorsOnly{.translatorThanks = {"t1", "t2"}};
    // A line of thanks starts with one newline but the mod author with two, so an empty line
    // stands before it. Empty lists leave no gap.
    EXPECT_EQ(CreditsPage::composeCreditsText(translatorsOnly, std::string("maker")),
              "TXID_MSGCAP_CREDITSAUTHORS\n"
              "\nTXID_MSGCAP_CREDITSTHANKSTRANSLATORS: t1, t2"
              "\n\nTXID_MSGCAP_MODAUTHOR: maker");
}

TEST(CreditsFitting, ShrinksToFewerLinesOnlyWhenTheTextWouldPassTheRoom) {
    // An expectedLimit of -1 means that the number of lines is not limited.
    struct Case {
        double textHeight;
        int lines;
        double gameHeight;
        double expectedBottom;
        int expectedLimit;
    };
    // The page stands at 50 and its text at 80, so the room is the game height less 100.
    for (const auto& c : std::vector<Case>{
             {300, 6, 960, 430, -1},
             {730, 15, 960, 860, -1},
             {1000, 20, 960, 860, 17},
             {1000, 20, 1707, 1130, -1},
             {200, 4, 200, 100, 1},
         }) {
        SCOPED_TRACE(c.textHeight);
        // At a game height of 960 the room is 860. A text of 300 ends at 80 + 300 + 50 = 430, and
        // one of 730 at exactly 860, which still fits. A text of 1000 would end at 1130, so the
        // bottom is held at 860 and the lines are limited; at a height of 1707 the room is 1607
        // and the same text keeps its 1130.
        const auto fit = CreditsPage::fitText(80, c.textHeight, c.lines, c.gameHeight, 50);
        EXPECT_EQ(fit.bottom, c.expectedBottom);
        EXPECT_EQ(fit.lineLimit, c.expectedLimit);
    }
}

TEST(CreditsPageInGame, NoLineEndsInsideTheNameOfALibraryOrTypeface) {
    GameDriver game({.platformGroup = "PC"});
    game.press("TXID_CAP_CREDITS");
    const auto& page = dynamic_cast<const CreditsPage&>(*MainHUD::hud->getPageOfClass(PageClass::of<CreditsPage>()));
    // Line breaks move with the shape of the window and the language, so each name is looked up in
    // 4 × 2 = 8 layouts.
    const std::vector<std::pair<int, int>> shapes{{1280, 960}, {1706, 960}, {2240, 960}, {960, 1706}};
    for (const auto& [width, height] : shapes) {
        game.resize(width / 2, height / 2);
        for (const std::string language : {"en", "uk"}) {
            Translator::translator->changeLanguage(language);
            game.advance(50);
            const auto& text = page.text();
            // Whatever blank joins a name's words, a glyph stands at each character.
            std::u16string shown = toUtf16(text.getCurrentText());
            std::ranges::replace(shown, u'\u00A0', u' ');
            for (const auto& name : CreditsPage::lists().specialThanks) {
                const auto at = shown.find(toUtf16(name));
                ASSERT_NE(at, std::u16string::npos) << name;
                // A name of 4 characters found at 10 has its last glyph at 13; equal heights of
                // both ends mean that the name stands on one line.
                const auto last = at + toUtf16(name).size() - 1;
                EXPECT_EQ(text.glyphs()[at]->y(), text.glyphs()[last]->y())
                    << name << " broken in " << language << " at " << width << " x " << height;
            }
        }
    }
}

TEST(CreditsPageInGame, OpensFromTheStartPageAndEveryCloseOnlyCloses) {
    GameDriver game({.platformGroup = "PC"});
    game.press("TXID_CAP_CREDITS");
    auto page = std::static_pointer_cast<CreditsPage>(MainHUD::hud->getPageOfClass(PageClass::of<CreditsPage>()));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_NE(page->text().getCurrentText().find("Special thanks: SDL2, SDL2_image"), std::string::npos);
    // No text id may be left over, which shows that the whole text was translated.
    EXPECT_EQ(page->text().getCurrentText().find("TXID_"), std::string::npos);

    game.press("TXID_MSGANS_CONTACT");
    ASSERT_EQ(game.device().scriptedBrowser.opened.size(), 1U);
    EXPECT_EQ(game.device().scriptedBrowser.opened.front(), game.main().config.addresses.contactPage);

    // Back closes the credits without reopening anything, and is taken.
    EXPECT_TRUE(game.device().key(KeyCode::escape));
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(MainHUD::hud->stackDepth(), 0U);
    game.press("TXID_CAP_CREDITS");
    game.press("TXID_MSGANS_OK");
    EXPECT_FALSE(page->isVisible());
}

TEST(CreditsPageInGame, APressLeftWaitingWhenThePagesAreDroppedDoesNothing) {
    GameDriver game({.platformGroup = "PC"});
    game.press("TXID_CAP_CREDITS");
    // Held weakly, so that the test does not keep the page alive and expired() shows when it has
    // really gone.
    std::weak_ptr<InterfacePage> page = MainHUD::hud->getPageOfClass(PageClass::of<CreditsPage>());
    ASSERT_FALSE(page.expired());
    // The 1280 × 960 window shows one game unit a pixel.
    const auto ok = std::static_pointer_cast<CreditsPage>(page.lock())->okButton().localToGlobal({0, 0});
    game.device().press(ok);
    game.advance(100);
    // A world start drops every page while the button's release still waits in the queue.
    MainHUD::hud->clearPool();
    EXPECT_TRUE(page.expired());
    // The release runs on a button without its page; the sanitizer would stop any use of the page.
    const auto closings = game.analytics().eventsNamed("interface_page_close").size();
    game.device().release(ok);
    game.advance(200);
    EXPECT_EQ(game.analytics().eventsNamed("interface_page_close").size(), closings) << "no page was closed";
    EXPECT_TRUE(MainHUD::hud->allPages().empty()) << "and none was made again";
}

} // namespace
} // namespace tally
