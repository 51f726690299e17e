#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/TestArt.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tally {
namespace {

using testing::cut;
using testing::paint;

constexpr std::uint32_t red = 0xFF0000FF, green = 0x00FF00FF, blue = 0x0000FFFF, white = 0xFFFFFFFF;

/// An 8 x 4 atlas at one pixel a unit: a white square on the left, and on the right a square of four
/// colours (red, green / blue, clear) that shows which way it was turned.
std::shared_ptr<const Atlas> makeAtlas() {
    Bitmap pixels(8, 4);
    paint(pixels, 0, 0, 4, 4, white);
    paint(pixels, 4, 0, 2, 2, red);
    paint(pixels, 6, 0, 2, 2, green);
    paint(pixels, 4, 2, 2, 2, blue);
    return std::make_shared<const Atlas>("art", std::move(pixels), 1.0);
}

/// Channels compared with a little slack: the software renderer rounds blends its own way.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected) {
    for (int shift = 8; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > 3) {
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

class DrawingTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::offscreen(100, 100);
    DisplayList display{*backend, loop};
    std::shared_ptr<const Atlas> atlas = makeAtlas();
    std::shared_ptr<const Texture> square = cut(atlas, {0, 0, 4, 4});
    std::shared_ptr<const Texture> quarters = cut(atlas, {4, 0, 4, 4});

    std::shared_ptr<Image> add(const std::shared_ptr<const Texture>& texture, double x, double y, double scale) {
        auto image = std::make_shared<Image>(texture);
        image->setPosition(x, y);
        image->setScale(scale);
        display.stage().addChild(image);
        return image;
    }
    std::uint32_t at(const Bitmap& picture, int x, int y) const { return picture.pixel(x, y); }
};

TEST_F(DrawingTest, PlacesScalesAndTurnsImagesAboutTheirPivot) {
    display.stage().setColor(0x000000);
    add(square, 10, 20, 5); // covers 10..30 x 20..40
    auto turned = add(quarters, 70, 50, 10);
    turned->setPivot(2, 2); // the middle, so it covers 50..90 x 30..70 whichever way it is turned
    turned->setRotation(std::numbers::pi / 2);

    const Bitmap picture = display.drawToBitmap();
    EXPECT_TRUE(near(at(picture, 11, 21), white));
    EXPECT_TRUE(near(at(picture, 29, 39), white));
    EXPECT_TRUE(near(at(picture, 31, 39), 0x000000FF));
    EXPECT_TRUE(near(at(picture, 9, 21), 0x000000FF));
    // A quarter turn clockwise: red goes from the top left to the top right, blue from the bottom left
    // to the top left.
    EXPECT_TRUE(near(at(picture, 80, 40), red));
    EXPECT_TRUE(near(at(picture, 60, 40), blue));
    EXPECT_TRUE(near(at(picture, 80, 60), green));
    EXPECT_TRUE(near(at(picture, 60, 60), 0x000000FF));
}

TEST_F(DrawingTest, ScalesTheStageOntoTheViewportAndMapsTouchesBack) {
    display.stage().setStageSize(50, 50);
    display.setViewport({0, 0, 100, 100});
    add(square, 10, 10, 2); // 10..18 units, 20..36 pixels

    const Bitmap picture = display.drawToBitmap();
    EXPECT_TRUE(near(at(picture, 21, 21), white));
    EXPECT_TRUE(near(at(picture, 35, 35), white));
    EXPECT_FALSE(near(at(picture, 37, 37), white));
    EXPECT_EQ(display.pixelsToStage({36, 20}), (Point{18, 10}));
    EXPECT_EQ(display.stageToPixels({18, 10}), (Point{36, 20}));
}

TEST_F(DrawingTest, TintAndAlphaMultiplyDownTheTree) {
    display.stage().setColor(0x000000);
    auto parent = std::make_shared<DisplayContainer>();
    parent->setAlpha(0.5);
    display.stage().addChild(parent);
    auto tinted = std::make_shared<Image>(square);
    tinted->setScale(10);
    tinted->setColor(0xFF8000);
    parent->addChild(tinted);
    auto faint = add(square, 50, 50, 10);
    faint->setAlpha(0.25);

    const Bitmap picture = display.drawToBitmap();
    EXPECT_TRUE(near(at(picture, 20, 20), 0x804000FF));
    EXPECT_TRUE(near(at(picture, 70, 70), 0x404040FF));
}

TEST_F(DrawingTest, NineSliceKeepsItsBordersWhileTheMiddleStretches) {
    // A 6 x 6 frame: a red border one pixel wide round a white middle.
    Bitmap pixels(6, 6);
    paint(pixels, 0, 0, 6, 6, red);
    paint(pixels, 1, 1, 4, 4, white);
    auto framed = std::make_shared<Texture>(Texture{
        "panel", std::make_shared<const Atlas>("panel", pixels, 0.5), {0, 0, 6, 6}, {}, Texture::Insets{2, 2, 2, 2}});
    // At half a pixel a unit the frame is 12 units wide with 2-unit borders; stretched to 80 x 40 units on
    // a stage drawn at 1 pixel a unit, the borders stay 2 pixels wide.
    auto panel = add(framed, 10, 10, 1);
    panel->setWidth(80);
    panel->setHeight(40);

    const Bitmap picture = display.drawToBitmap();
    EXPECT_TRUE(near(at(picture, 10, 30), red));
    EXPECT_TRUE(near(at(picture, 11, 30), red));
    EXPECT_TRUE(near(at(picture, 13, 30), white));
    EXPECT_TRUE(near(at(picture, 87, 30), white));
    EXPECT_TRUE(near(at(picture, 88, 30), red));
    EXPECT_TRUE(near(at(picture, 50, 11), red));
    EXPECT_TRUE(near(at(picture, 50, 13), white));
    EXPECT_TRUE(near(at(picture, 50, 49), red));

    panel->setScale9Grid(std::nullopt);
    const Bitmap stretched = display.drawToBitmap();
    EXPECT_TRUE(near(at(stretched, 13, 30), red)) << "without the grid the border stretches too";
}

TEST_F(DrawingTest, NineSliceCellsMeetWithoutSeamsAtAnyScale) {
    display.stage().setColor(0x000000);
    Bitmap pixels(6, 6);
    testing::paint(pixels, 0, 0, 6, 6, white);
    auto framed = std::make_shared<Texture>(Texture{
        "panel", std::make_shared<const Atlas>("panel", pixels, 1.0), {0, 0, 6, 6}, {}, Texture::Insets{2, 2, 2, 2}});
    auto panel = add(framed, 3.37, 5.61, 1);
    for (const double width : {37.3, 61.77, 90.01}) {
        panel->setWidth(width);
        panel->setHeight(width * 0.7);
        const Bitmap picture = display.drawToBitmap();
        for (int y = 7; y < 5 + static_cast<int>(width * 0.7) - 1; ++y) {
            for (int x = 5; x < 3 + static_cast<int>(width) - 1; ++x) {
                ASSERT_TRUE(near(at(picture, x, y), white)) << "at " << x << ", " << y << " for width " << width;
            }
        }
    }
}

TEST_F(DrawingTest, LaterChildrenDrawOverEarlierOnesUntilReordered) {
    auto below = add(square, 20, 20, 10);
    auto above = add(quarters, 30, 30, 10);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 35, 35), red));

    display.stage().setChildIndex(*above, 0);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 35, 35), white));

    below->setVisible(false);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 35, 35), red));
}

