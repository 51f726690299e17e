/*
 * Opens pages over a running number world, presses a button on each, and frees the page while the
 * button's release still waits in the controller's queue. The frames that follow must drain that
 * queue without opening a page, a message box or the browser, and without changing progress. All
 * cases share one game, so each relies on the one before having left no page open.
 */
#include "NewGameScreen.h"
#include "gui/FancyGuiController.h"
#include "gui/MainHUD.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/numbers/HintsScreen.h"
#include "gui/pages/numbers/SequenceSelectorPage.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace tally {
namespace {

using testing::GameDriver;

/// A page opened over the number world, and a button on it whose call reaches into the page.
struct QueuedOnPage {
    const char* name;
    PageClass page;
    const char* button;
};

TEST(FreedPages, AReleaseStillQueuedWhenItsPageIsFreedDoesNothing) {
    GameDriver game{{.platformGroup = "PC"}};
    testing::startPlaying(game);
    const auto world = NewGameScreen::screen->currentWorld;
    ASSERT_NE(world, nullptr);
    const auto before = testing::currentProgress();

    const QueuedOnPage cases[] = {
        {"a letter hint", PageClass::of<HintsScreen>(), "idea"},
        {"closing the hints", PageClass::of<HintsScreen>(), "close"},
        {"the sequence languages", PageClass::of<SequenceSelectorPage>(), "langselect"},
        {"a sequence's description", PageClass::of<SequenceSelectorPage>(), "info"},
        {"a gift-code key", PageClass::of<CodeEnterPage>(), "Q"},
        {"the privacy policy", PageClass::of<GDPRPage>(), "TXID_CAP_POLICY"},
    };
    for (const auto& queued : cases) {
        SCOPED_TRACE(queued.name);
        MainHUD::hud->showPageOfClass(queued.page, {.world = world});
        game.advance(200);
        // Held weakly so that the test itself does not keep the page alive; a shared pointer here
        // would stop it from ever expiring.
        const std::weak_ptr<InterfacePage> page = MainHUD::hud->getPageOfClass(queued.page);
        ASSERT_FALSE(page.expired());

        // The press runs in the next frame; the release is queued behind it when the pages are dropped.
        const Point at = game.pixelsOfButton(queued.button);
        game.device().press(at);
        game.advance(100);
        game.device().release(at);
        // Exactly one waiting call proves that the release has not run yet. No frame may pass
        // between here and clearPool(), or the call would run while its page still exists.
        ASSERT_EQ(FancyGuiController::controller->queuedCalls(), 1U);
        MainHUD::hud->clearPool();
        ASSERT_TRUE(page.expired()) << "nothing else keeps the page";
        game.advance(200);

        EXPECT_EQ(FancyGuiController::controller->queuedCalls(), 0U);
        EXPECT_FALSE(MainHUD::hud->hasOpenPage());
        EXPECT_TRUE(MainHUD::hud->messageBoxes().empty());
        EXPECT_TRUE(game.device().scriptedBrowser.opened.empty());
        // Compared with the progress read before the first case, so a change made by an earlier
        // page would show too.
        EXPECT_EQ(testing::currentProgress(), before);
    }
}

} // namespace
} // namespace tally
