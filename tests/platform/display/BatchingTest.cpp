/*
 * Feeds display lists to a backend that records draw calls, and checks how images are batched,
 * when a frame is drawn at all and which size of an atlas is sampled. Each frame() tells the frame
 * listeners first, then draws if something changed or the backend asks for it, and returns whether
 * it drew. Because clear() empties the record, calls describes the latest drawn frame, while
 * presents counts over the whole test.
 */
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/loop/EventLoop.h"
#include "support/TestArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tally {
namespace {

/// Remembers the draw calls instead of drawing them.
class RecordingBackend final : public RenderBackend {
public:
    struct Call {
        std::uint64_t atlasId;
        int level;
        int vertices;
    };
    std::vector<Call> calls;
    int presents = 0;
    // Set by a test to ask for a redraw; present() takes it back, so one request gives one frame.
    bool redraw = false;

    int outputWidth() const override { return 100; }
    int outputHeight() const override { return 100; }
    void clear(std::uint32_t) override { calls.clear(); }
    void drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        // An image is a quad of 4 vertices, drawn as two triangles with 6 indices.
        EXPECT_EQ(indices.size(), vertices.size() / 4 * 6);
        calls.push_back({atlas->id(), level, static_cast<int>(vertices.size())});
    }
    Bitmap readPixels() override { return {}; }
    void present() override {
        ++presents;
        redraw = false;
    }
    bool needsRedraw() const override { return redraw; }
};

class BatchingTest : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    RecordingBackend backend;
    // The display refers to the backend and the loop, and the loop to the clock, so their order of
    // declaration matters.
    DisplayList display{backend, loop};
    std::shared_ptr<const Atlas> first = std::make_shared<const Atlas>("first", Bitmap(8, 8), 1.0);
    std::shared_ptr<const Atlas> second = std::make_shared<const Atlas>("second", Bitmap(8, 8), 1.0);

    std::shared_ptr<Image> add(const std::shared_ptr<const Atlas>& atlas) {
        auto image = std::make_shared<Image>(testing::cut(atlas, {0, 0, 4, 4}));
        display.stage().addChild(image);
        return image;
    }
};

TEST_F(BatchingTest, OneDrawCallPerRunOfOneAtlasWithinTheVertexLimit) {
    add(first);
    add(first);
    auto nested = std::make_shared<DisplayContainer>();
    display.stage().addChild(nested);
    nested->addChild(std::make_shared<Image>(testing::cut(first, {0, 0, 2, 2})));
    display.frame(0.016);
    ASSERT_EQ(backend.calls.size(), 1U);
    // Three quads of four vertices: the nested container does not break the run.
    EXPECT_EQ(backend.calls[0].vertices, 12);

    add(second);
    add(first);
    display.frame(0.016);
    // All images lie at the origin and overlap, so the last one may not join the first run across
    // the second atlas.
    EXPECT_EQ(backend.calls.size(), 3U);

    // Eight vertices hold two quads, so the run of three becomes 2 + 1, beside the two single
    // quads.
    display.setVertexLimit(8);
    display.frame(0.016);
    EXPECT_EQ(backend.calls.size(), 4U) << "the first run of three quads splits into two calls";
}

TEST_F(BatchingTest, ArtOfOneAtlasJoinsOneCallUnlessItOverlapsWhatIsDrawnBetween) {
    // Four images in a row, of atlases taking turns, 10 units apart: nothing overlaps.
    std::vector<std::shared_ptr<Image>> row;
    for (int index = 0; index < 4; ++index) {
        row.push_back(add(index % 2 == 0 ? first : second));
        row.back()->setX(10.0 * index);
    }
    display.frame(0.016);
    // The images are 4 units wide and start at 0, 10, 20 and 30, so each atlas can gather its two
    // quads in one call.
    ASSERT_EQ(backend.calls.size(), 2U);
    EXPECT_EQ(backend.calls[0].atlasId, first->id());
    EXPECT_EQ(backend.calls[0].vertices, 8);

    struct Case {
        double thirdX;
        std::size_t calls;
        const char* why;
    };
    // The second image covers 10 to 14. A third at 11 or 14.5 has to be drawn after it and needs a
    // call of its own, while the fourth, clear at 30, still joins the second's call: three in all.
    // At 16 the third joins the first again.
    for (const Case c : {Case{11, 3, "the third overlaps the second, drawn before it, so it must stay after it"},
                         Case{14.5, 3, "a pixel apart counts as touching"}, Case{16, 2, "clear of the second"}}) {
        row[2]->setX(c.thirdX);
        display.frame(0.016);
        EXPECT_EQ(backend.calls.size(), c.calls) << c.why;
    }
}

TEST_F(BatchingTest, AnUnchangedFrameShowsNothingNew) {
    auto image = add(first);
    EXPECT_TRUE(display.frame(0.016));
    EXPECT_FALSE(display.frame(0.016));
    EXPECT_FALSE(display.frame(0.016));
    EXPECT_EQ(backend.presents, 1);

    image->setX(1);
    EXPECT_TRUE(display.frame(0.016));
    backend.redraw = true;
    EXPECT_TRUE(display.frame(0.016)) << "a window that lost its picture is drawn again";
    image->setColor(0x123456);
    EXPECT_TRUE(display.frame(0.016));
    // The first frame, the move, the lost picture and the colour make four; the two unchanged
    // frames add none.
    EXPECT_EQ(backend.presents, 4);
}

