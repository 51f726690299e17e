/*
 * Checks the background of fading symbols: how many are shown at a time, how finished ones come
 * back, and how one symbol fades. The first test steps the whole background and counts the symbols
 * that are not in the pool. The second steps a single symbol by shares of its own length, because
 * that length differs from symbol to symbol.
 */
#include "gameplay/visual/numbers/BgdOfMathSymbols.h"

#include "gameplay/visual/numbers/FadingMathSymbol.h"
#include "gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tally {
namespace {

constexpr double frame = 1.0 / 60;

struct BackgroundTest : ::testing::Test {
    testing::GuiFixture gui{960, 960};

    BackgroundTest() { gui.addNumberedFrames("TXS_MATHBGDSYMBOLS", 16); }

    static int shownIn(const BgdOfMathSymbols& background) {
        const auto& list = background.listOfSymbols();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& s) { return !s->isInPool; }));
    }
};

TEST_F(BackgroundTest, GrowsByOneSymbolAFrameUpToItsDensityAndReusesFinishedOnes) {
    // 960 x 960 x 0.000025 = 23.04, so a 24th symbol comes while 23 are shown and none while 24 are.
    BgdOfMathSymbols background(960, 960);
    for (int i = 1; i <= 30; ++i) {
        background.step(frame);
        EXPECT_EQ(shownIn(background), std::min(i, 24));
    }
    const double firstLength = background.listOfSymbols().front()->fadeLength();
    EXPECT_GE(firstLength, 4);
    EXPECT_LT(firstLength, 6);
    // Twenty seconds at 60 frames a second are more than three times the longest fade of under 6
    // seconds, so the pool is used repeatedly.
    for (int i = 0; i < 60 * 20; ++i) {
        background.step(frame);
        EXPECT_LE(shownIn(background), 24);
    }
    // Every symbol finished and was shown again at least once by now, and none was made beyond the 24.
    EXPECT_EQ(background.listOfSymbols().size(), 24U);
    EXPECT_EQ(background.numChildren(), 24);
    // A reused symbol keeps the length it was made with; a new draw on each showing would change
    // this value.
    EXPECT_DOUBLE_EQ(background.listOfSymbols().front()->fadeLength(), firstLength);
}

TEST_F(BackgroundTest, ASymbolFadesToAThirdOfOpacityAndOutLeavingItsPlaceAlone) {
    const auto symbol = FadingMathSymbol::create();
    symbol->showAtPoint(100, 200);
    const double scale = symbol->scaleX();
    const double turn = symbol->rotation();
    EXPECT_GE(scale, 0.4);
    EXPECT_LT(scale, 0.6);
    EXPECT_FALSE(symbol->isInPool);
    const double length = symbol->fadeLength();
    // The steps reach 0.3, 0.6, 0.8 and 1.0 of the length. Opacity rises to 0.3 at the 0.6 mark
    // and falls to zero over the rest, so the first and third stops are each halfway, at 0.15.
    symbol->step(length * 0.3);
    EXPECT_NEAR(symbol->alpha(), 0.15, 1e-9);
    symbol->step(length * 0.3);
    EXPECT_NEAR(symbol->alpha(), 0.3, 1e-9);
    symbol->step(length * 0.2);
    EXPECT_NEAR(symbol->alpha(), 0.15, 1e-9);
    EXPECT_EQ((Point{symbol->x(), symbol->y()}), (Point{100, 200}));
    EXPECT_DOUBLE_EQ(symbol->scaleX(), scale);
    EXPECT_DOUBLE_EQ(symbol->rotation(), turn);
    symbol->step(length * 0.2);
    EXPECT_TRUE(symbol->isInPool);
    EXPECT_DOUBLE_EQ(symbol->alpha(), 0);
    EXPECT_FALSE(symbol->isTouchable());
}

} // namespace
} // namespace tally