TEST_F(DrawingTest, ArtOfAnotherAtlasKeepsItsPlaceWhereItOverlaps) {
    Bitmap bluePixels(4, 4);
    paint(bluePixels, 0, 0, 4, 4, blue);
    const auto other = std::make_shared<const Atlas>("other", std::move(bluePixels), 1.0);
    add(square, 0, 0, 10);
    add(cut(other, {0, 0, 4, 4}), 50, 50, 10);
    add(square, 60, 60, 10); // over the blue square's lower right, and of the first atlas again
    add(square, 0, 60, 5);   // clear of the blue, free to join the first call

    const Bitmap picture = display.drawToBitmap();
    EXPECT_TRUE(near(at(picture, 55, 55), blue));
    EXPECT_TRUE(near(at(picture, 85, 85), white)) << "the later white square stays above the blue";
    EXPECT_TRUE(near(at(picture, 10, 70), white));
    EXPECT_EQ(display.drawCalls(), 3);
}

TEST_F(DrawingTest, MissingArtAndAnEmptyStageDrawOnlyTheBackground) {
    display.stage().setColor(0x444444);
    display.stage().addChild(std::make_shared<Image>());
    EXPECT_TRUE(near(at(display.drawToBitmap(), 50, 50), 0x444444FF));

    add(square, 0, 0, 100);
    display.stage().setStageSize(0, 0);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 50, 50), 0x444444FF));
}

