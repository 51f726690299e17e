// Steady play must not repeat costly work: frames that change nothing but positions, such as a token carried across
// the board, leave the heap alone, and art once drawn is not decoded again for the moments that show it.
#include "gameplay/numbers/states/NumberState.h"
#include "support/AllocationCounter.h"
#include "support/NumberGame.h"

#include <gtest/gtest.h>

namespace tally::testing {
namespace {

constexpr Milliseconds frame = 17;

TEST(SteadyFramesTest, AStillPageAndATokenDraggedToAndFroAllocateNothing) {
    NumberGame play;
    GameDriver& game = play.game;
    {
        const AllocationCounter counter;
        game.advance(60 * frame);
        EXPECT_EQ(counter.allocations(), 0U) << "a second of the standing start page";
    }

    play.start();
    // Long enough for the background to hold all the symbols that it ever shows at once.
    game.advance(6000);
    const auto token = play.board().letterTokens().back();
    const Rect box = token->bounds(&game.device().display().stage());
    const Point grip{box.x + box.width / 2, box.y + box.height / 2};
    const Point home{token->x(), token->y()};
    const auto above = [&](int step) { return game.pixelsOf({grip.x + 10.0 * step, grip.y - 200}); };
    game.device().press(game.pixelsOf(grip));
    // The first strokes grow the buffers that every later one reuses.
    for (int step = 0; step < 10; ++step) {
        game.device().move(above(step));
        game.advance(frame);
    }
    const AllocationCounter counter;
    for (int step = 10; step > -10; --step) {
        game.device().move(above(step));
        game.advance(frame);
    }
    EXPECT_EQ(counter.allocations(), 0U);
    EXPECT_NE(token->x(), home.x) << "the token must follow the finger, or nothing was measured";
    game.device().release(above(0));
}

TEST(SteadyFramesTest, SolvesAfterTheFirstDecodeNoArtThoughTheHintsAndTheMenuOpenBetween) {
    // A small window keeps the test quick; there too the praise is drawn from a larger copy of the font than the
    // board's letters.
    NumberGame play({.width = 640, .height = 360});
    GameDriver& game = play.game;
    play.start();
    const auto solveAndVisitPages = [&] {
        // A player who thinks for a while: more pictures than an atlas left out of them stays uploaded for.
        game.advance(6000);
        play.tapLetters(toUtf16(play.world().gluedAnswers().back()));
        game.advance(1000);
        ASSERT_TRUE(play.isIn<SolvedState>());
        game.press("TXID_CAP_NEXT");
        for (const char* page : {"idea", "menu"}) {
            game.advance(6000);
            game.press(page);
            game.advance(500);
            ASSERT_TRUE(game.isShown("close")) << page;
            game.press("close");
        }
    };
    solveAndVisitPages();
    const int decodedByFirstVisits = game.device().decodings();
    solveAndVisitPages();
    solveAndVisitPages();
    EXPECT_EQ(game.device().decodings(), decodedByFirstVisits);
}

} // namespace
} // namespace tally::testing
