/*
 * Exercises the HUD's handling of pages without a whole game: opening and closing, the stack for
 * going back, the routing of keys, drawing order, analytics and refresh timers. Small page classes
 * count their layouts and updates and note the keys they take, which shows what the HUD did with
 * them. A request for a page that does not exist yet waits in a queue, and a call of onFrame makes
 * one page from it, so a first showPageOfClass is followed by onFrame. A page that exists opens
 * within the request itself.
 */
#include "gui/MainHUD.h"

#include "gui/GuiFixture.h"
#include "gui/pages/InterfacePage.h"
#include "platform/device/Input.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GuiFixture;

/// The numbers of the pages that took keys, in turn.
std::vector<int> keysTaken;

/// A page that may take keys; pages of different numbers are different classes.
template <int Number>
struct NumberedPage : InterfacePage {
    // Number picks the name: 0 gives MenuPage, 1 NewsPage and any other StartPage. The name is
    // also what the analytics report, as in "[class MenuPage]".
    static constexpr std::string_view className = Number == 0 ? "MenuPage" : Number == 1 ? "NewsPage" : "StartPage";
    bool takesKeys = false;
    int alignments = 0;

    void alignOnScreen() override {
        InterfacePage::alignOnScreen();
        ++alignments;
    }
    bool handleKeyboardEvent(const KeyEvent& e) override {
        if (takesKeys) {
            // Noted before the page may hide itself, so a key that closes the page is recorded as
            // well.
            keysTaken.push_back(Number);
        }
        if (takesKeys && e.keyCode == KeyCode::back) {
            // The argument true means going back: the page on top of the HUD's stack is opened
            // again, if there is one.
            hide(true);
        }
        return takesKeys;
    }
};
using MenuPage = NumberedPage<0>;
using NewsPage = NumberedPage<1>;
/// Stays open under others, as the start page does.
struct StartPage : NumberedPage<2> {
    StartPage() { mustBClosedWhenAnotherOpens = false; }
};

struct MainHUDTest : ::testing::Test {
    GuiFixture gui;
    std::shared_ptr<DisplayContainer> screen = std::make_shared<DisplayContainer>();
    // Members are built in the order of declaration and destroyed in reverse, so the HUD gets a
    // finished screen and is gone before the screen and the fixture's services.
    MainHUD hud{screen};

    MainHUDTest() {
        gui.startAnalytics();
        gui.textures["TEX_NINEPARTALL"] = gui.texture("panel", 156, 170, {78, 85});
        // The list is shared by the whole file, so keys noted by an earlier test would otherwise
        // show up in the next.
        keysTaken.clear();
    }

    template <typename Page>
    std::shared_ptr<Page> page() {
        // The cast is not checked at run time; it holds because the lookup uses the class of the
        // same Page. A page not found stays a null pointer.
        return std::static_pointer_cast<Page>(hud.getPageOfClass(PageClass::of<Page>()));
    }
    template <typename Page>
    bool isOpen() {
        return hud.hasOpenPageOfClass(PageClass::of<Page>());
    }
};

TEST_F(MainHUDTest, PagesAreMadeOnLaterFramesOneAFrameInRequestOrder) {
    hud.showPageOfClass<MenuPage>({.caption = "first"});
    hud.showPageOfClass<NewsPage>();
    hud.showPageOfClass<MenuPage>({.caption = "second"}, MainHUD::pushHidden);
    EXPECT_EQ(page<MenuPage>(), nullptr) << "never within the request";

    hud.onFrame();
    ASSERT_TRUE(isOpen<MenuPage>());
    EXPECT_EQ(page<NewsPage>(), nullptr);
    EXPECT_EQ(page<MenuPage>()->getPreviouslyCalledParams().caption, "first") << "the queued request holds";
    EXPECT_EQ(page<MenuPage>()->alignments, 1);

    hud.onFrame();
    EXPECT_TRUE(isOpen<NewsPage>());
    EXPECT_FALSE(isOpen<MenuPage>());
    // Two frames have served three requests: the second request for MenuPage added no entry, since
    // one was already waiting.
    EXPECT_EQ(hud.queuedPages(), 0u);

    // An existing page opens at once, again with its layout first.
    hud.showPageOfClass<MenuPage>({.caption = "third"});
    EXPECT_TRUE(isOpen<MenuPage>());
    EXPECT_EQ(page<MenuPage>()->getPreviouslyCalledParams().caption, "third");
    EXPECT_EQ(page<MenuPage>()->alignments, 2);
}