TEST_F(DrawingTest, AnUploadedAtlasLetsGoOfItsPixelsAndMakesThemAgainForTheNextUpload) {
    int decodings = 0;
    Bitmap file = makeAtlas()->pixelsAtLevel(0);
    std::optional<Bitmap> nextDecoding = file;
    const auto decoded = std::make_shared<const Atlas>("art", file, 1.0, [&] {
        ++decodings;
        return nextDecoding;
    });
    display.stage().setColor(0x000000);
    add(cut(decoded, {0, 0, 4, 4}), 10, 10, 5);
    add(cut(decoded, {4, 0, 4, 4}), 60, 60, 0.5); // small enough for a smaller copy: two uploads a frame
    const Bitmap first = display.drawToBitmap();
    EXPECT_TRUE(near(at(first, 20, 20), white));
    EXPECT_EQ(decodings, 0) << "the pixels it was made with serve the first upload";

    // A reset loses the uploads: the next frame decodes once for both sizes, and draws the same picture.
    backend->forgetUploads();
    EXPECT_EQ(display.drawToBitmap(), first);
    EXPECT_EQ(decodings, 1);
    EXPECT_EQ(display.drawToBitmap(), first);
    EXPECT_EQ(decodings, 1) << "what the device holds is drawn without decoding";

    // A file that no longer decodes, or decodes to another size, draws nothing rather than the wrong art.
    for (const std::optional<Bitmap>& broken : {std::optional<Bitmap>(), std::optional<Bitmap>(Bitmap(16, 4))}) {
        nextDecoding = broken;
        backend->forgetUploads();
        const Bitmap picture = display.drawToBitmap();
        EXPECT_TRUE(near(at(picture, 20, 20), 0x000000FF));
        EXPECT_TRUE(decoded->pixelsAtLevel(1).isEmpty());
    }
    nextDecoding = file;
    backend->forgetUploads();
    EXPECT_EQ(display.drawToBitmap(), first) << "a decoding that works again brings the art back";

    // Art made in memory has nothing to make it again from, and keeps its pixels.
    add(square, 80, 10, 1);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 81, 11), white));
    EXPECT_EQ(atlas->pixelsAtLevel(0), makeAtlas()->pixelsAtLevel(0));
}

