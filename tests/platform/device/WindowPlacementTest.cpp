/*
 * Checks where a window is placed for a given usable area, frame and last position. Sizes and
 * positions are those of the content, with the frame lying around it.
 */
#include "platform/device/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tally {
namespace {

// The casts cut fractions: a width of 919.6 reads as 919.
std::string describe(const Rect& rect) {
    return std::to_string(static_cast<int>(rect.x)) + "," + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.width)) + "x" + std::to_string(static_cast<int>(rect.height));
}

TEST(WindowPlacement, TheWindowLiesWhollyOnTheUsableAreaAndGoesBackWhereThePlayerHadIt) {
    const FrameEdges frame{.left = 1, .top = 22, .right = 1, .bottom = 4};
    struct Case {
        const char* screen;
        Rect usable;
        std::optional<Rect> last;
        const char* expected;
    };
    const Case cases[] = {
        {"wide screen, room for the first size", {0, 0, 1920, 1080}, std::nullopt, "320,189 1280x720"},
        {"a screen of the first size, whose frame must fit too", {0, 0, 1280, 720}, std::nullopt, "65,58 1150x622"},
        {"small screen", {0, 0, 1024, 600}, std::nullopt, "52,52 919x514"},
        {"portrait screen", {0, 0, 720, 1280}, std::nullopt, "37,289 646x720"},
        {"a panel takes the top of the screen", {0, 30, 1280, 690}, std::nullopt, "65,86 1150x595"},
        {"where the player had it", {0, 0, 1920, 1080}, Rect{100, 50, 800, 600}, "100,50 800x600"},
        {"the player's place, off the screen now", {0, 0, 1024, 600}, Rect{700, 300, 800, 600}, "223,82 800x514"},
        {"the player's window, as large as the screen", {0, 0, 1280, 720}, Rect{1, 22, 1278, 694}, "1,22 1150x622"},
    };
    for (const Case& c : cases) {
        // The content with its frame gets at most nine tenths of the area: 1280 x 0.9 - 2 = 1150
        // and 720 x 0.9 - 26 = 622. Without a last place it is centred, y being (720 - 622 - 26) /
        // 2 + 22 = 58. A last place is kept if it fits, otherwise pushed in: 1024 - 1 - 800 = 223.
        const Rect placed = windowedPlacement(c.usable, frame, c.last, 1280, 720);
        EXPECT_EQ(describe(placed), c.expected) << c.screen;
        EXPECT_GE(placed.x - frame.left, c.usable.x) << c.screen;
        EXPECT_GE(placed.y - frame.top, c.usable.y) << c.screen;
        EXPECT_LE(placed.right() + frame.right, c.usable.right()) << c.screen;
        EXPECT_LE(placed.bottom() + frame.bottom, c.usable.bottom()) << c.screen;
    }
}

} // namespace
} // namespace tally
