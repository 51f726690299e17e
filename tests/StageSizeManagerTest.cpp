/*
 * Feeds StageSizeManager made-up screen facts and checks the layout it derives from them: size in
 * game units, margins, portrait flag and diagonal. A manager is built for a device family and a
 * platform, and setupScales then fills its public fields, which the tests read directly. Some
 * tests call setupScales repeatedly on one manager, because values from an earlier call can matter
 * to the next.
 */
#include "StageSizeManager.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

// The full screen is set to 1 by 1, so a layout taken from it instead of the stage would miss the
// expected numbers by far.
StageFacts window(double width, double height) {
    return {.stageWidth = width, .stageHeight = height, .fullScreenWidth = 1, .fullScreenHeight = 1};
}

struct Screen {
    const char* name;
    double width;
    double height;
    int gameWidth;
    int gameHeight;
    double fitterWidth;
    double sideField;
    double pixelsPerUnit;
};

// The longer side is scaled by the same factor and cut to a whole number: 1920 * 960 / 1080 =
// 1706.67 gives 1706. In landscape the fitter keeps 960 of those units, which leaves (1706 - 960)
// / 2 = 373 on either side.
TEST(StageSizeManager, ShorterSideIsAlways960Units) {
    const Screen screens[] = {
        {"portrait phone", 1080, 1920, 960, 1706, 960, 0, 1920.0 / 1706},
        {"landscape monitor", 1920, 1080, 1706, 960, 960, 373, 1080.0 / 960},
        {"square", 800, 800, 960, 960, 960, 0, 800.0 / 960},
        {"no pixels", 0, 0, 0, 960, 0, 0, 0},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        StageSizeManager geometry{"PC", "Google"};
        geometry.setupScales(window(screen.width, screen.height));
        EXPECT_EQ(geometry.gameWidth, screen.gameWidth);
        EXPECT_EQ(geometry.gameHeight, screen.gameHeight);
        EXPECT_DOUBLE_EQ(geometry.fitterWidth, screen.fitterWidth);
        EXPECT_DOUBLE_EQ(geometry.sideField, screen.sideField);
        EXPECT_DOUBLE_EQ(geometry.screenPixelsInGameRatio, screen.pixelsPerUnit);
        // A square counts as portrait, but a stage without pixels does not.
        EXPECT_EQ(geometry.isPortrait, screen.width <= screen.height && screen.width > 0);
    }
}

TEST(StageSizeManager, ZeroWidthGivesNoHeightAndARealSizeRecovers) {
    StageSizeManager geometry{"PC", "Google"};
    geometry.setupScales(window(0, 500));
    EXPECT_EQ(geometry.gameWidth, 960);
    EXPECT_EQ(geometry.gameHeight, 0);

    // The old sizes must be those of the call before, even though its height was 0.
    geometry.setupScales(window(1920, 1080));
    EXPECT_EQ(geometry.oldGameWidth, 960);
    EXPECT_EQ(geometry.oldGameHeight, 0);
    EXPECT_EQ(geometry.gameWidth, 1706);
    EXPECT_EQ(geometry.gameHeight, 960);
}

// 2532 * 960 / 1170 is cut to 2077, and the margins are fractions of that height: 2077 * 0.046 =
// 95.542.
TEST(StageSizeManager, NotchMarginsOnlyOnTallAppleScreens) {
    StageSizeManager apple{"Mobile", "Apple"};
    apple.setupScales({.fullScreenWidth = 1170, .fullScreenHeight = 2532});
    EXPECT_EQ(apple.gameHeight, 2077);
    EXPECT_TRUE(apple.isMonobrow);
    EXPECT_NEAR(apple.topMenuDelta, 95.542, 1e-9);
    EXPECT_NEAR(apple.cornersRadius, 64.5947, 1e-9);
    EXPECT_NEAR(apple.bottomLineDelta, 28.6626, 1e-9);

    // A ratio of 2.16 is just too low, while 2532 / 1170 = 2.164 passes. The margins from the
    // first call must go back to 0.
    apple.setupScales({.fullScreenWidth = 1000, .fullScreenHeight = 2160});
    EXPECT_FALSE(apple.isMonobrow);
    EXPECT_EQ(apple.topMenuDelta, 0);

    StageSizeManager google{"Mobile", "Google"};
    google.setupScales({.fullScreenWidth = 1170, .fullScreenHeight = 2532});
    EXPECT_FALSE(google.isMonobrow);
    EXPECT_EQ(google.topMenuDelta + google.cornersRadius + google.bottomLineDelta, 0);
}

TEST(StageSizeManager, ScreenSizeSourceDependsOnTheDeviceFamily) {
    const StageFacts facts{.stageWidth = 600,
                           .stageHeight = 400,
                           .isFullScreen = true,
                           .fullScreenWidth = 1080,
                           .fullScreenHeight = 2400,
                           .visibleX = 0,
                           .visibleY = 0,
                           .visibleWidth = 1080,
                           .visibleHeight = 2200};

    StageSizeManager phone{"Mobile", "Google"};
    phone.setupScales(facts);
    EXPECT_EQ(phone.screenH, 2400) << "bounds at the origin: the full screen, under the system bars too";

    // Visible bounds that start below the top make a phone use the visible height.
    StageFacts inset = facts;
    inset.visibleY = 80;
    phone.setupScales(inset);
    EXPECT_EQ(phone.screenH, 2200);

    StageSizeManager desktop{"PC", "Itch"};
    desktop.setupScales(facts);
    EXPECT_EQ(desktop.screenW, 1080);
    StageFacts windowed = facts;
    windowed.isFullScreen = false;
    desktop.setupScales(windowed);
    EXPECT_EQ(desktop.screenW, 600);
}

TEST(StageSizeManager, DiagonalComesFromTheDpiWhenTheDeviceKnowsIt) {
    StageSizeManager geometry{"PC", "Google"};
    geometry.setupScales(window(300, 400));
    EXPECT_EQ(geometry.deviceDiag, 5);
    geometry.setupScales({.stageWidth = 600, .stageHeight = 800, .dpi = 100});
    EXPECT_DOUBLE_EQ(geometry.deviceDiag, 10);
    // With no dpi this time, the diagonal found earlier stays at 10 and does not return to 5.
    geometry.setupScales(window(300, 400));
    EXPECT_DOUBLE_EQ(geometry.deviceDiag, 10);
}

} // namespace
} // namespace tally