TEST_F(BatchingTest, SmallOnScreenArtSamplesASmallerCopyOfItsAtlas) {
    auto image = add(first);
    display.stage().setStageSize(400, 400); // four units a pixel, so at scale 1 four texels meet in a pixel
    struct Case {
        double scale;
        int level;
    };
    // Texels per pixel are 4 divided by the scale, and each full halving goes one level down: 4
    // gives level 2, 2.67 level 1, 1.6 level 0. Scale 0.25 would have 16 but stops at level 2, the
    // smallest copy used here.
    for (const Case c : {Case{1, 2}, Case{1.5, 1}, Case{2.5, 0}, Case{0.25, 2}, Case{4, 0}}) {
        image->setScale(c.scale);
        display.frame(0.016);
        ASSERT_EQ(backend.calls.size(), 1U);
        EXPECT_EQ(backend.calls[0].level, c.level) << "at scale " << c.scale;
    }
    EXPECT_EQ(first->pixelsAtLevel(1).width(), 4);
    EXPECT_EQ(first->pixelsAtLevel(2).width(), 2);

    // Colour counts by its cover, and clear pixels keep the colour that the art bled into them.
    Bitmap edge(4, 2);
    edge.setPixel(0, 0, 0xFF0000FF);
    edge.setPixel(1, 0, 0x0000FF00);
    edge.setPixel(2, 0, 0x00FF0000);
    edge.setPixel(3, 0, 0x00FF0000);
    const Bitmap half = edge.halfSize();
    // One opaque red pixel among four gives a cover of 255 / 4, rounded to 64 (0x40), and the
    // clear ones do not tint it.
    EXPECT_EQ(half.pixel(0, 0), 0xFF000040U);
    // Without any cover the plain average is taken: two greens of 255 and two zeros give 128
    // (0x80).
    EXPECT_EQ(half.pixel(1, 0), 0x00800000U);

    // Padded so that every copy halves exactly.
    const Atlas odd("odd", Bitmap(5, 3), 1.0);
    // Two halvings need sides divisible by four: 5 grows to 8 and 3 to 4.
    EXPECT_EQ(odd.width(), 8);
    EXPECT_EQ(odd.height(), 4);
}

TEST_F(BatchingTest, AStoppedDisplayListNeitherTellsOfFramesNorDraws) {
    add(first);
    int frames = 0;
    const auto listening = display.onFrame([&](double) { ++frames; });
    display.stop();
    // No frame is reported as drawn even though a new image is waiting; it appears after start().
    EXPECT_FALSE(display.frame(0.016));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(backend.presents, 0);

    display.start();
    EXPECT_TRUE(display.frame(0.016));
    EXPECT_EQ(frames, 1);
}

TEST_F(BatchingTest, NumbersGoneWrongDrawNothingAndBreakNothing) {
    const double wrong[] = {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()};
    for (const double value : wrong) {
        auto image = add(first);
        image->setX(value);
        // A separate image, so that a bad scale is tried apart from a bad position.
        add(first)->setScale(value);
    }
    display.frame(0.016);
    EXPECT_TRUE(backend.calls.empty());

    display.stage().setStageSize(0, 960); // what a 0 x 0 window makes of the game area
    display.setViewport({0, 0, 0, 0});
    // A sound image this time, so the empty result comes from the area without size.
    add(first);
    display.frame(0.016);
    EXPECT_TRUE(backend.calls.empty());
    EXPECT_EQ(display.pixelsToStage({10, 10}), (Point{}));
}

TEST_F(BatchingTest, AFrameListenerMayDropItsObjectAndItselfMidFrame) {
    auto image = add(first);
    std::weak_ptr<Image> watched = image;
    // Declared before it is assigned, because the listener captures it by reference to cancel
    // itself.
    Subscription listening;
    listening = display.onFrame([&](double) {
        // With image reset below, the stage is the last owner, so this removal destroys the object
        // in the middle of the frame.
        watched.lock()->removeFromParent();
        listening.cancel();
    });
    image.reset();
    EXPECT_TRUE(display.frame(0.016));
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(backend.calls.empty());
    // The empty stage was drawn once; nothing has changed since.
    EXPECT_FALSE(display.frame(0.016));
}

TEST_F(BatchingTest, AFrameListenerThatThrowsReachesTheErrorListenerAndTheFrameIsStillDrawn) {
    add(first);
    std::string reported;
    loop.setUncaughtErrorListener([&](const std::exception_ptr& error) { reported = describeError(error); });
    const auto failing = display.onFrame([](double) { throw std::runtime_error("broken frame"); });
    // The exception must not leave frame(), or the image would not be drawn.
    EXPECT_TRUE(display.frame(0.016));
    EXPECT_EQ(reported, "broken frame");
}

} // namespace
} // namespace tally
