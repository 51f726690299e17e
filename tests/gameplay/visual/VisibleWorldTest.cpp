/*
 * Checks how the view of the world limits its scale and position and converts between screen and
 * world. Each test first gives the view a zone and margins through useZone, because the limits are
 * worked out from these, and then asks for a position and compares it with the one the view
 * settled on. Wrapping and centring use a zone so large that its edges never interfere.
 */
#include "gameplay/visual/VisibleWorld.h"

#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

struct VisibleWorldTest : ::testing::Test {
    WorldTestEnvironment game{960, 1600};
    std::shared_ptr<World> world = game.makeWorld();
    VisibleWorld& view = *world->visualization;

    void useZone(Edges zone, Edges margins) {
        view.setMaxVievedZoneFromRect(zone);
        view.initFields4Interface(margins);
    }
};

TEST_F(VisibleWorldTest, TheGameAreaAsZoneKeepsTheScreenCovered) {
    useZone({0, 0, 960, 1600}, {});
    EXPECT_DOUBLE_EQ(view.getMinScale(), 1);
    struct Case {
        double scale, askedX, askedY, x, y;
    };
    // At scale 1 the zone just fills the screen, so only 0, 0 is possible. At scale 2 it is 1920 x
    // 3200, which lets x run from -960 to 0 and y from -1600 to 0.
    for (const auto& c : {Case{1, 50, 0, 0, 0}, Case{1, -50, -30, 0, 0}, Case{2, -1000, 10, -960, 0},
                          Case{2, -500, -1700, -500, -1600}}) {
        view.setNewCoordsAndScale(c.askedX, c.askedY, c.scale);
        EXPECT_DOUBLE_EQ(view.x(), c.x) << c.askedX;
        EXPECT_DOUBLE_EQ(view.y(), c.y) << c.askedY;
    }
}

TEST_F(VisibleWorldTest, MarginsCountUnscaledInTheMinimumScale) {
    useZone({0, 0, 1000, 1000}, {.left = 100, .top = 100, .right = 200, .bottom = 200});
    // The height decides: 1600 / (1000 + 100 + 200) is about 1.23, against 960 / 1300 across.
    EXPECT_NEAR(view.getMinScale(), 1600.0 / 1300, 1e-12);
    view.minScaleVal = 5;
    EXPECT_DOUBLE_EQ(view.getMinScale(), 5);
}

TEST_F(VisibleWorldTest, ANarrowZoneEndsAgainstTheMarginThatItsTestsFound) {
    game.resize(960, 960);
    useZone({0, -10000, 400, 10000}, {.left = 100, .top = 0, .right = 200, .bottom = 0});
    struct Case {
        double asked, x;
    };
    // Both gaps found: the right margin wins; only the left gap: the left margin.
    for (const auto& [asked, x] : {Case{300, 360}, Case{500, 100}, Case{0, 360}, Case{360, 100}, Case{100, 360}}) {
        // The free span runs from 100 to 760 and the zone is 400 wide. Asked for 300, it leaves
        // gaps on both sides and ends at 760 - 400 = 360; asked for 360, it already meets the
        // right margin, so only the left gap counts and it goes to 100.
        view.setNewCoords(asked, 0);
        EXPECT_DOUBLE_EQ(view.x(), x) << asked;
    }
}

TEST_F(VisibleWorldTest, WrapTakesOneStepOnly) {
    useZone({-1e6, -1e6, 1e6, 1e6}, {});
    view.wrapX = 100;
    struct Case {
        double asked, x;
    };
    // Asked for 250, the view moves by one step of 100 to 150 and is not brought below 100.
    for (const auto& [asked, x] : {Case{30, -70}, Case{-130, -30}, Case{250, 150}}) {
        view.setNewCoords(asked, 0);
        EXPECT_DOUBLE_EQ(view.x(), x) << asked;
    }
}

TEST_F(VisibleWorldTest, CentresWholeWorldUnitsAndMapsBothWays) {
    useZone({-1e6, -1e6, 1e6, 1e6}, {});
    view.setNewCoordsAndScale(0, 0, 2);
    view.showWorldPointAtScreenCenter(10.9, -3.9);
    const Point centre = view.getWorldPointAtScreenCenter();
    // The fraction is cut towards zero: -3.9 becomes -3, where rounding down would give -4.
    EXPECT_DOUBLE_EQ(centre.x, 10);
    EXPECT_DOUBLE_EQ(centre.y, -3);
    EXPECT_DOUBLE_EQ(view.wrlX2Screen(view.scrX2World(123)), 123);
    EXPECT_DOUBLE_EQ(view.screenRectInWorld.width, 480);
    // Half of the 480 visible units is 240, and the rectangle with fields begins another 50 world
    // units further left.
    EXPECT_DOUBLE_EQ(view.screenRectWithFieldsInWorld.x, centre.x - 240 - 50);
}

} // namespace
} // namespace tally
