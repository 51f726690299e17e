/*
 * Checks the news page in a running game: which item it shows, how the arrows step through the
 * items, where the answers stand, which links they open and where leaving the page leads. The page
 * reads its items from the NewsController of the current screen, so tests that need their own
 * items hand that controller a JSON document first and open the page afterwards. Stepping also
 * changes the controller, which records the last item read.
 */
#include "gui/pages/NewsPage.h"

#include "Main.h"
#include "NewGameScreen.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "globals/controllers/NewsController.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/display/Image.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tally {
namespace {

using testing::GameDriver;

struct NewsPageTest : ::testing::Test {
    // A store that keeps both answers of the built-in item about the other games.
    GameDriver game{{.platform = "Itch", .platformGroup = "PC"}};

    // Looked up on each call through the current screen, so no test keeps a reference of its own
    // to the controller.
    static NewsController& feed() { return *NewGameScreen::screen->controllers.newsController; }

    // The stack mode decides what Escape finds: with pushHidden the page underneath is hidden and
    // comes back, with the default there is nothing to return to.
    std::shared_ptr<NewsPage> open(std::int32_t stackMode = MainHUD::forgetStack) {
        MainHUD::hud->showPageOfClass<NewsPage>({}, stackMode);
        game.advance(100);
        return std::static_pointer_cast<NewsPage>(MainHUD::hud->getPageOfClass(PageClass::of<NewsPage>()));
    }

    /// Where a finger lands on the button; the 1280 × 960 window shows one game unit a pixel.
    void tap(const DisplayObject& button) { game.touch(button.localToGlobal({0, 0})); }

    // The page can hold more answer buttons than the current item needs, with the spare ones
    // hidden, so counts and positions are taken from the visible ones.
    static std::vector<std::shared_ptr<BitBtn>> shownAnswers(const NewsPage& page) {
        std::vector<std::shared_ptr<BitBtn>> shown;
        for (const auto& button : page.answerButtons()) {
            if (button->isVisible()) {
                shown.push_back(button);
            }
        }
        return shown;
    }

    /// A document of one item with answers of these links, captioned "A0", "A1", ...
    static nlohmann::json itemWithAnswers(const std::vector<std::string>& links) {
        // The captions count up with the links, so that a test can press one answer by name: the
        // third link belongs to "A2". An empty link still makes an answer.
        auto answers = nlohmann::json::array();
        for (std::size_t index = 0; index < links.size(); ++index) {
            answers.push_back({{"text", {{"en", "A" + std::to_string(index)}}}, {"link", links[index]}});
        }
        return {{"news",
                 {{{"games", {"all"}},
                   {"caption", {{"en", "Title"}}},
                   {"message", {{"en", "Text"}}},
                   {"answers", answers}}}}};
    }
};

TEST_F(NewsPageTest, ShowsTheFirstUnreadItemStepsRoundAndMarksWhatWasShown) {
    const auto page = open();
    EXPECT_EQ(page->newsCaption().getCurrentText(), "Join the players' community");
    EXPECT_EQ(shownAnswers(*page).size(), 1U);
    // Opening the page is enough to mark its item as read; no answer has to be pressed.
    EXPECT_EQ(feed().lastNewsUIDRead, 1);

    tap(page->nextButton());
    EXPECT_EQ(page->newsCaption().getCurrentText(), "More games from us");
    EXPECT_EQ(shownAnswers(*page).size(), 2U);
    // Item 2 is the last of the feed, so showing it leaves nothing new. The next step wraps round
    // to the first item.
    EXPECT_EQ(feed().lastNewsUIDRead, 2);
    EXPECT_FALSE(feed().hasNewNews());
    // The text follows the title, and the answers follow the text.
    EXPECT_GE(page->newsMessage().y(), page->newsCaption().y() + page->newsCaption().getTextHeight());
    EXPECT_GT(shownAnswers(*page).front()->y(), page->newsMessage().y() + page->newsMessage().getTextHeight());

    tap(page->nextButton());
    EXPECT_EQ(page->newsCaption().getCurrentText(), "Join the players' community");
    EXPECT_EQ(shownAnswers(*page).size(), 1U) << "the second answer of the longer item is hidden again";
    tap(page->previousButton());
    EXPECT_EQ(page->newsCaption().getCurrentText(), "More games from us");
}

TEST_F(NewsPageTest, AnEmptyFeedShowsNoItemAndTheArrowsDoNothing) {
    // A document with an empty list is accepted and replaces the built-in items, which is why the
    // result is asserted before the page opens.
    ASSERT_TRUE(feed().showDocument({{"news", nlohmann::json::array()}}, game.main().config));
    const auto page = open();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->newsCaption().getCurrentText(), "");
    tap(page->nextButton());
    tap(page->previousButton());
    EXPECT_EQ(page->newsCaption().getCurrentText(), "");
    EXPECT_TRUE(shownAnswers(*page).empty());
}