TEST_F(MainHUDTest, BackReopensThePageUnderASubPageAndTheCloseButtonDoesNot) {
    hud.showPageOfClass<StartPage>();
    hud.onFrame();
    hud.showPageOfClass<MenuPage>({.caption = "menu"});
    hud.onFrame();
    // pushHidden puts the page that this opening closes on the stack. That is MenuPage alone, so
    // the depth is 1; StartPage is not closed and not pushed.
    hud.showPageOfClass<NewsPage>({}, MainHUD::pushHidden);
    hud.onFrame();
    EXPECT_TRUE(isOpen<StartPage>()) << "it stays open under others";
    EXPECT_FALSE(isOpen<MenuPage>());
    EXPECT_EQ(hud.stackDepth(), 1u);

    // Going back takes the entry off the stack and opens MenuPage with the parameters it had, so
    // the depth falls from 1 to 0.
    page<NewsPage>()->hide(true);
    EXPECT_TRUE(isOpen<MenuPage>());
    EXPECT_EQ(page<MenuPage>()->getPreviouslyCalledParams().caption, "menu");
    EXPECT_EQ(hud.stackDepth(), 0u);

    hud.showPageOfClass<NewsPage>({}, MainHUD::pushHidden);
    page<NewsPage>()->hide();
    EXPECT_FALSE(isOpen<MenuPage>());
    EXPECT_EQ(hud.stackDepth(), 1u) << "closing with the button leaves the entry";

    // Opening with mode 0 forgets it; with mode 1 over nothing closable pushes nothing.
    hud.showPageOfClass<NewsPage>();
    EXPECT_EQ(hud.stackDepth(), 0u);
    page<NewsPage>()->hide();
    // Only StartPage is open now, and it stays open under others, so there is nothing to push.
    hud.showPageOfClass<NewsPage>({}, MainHUD::pushHidden);
    EXPECT_EQ(hud.stackDepth(), 0u);
    // With an empty stack, going back simply closes the page.
    page<NewsPage>()->hide(true);
    EXPECT_TRUE(isOpen<StartPage>());
}

TEST_F(MainHUDTest, AfterClearingABackStackEntryIsRebuiltWithItsParameters) {
    hud.showPageOfClass<MenuPage>({.caption = "menu"});
    hud.onFrame();
    hud.showPageOfClass<NewsPage>({}, MainHUD::pushHidden);
    hud.onFrame();
    // Keeping the old page alive means that the new one cannot get the same address, so comparing
    // the two pointers below is a sound proof that the page was rebuilt.
    const auto oldMenu = page<MenuPage>();

    // Clearing drops the pages but not the stack: the entry for MenuPage and its parameters
    // remain.
    hud.clearPool();
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_FALSE(hud.hasOpenPage());
    // The entry leaves the stack at once, but its page no longer exists, so the opening waits in
    // the queue for the next frame.
    hud.showPreviousInStack();
    EXPECT_EQ(hud.stackDepth(), 0u);
    hud.onFrame();
    ASSERT_TRUE(isOpen<MenuPage>());
    EXPECT_NE(page<MenuPage>(), oldMenu);
    EXPECT_EQ(page<MenuPage>()->getPreviouslyCalledParams().caption, "menu");
}

