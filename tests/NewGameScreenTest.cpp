/*
 * Runs the game through GameDriver and checks how NewGameScreen saves, pauses, changes worlds,
 * shows a coloured message and asks for frames. The screen and the HUD are reached through static
 * pointers, so a test creates its driver before touching them. Starting a world takes several
 * steps of game time, so tests advance the game until the world is playing before they look at it
 * or leave the app.
 */
#include "NewGameScreen.h"

#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/worlds/World.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/text/LetterMC.h"
#include "gui/text/MultilangTextField.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tally {
namespace {

using testing::GameDriver;
using testing::TestObject;

// Gives the world up to 50 steps of 100 ms, so 5 seconds of game time. It returns quietly when
// they run out, so a failed start shows in the caller's own checks. The pointer is tested before
// playStatus because there may be no world yet.
void waitUntilPlaying(GameDriver& game) {
    for (int wait = 0;
         wait < 50 && !(NewGameScreen::screen->currentWorld && NewGameScreen::screen->currentWorld->playStatus == 1);
         ++wait) {
        game.advance(100);
    }
}

// Counts saves by their log lines. Saves made while the game started are included, so callers
// compare with an earlier count and not with a fixed number.
int globalSaves(GameDriver& game) {
    const auto lines = game.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("writing save file globalFile");
    }));
}

TEST(NewGameScreen, LeavingTheAppSavesAndPhonesPauseUntilTheyComeBack) {
    for (const std::string group : {"PC", "Mobile"}) {
        SCOPED_TRACE(group);
        GameDriver game{{.platformGroup = group}};
        const bool isPhone = group == "Mobile";
        const int saves = globalSaves(game);

        game.deactivate();
        EXPECT_EQ(globalSaves(game), saves + 1);
        EXPECT_EQ(game.device().display().isRunning(), !isPhone);
        if (isPhone) {
            // Two save periods would be time enough for a periodic save if the paused phone still
            // ran its frames.
            game.advance(2 * NewGameScreen::savePeriod);
            EXPECT_EQ(globalSaves(game), saves + 1) << "a paused phone runs no save tick";
            game.activate();
            EXPECT_TRUE(game.device().display().isRunning());
        }
    }
}

TEST(NewGameScreen, LeavingTheAppWhileAnotherSkinLoadsKeepsTheWorldsSave) {
    GameDriver game{{.platformGroup = "PC"}};
    auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world);
    waitUntilPlaying(game);
    world->createObjectOfClass(TestObject::cls, {100, 700});
    // One object was added and two are found, so a fresh world already holds one. The count of 2
    // thus tells the restored world from one made anew.
    ASSERT_EQ(world->findAllObjectsOfClass(TestObject::cls).size(), 2U);
    // Lets go of the test's own hold on the world that is about to be left. Later checks go
    // through currentWorld.
    world.reset();
    game.deactivate();
    game.activate();

    // The other skin's art loads over later turns; the world being left has already been emptied for it.
    auto& screen = *NewGameScreen::screen;
    screen.startPlayingWorld(screen.worldsController.worldData.back(), 1);
    // This is the critical moment: a save taken from the emptied world would overwrite the two
    // objects stored by the first deactivation. The final count of 2 shows that it did not.
    game.deactivate();
    game.activate();
    waitUntilPlaying(game);

    ASSERT_TRUE(screen.currentWorld);
    EXPECT_EQ(screen.currentWorld->findAllObjectsOfClass(TestObject::cls).size(), 2U);
}

TEST(NewGameScreen, StartingAWorldThatTheCatalogueCannotBuildLeavesTheWorldBeforeItClearedAndUnloaded) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world);
    waitUntilPlaying(game);
    auto& screen = *NewGameScreen::screen;
    auto classless = testing::testWorldEntry();
    // An id of its own keeps this entry apart from the real test world, and the empty cls leaves
    // nothing to build from.
    classless.id = testing::TestWorld::id + 10;
    classless.cls = {};
    screen.worldsController.worldData.push_back(classless);
    // The second entry differs in being absent from worldData, so the loop tries a listed entry
    // without a class and then an entry the catalogue doesn't hold.
    auto unlisted = classless;
    unlisted.id = classless.id + 1;

    for (const auto* entry : {&classless, &unlisted}) {
        SCOPED_TRACE(entry->id);
        screen.startPlayingWorld(*entry, 0);
        game.advance(3000);
        // The pointer still names the old world, but its objects and its state are gone. Code that
        // reads currentWorld after a failed start must allow for that.
        EXPECT_EQ(screen.currentWorld, world);
        EXPECT_TRUE(world->findAllObjectsOfClass(TestObject::cls).empty()) << "the world was not made anew";
        EXPECT_EQ(world->currentState, nullptr);
    }
}

TEST(NewGameScreen, AWorldsColouredMessageShowsItsPiecesInTheirTintsAndTakesItsAnswer) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world);
    bool answered = false;
    world->showColoredMessage({.caption = "TXID_MSG_REWRECEIVED",
                               .answers = {"TXID_MSGANS_OK"},
                               .effects = {[&answered] { answered = true; }},
                               .textPieces = {"red ", "green"},
                               .pieceColors = {0xFF0000, 0x00FF00}});
    game.advance(100);
    const auto& boxes = MainHUD::hud->messageBoxes();
    // The HUD's list can hold hidden boxes, so the visible one is searched for. The iterator is
    // used again after the press, when the box is hidden but still in the list.
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const auto& shown) { return shown->isVisible(); });
    ASSERT_NE(box, boxes.end());
    const auto& text = (*box)->textField();
    EXPECT_EQ(text.getCurrentText(), "red green");
    ASSERT_GE(text.glyphs().size(), 5U);
    EXPECT_EQ(text.glyphs()[0]->color(), 0xFF0000U);
    // "red " fills glyphs 0 to 3, as the space has a glyph of its own, so glyph 4 is the "g" of
    // the second piece.
    EXPECT_EQ(text.glyphs()[4]->color(), 0x00FF00U);
    game.press("TXID_MSGANS_OK");
    EXPECT_TRUE(answered);
    EXPECT_FALSE((*box)->isVisible());
}

TEST(NewGameScreen, AStillStartPageLetsTheDeviceSleepWhileAPlayingWorldAsksForEveryFrame) {
    GameDriver game{{.platformGroup = "PC"}};
    game.advance(500);
    EXPECT_TRUE(game.device().display().isStill());
    game.press("TXID_CAP_START");
    waitUntilPlaying(game);
    // Three checks a second apart show that the demand for frames lasts and isn't just a leftover
    // of the start.
    for (int second = 0; second < 3; ++second) {
        game.advance(1000);
        EXPECT_FALSE(game.device().display().isStill()) << "the world steps on every frame";
    }
}

} // namespace
} // namespace tally