TEST_F(NewsPageTest, AnswersStandInCentredRowsOfAsManyAsTheWidthHolds) {
    // A window 1140 wide gives a page 1000 wide: three answers a row, each row spread over the width.
    game.resize(1140, 960);
    ASSERT_TRUE(feed().showDocument(itemWithAnswers({"", "", "", "", ""}), game.main().config));
    const auto page = open();
    ASSERT_DOUBLE_EQ(page->pageWidth(), 1000);
    const auto answers = shownAnswers(*page);
    // Asserted, because the lines below index the list and compare it with five expected
    // positions.
    ASSERT_EQ(answers.size(), 5U);
    const double top = answers[0]->y();
    const std::vector<std::pair<double, double>> expected{
        {-250, 0}, {0, 0}, {250, 0}, {-1000.0 / 6, NewsPage::rowPitch}, {1000.0 / 6, NewsPage::rowPitch}};
    // A row of n answers divides the width into n + 1 equal gaps. Three answers on 1000 stand 250
    // apart, at -250, 0 and 250; the two left over stand 333.3 apart, at -166.7 and 166.7, one row
    // pitch lower.
    for (std::size_t index = 0; index < answers.size(); ++index) {
        EXPECT_NEAR(answers[index]->x(), expected[index].first, 1e-9) << index;
        EXPECT_DOUBLE_EQ(answers[index]->y(), top + expected[index].second) << index;
    }
    // The panel ends 50 below the top line of the last row.
    const auto panel = page->background().bounds(page.get());
    // The tolerance of 2 leaves room for small differences in the drawn bounds of the panel.
    EXPECT_NEAR(panel.y + panel.height, top + NewsPage::rowPitch + 50, 2);
}

TEST_F(NewsPageTest, AnswersOpenOnlyWebAndMailAddresses) {
    ASSERT_TRUE(feed().showDocument(
        itemWithAnswers({"javascript:alert(1)", "file:///etc/passwd", "https://example.org/news", ""}),
        game.main().config));
    open();
    for (const auto* caption : {"A0", "A1", "A2", "A3"}) {
        game.press(caption);
    }
    // Comparing the whole list shows both that the https link opened once and that the script,
    // file and empty links opened nothing.
    EXPECT_EQ(game.device().scriptedBrowser.opened, std::vector<std::string>{"https://example.org/news"});
}

TEST_F(NewsPageTest, BackReturnsToThePageUnderItButCloseDoesNot) {
    MainHUD::hud->showPageOfClass<LanguageSelectionPage>();
    game.advance(100);
    const auto under = MainHUD::hud->getPageOfClass(PageClass::of<LanguageSelectionPage>());
    auto page = open(MainHUD::pushHidden);
    // Asserting that the lower page is hidden first gives meaning to the later check that Escape
    // shows it again.
    EXPECT_FALSE(under->isVisible());
    EXPECT_TRUE(game.device().key(KeyCode::escape));
    game.advance(100);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(under->isVisible());

    // The page is pushed over the language page once more, so the only difference from the first
    // half is the way it is left.
    open(MainHUD::pushHidden);
    game.press("close");
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(under->isVisible());
}

TEST_F(NewsPageTest, TheWorldsNewsButtonOpensItOverThePlay) {
    game.press("TXID_CAP_START");
    // The world needs time to start before its environment is asked to open the page.
    game.advance(2000);
    WorldEnvironment::get().openNewsPage();
    game.advance(100);
    const auto page = MainHUD::hud->getPageOfClass(PageClass::of<NewsPage>());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(game.isShown("JOIN"));
}

} // namespace
} // namespace tally