TEST_F(MainHUDTest, KeysGoToBoxesFirstThenToPagesInCreationOrder) {
    hud.showPageOfClass<StartPage>();
    hud.onFrame();
    hud.showPageOfClass<MenuPage>();
    hud.onFrame();
    page<StartPage>()->takesKeys = true;
    page<MenuPage>()->takesKeys = true;
    // Both pages would take the key, yet a single number is noted: passing on stops at the first
    // page that returns true.
    EXPECT_TRUE(hud.handleKeyboardEvent({.keyCode = KeyCode::letterA}));
    EXPECT_EQ(keysTaken, (std::vector<int>{2})) << "created earlier wins, whatever lies on top";

    page<StartPage>()->takesKeys = false;
    page<MenuPage>()->takesKeys = false;
    EXPECT_FALSE(hud.handleKeyboardEvent({.keyCode = KeyCode::escape})) << "unconsumed keys go on to the world";

    hud.showMessage("TXID_CAP", "text", {});
    page<MenuPage>()->takesKeys = true;
    EXPECT_TRUE(hud.handleKeyboardEvent({.keyCode = KeyCode::escape}));
    EXPECT_FALSE(hud.hasOpenMessage()) << "the box took Escape before the page";
    EXPECT_EQ(keysTaken, (std::vector<int>{2}));
}

TEST_F(MainHUDTest, OpeningsAndClosingsAreReportedOnlyWhenTheyShowOrHide) {
    hud.showPageOfClass<MenuPage>();
    hud.onFrame();
    // Showing a page that is already open counts as an opening too, which makes two. The second
    // hide below finds the page hidden and reports nothing, so there is one closing.
    hud.showPageOfClass<MenuPage>();
    page<MenuPage>()->hide();
    page<MenuPage>()->hide();
    const auto opens = gui.analytics->eventsNamed("interface_page_open");
    EXPECT_EQ(opens.size(), 2u);
    EXPECT_EQ(std::get<std::string>(opens[0]["page_name"]), "[class MenuPage]");
    EXPECT_EQ(gui.analytics->eventsNamed("interface_page_close").size(), 1u);
}

TEST_F(MainHUDTest, TheLatestOpeningIsDrawnOnTopOfPagesAndBoxes) {
    hud.showPageOfClass<MenuPage>();
    hud.onFrame();
    const auto box = hud.showMessage("caption", "text", {"OK"});
    // Children with a higher index are drawn later, so the last index means on top.
    EXPECT_EQ(screen->childIndex(*box), screen->numChildren() - 1);

    hud.showPageOfClass<NewsPage>();
    hud.onFrame();
    EXPECT_EQ(screen->childIndex(*page<NewsPage>()), screen->numChildren() - 1);
    page<NewsPage>()->hide();
    page<MenuPage>()->hide();
    EXPECT_FALSE(hud.hasOpenPage()) << "message boxes are no pages";
    EXPECT_TRUE(hud.hasOpenMessage());
}

// Counts the refreshes, which come once when the page is shown and then from a timer.
struct RefreshingPage : UpdatedInterfacePage {
    static constexpr std::string_view className = "RefreshingPage";
    int updates = 0;
    void updateView() override { ++updates; }
};

TEST_F(MainHUDTest, RefreshingPagesUpdateEveryHalfSecondWhileOpenAndNotPaused) {
    hud.showPageOfClass<RefreshingPage>();
    hud.onFrame();
    const auto refreshing = page<RefreshingPage>();
    EXPECT_EQ(refreshing->updates, 1) << "at once when shown";
    // Two periods of 500 pass, so the count goes from 1 to 3.
    gui.advance(1'000);
    EXPECT_EQ(refreshing->updates, 3);
    hud.stopUpdateTimers();
    gui.advance(1'000);
    EXPECT_EQ(refreshing->updates, 3);
    // The restart and the 500 after it add one update in all, from 3 to 4; the periods missed
    // during the pause are not made up for.
    hud.runUpdateTimers();
    gui.advance(500);
    EXPECT_EQ(refreshing->updates, 4);
    // Hiding ends the refreshing as well, although the page object still exists and the timers
    // were not stopped by hand.
    refreshing->hide();
    gui.advance(1'000);
    EXPECT_EQ(refreshing->updates, 4);
}

} // namespace
} // namespace tally