TEST_F(DrawingTest, AnAtlasMadeOnDemandDecodesOnlyThePictureThatTheDrawnSizesNeed) {
    const Bitmap file = makeAtlas()->pixelsAtLevel(0);
    int fullDecodings = 0;
    int halfDecodings = 0;
    std::optional<Bitmap> halfFile = file.halfSize();
    const auto onDemand = [&] {
        return std::make_shared<const Atlas>(
            "art", file.width(), file.height(), 1.0,
            [&] {
                ++fullDecodings;
                return std::optional(file);
            },
            [&] {
                ++halfDecodings;
                return halfFile;
            });
    };
    display.stage().setColor(0x000000);
    const auto drawSmall = [&](const std::shared_ptr<const Atlas>& art) {
        display.stage().removeChildren();
        add(cut(art, {4, 0, 4, 4}), 10, 10, 0.5);  // two texels a pixel: the half-size copy
        add(cut(art, {0, 0, 4, 4}), 40, 40, 0.25); // four: a quarter, made from the half
        return display.drawToBitmap();
    };
    const Bitmap expected = drawSmall(atlas);

    const auto small = onDemand();
    EXPECT_EQ(fullDecodings + halfDecodings, 0) << "nothing is decoded before it is drawn";
    EXPECT_EQ(drawSmall(small), expected);
    EXPECT_EQ(fullDecodings, 0) << "small art never needs the full picture";
    EXPECT_EQ(halfDecodings, 1);

    // A copy of another size than half was not made from this picture: the full one serves instead.
    halfFile = Bitmap(3, 3);
    EXPECT_EQ(drawSmall(onDemand()), expected);
    EXPECT_EQ(fullDecodings, 1);

    display.stage().removeChildren();
    add(cut(onDemand(), {0, 0, 4, 4}), 10, 10, 5);
    EXPECT_TRUE(near(at(display.drawToBitmap(), 20, 20), white));
    EXPECT_EQ(fullDecodings, 2) << "art drawn large decodes the full picture";
}

TEST_F(DrawingTest, AnAtlasLeftUndrawnForLongGivesItsUploadBackUnlessItStaysButASizeLeftOutBesideAnotherStays) {
    int decodings = 0;
    const auto decoded = std::make_shared<const Atlas>("art", 8, 4, 1.0, [&] {
        ++decodings;
        return std::optional(makeAtlas()->pixelsAtLevel(0));
    });
    const auto large = add(cut(decoded, {0, 0, 4, 4}), 10, 10, 5);
    const auto small = add(cut(decoded, {4, 0, 4, 4}), 60, 10, 0.5);
    const auto moving = add(square, 0, 60, 1);
    const auto presentWithout = [&](const std::vector<Image*>& hidden, int pictures) {
        for (Image* image : hidden) {
            image->setVisible(false);
        }
        for (int picture = 1; picture <= pictures; ++picture) {
            moving->setPosition(picture % 50, 60);
            ASSERT_TRUE(display.frame(0));
        }
        for (Image* image : hidden) {
            image->setVisible(true);
        }
        display.frame(0);
    };
    display.frame(0);
    ASSERT_EQ(decodings, 1);
    // Such as the praise of a solve, drawn from the full picture while the rest of the text is drawn smaller.
    presentWithout({large.get()}, 400);
    EXPECT_EQ(decodings, 1) << "a size left out while the atlas is drawn at another stays uploaded";
    presentWithout({large.get(), small.get()}, 200);
    EXPECT_EQ(decodings, 1) << "art left out of a few seconds of pictures stays uploaded";
    presentWithout({large.get(), small.get()}, 400);
    EXPECT_EQ(decodings, 2) << "once for both sizes";
    EXPECT_TRUE(near(at(display.drawToBitmap(), 20, 20), white));

    decoded->keepUploaded();
    presentWithout({large.get(), small.get()}, 400);
    EXPECT_EQ(decodings, 2) << "art that every page draws from stays";
}

TEST_F(DrawingTest, AFrameThatShowsNothingNewLeavesTheDisplayStillUnlessAListenerAsksForMore) {
    const auto image = add(square, 10, 10, 1);
    EXPECT_TRUE(display.frame(0));
    EXPECT_FALSE(display.isStill()) << "a new picture may be followed by more";
    EXPECT_FALSE(display.frame(0));
    EXPECT_TRUE(display.isStill());

    bool asks = true;
    const auto listener = display.onFrame([&](double) {
        if (asks) {
            display.requestFrame();
        }
    });
    EXPECT_FALSE(display.frame(0));
    EXPECT_FALSE(display.isStill());
    asks = false;
    EXPECT_FALSE(display.frame(0));
    EXPECT_TRUE(display.isStill()) << "a request holds for one frame";
    image->setPosition(20, 20);
    EXPECT_TRUE(display.frame(0));
    EXPECT_FALSE(display.isStill());
}

} // namespace
} // namespace tally
