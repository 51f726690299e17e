/*
 * Checks the preloader's gauge and its hidden tap sequence without a running game: a stage
 * geometry is made by hand, and touches are dispatched straight to the preloader.
 */
#include "AppPreloader.h"

#include "StageSizeManager.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

StageSizeManager geometryOf(double width, double height) {
    StageSizeManager geometry("PC", "Itch");
    geometry.setupScales({.stageWidth = width, .stageHeight = height, .visibleWidth = width, .visibleHeight = height});
    return geometry;
}

TEST(AppPreloader, GaugeGrowsWithTheRootOfTheShareLoaded) {
    const auto geometry = geometryOf(1280, 960);
    const auto preloader = AppPreloader::create(geometry, {});
    EXPECT_EQ(preloader->gaugeWidth(), 0);
    // The shares fit 0.09 + 0.81 × √share of the game width: for 0.25 that is 0.09 + 0.405 =
    // 0.495.
    for (const auto& [share, fractionOfWidth] : {std::pair{0.0, 0.09}, {1.0, 0.9}, {0.25, 0.495}}) {
        preloader->showPercentage(share);
        EXPECT_NEAR(preloader->gaugeWidth(), fractionOfWidth * geometry.gameWidth, 1e-9) << share;
    }
}

TEST(AppPreloader, SecretTapsOpenTheConsoleAndStartAgain) {
    const auto geometry = geometryOf(960, 960);
    int opened = 0;
    const auto preloader = AppPreloader::create(geometry, [&opened] { ++opened; });
    preloader->registerTouchListener();
    const auto tap = [&](double x, double y, TouchPhase phase = TouchPhase::began) {
        preloader->dispatchTouch({.touches = {Touch{.phase = phase, .position = {x, y}}}});
    };
    // The two values lie on either side of the middle of the 960 stage, so their pairs name its
    // four corners.
    const double low = 100;
    const double high = 800;
    tap(low, low);
    tap(high, low, TouchPhase::moved); // only the start of a touch counts
    tap(high, low);
    tap(low, high); // out of turn: not counted, the sequence goes on
    EXPECT_EQ(preloader->secretTapsCounted(), 2);
    tap(high, high);
    tap(low, high);
    tap(low, low);
    tap(high, high);
    EXPECT_EQ(opened, 1);
    // The completed sequence resets the count, so the console can be opened again.
    EXPECT_EQ(preloader->secretTapsCounted(), 0);

    preloader->unregisterTouchListener();
    tap(low, low);
    EXPECT_EQ(preloader->secretTapsCounted(), 0);
}

} // namespace
} // namespace tally
