/*
 * Loads folders of atlases and sounds from a temporary data folder and checks what can be looked
 * up, what is drawn and what is reported. A load has two steps: folders are queued, then
 * loadQueue() starts work that proceeds as the device's time advances. Textures and sounds are
 * then found by name, and pixels are judged on screenshots of the device. Pictures may be read
 * again when they are drawn, long after their load, so several tests change the files in between
 * to see that outdated art is refused.
 */
#include "platform/display/AssetLoader.h"

#include "platform/display/Image.h"
#include "platform/display/PngWriter.h"
#include "platform/io/Files.h"
#include "platform/io/Zlib.h"
#include "support/ScriptedDevice.h"
#include "support/TestArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tally {
namespace {

namespace fs = std::filesystem;

// Colours are written as red, green, blue and cover, a byte each; black is what the empty stage
// shows.
constexpr std::uint32_t red = 0xFF0000FF, blue = 0x0000FFFF, black = 0x000000FF;

class AssetLoaderTest : public ::testing::Test {
protected:
    // The running test's name is part of the path, so tests do not share files.
    fs::path root = fs::path(::testing::TempDir()) /
                    ("assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    testing::ScriptedDevice device{64, 64};
    Files files{DataFolders{root, root / "storage"}};
    std::vector<std::string> logged;
    // Held by pointer so that a callback can destroy it. It is declared after files, device and
    // logged, which it uses, and is therefore destroyed before them.
    std::unique_ptr<AssetLoader> loader =
        std::make_unique<AssetLoader>(files, device.eventLoop(), device.imageDecoder(), device.audio(),
                                      [this](std::string_view line) { logged.emplace_back(line); });

    std::vector<double> progress;
    int completions = 0;
    std::vector<std::string> errors;

    /// 8 x 4: one colour on the left half, another on the right.
    static Bitmap halves(std::uint32_t left, std::uint32_t right) {
        Bitmap picture(8, 4);
        testing::paint(picture, 0, 0, 4, 4, left);
        testing::paint(picture, 4, 0, 4, 4, right);
        return picture;
    }

    void SetUp() override {
        // Clears what an interrupted earlier run may have left behind.
        fs::remove_all(root);
        write("data/all/Art.png", encodePng(halves(red, blue)));
        // Frames listed out of name order, at two pixels a unit.
        write("data/all/Art.json", R"({"image": "Art.png", "density": 2, "frames": [
            {"name": "seq0001", "x": 4, "y": 0, "w": 4, "h": 4, "pivotX": 1, "pivotY": 2},
            {"name": "seq0000", "x": 0, "y": 0, "w": 4, "h": 4, "slice": [0.5, 0.5, 0.5, 0.5]},
            {"name": "sequel", "x": 0, "y": 0, "w": 2, "h": 2},
            {"name": "outside", "x": 6, "y": 0, "w": 4, "h": 4}]})");
        // The body holds no real sound, yet the load reports no error for it: the sound is known
        // by its file name without the ending.
        write("data/all/snd_click_0.wav", "RIFF....WAVE");
        write("data/all/readme.txt", "not art");
        // Points out of its own folder at a picture that does exist, so a refusal is due to the
        // path and not to a missing file.
        write("data/bad/Climbs.json", R"({"image": "../all/Art.png", "frames": []})");
        write("data/bad/Broken.json", "{ not json");
        write("data/bad/NoPicture.json", R"({"image": "Missing.png", "frames": []})");
        write("data/bad/Garbled.json", R"({"image": "Garbled.png", "frames": []})");
        write("data/bad/Garbled.png", "\x89PNG but then nothing a decoder could use");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& path, const std::string& bytes) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << bytes;
    }

    // Queues all folders first and starts them as one load with one completion. The results are
    // added to the fields, so counts run on through a test that loads several times.
    void load(std::initializer_list<const char*> folders) {
        for (const char* folder : folders) {
            loader->enqueueFolder(folder);
        }
        loader->loadQueue({[this](double share) { progress.push_back(share); }, [this] { ++completions; },
                           [this](const std::string& error) { errors.push_back(error); }});
    }

    std::vector<std::string> names(const std::vector<std::shared_ptr<const Texture>>& textures) const {
        std::vector<std::string> result;
        result.reserve(textures.size());
        for (const auto& texture : textures) {
            result.push_back(texture->name);
        }
        return result;
    }
};

TEST_F(AssetLoaderTest, LoadsAFolderOverLaterTurnsWithProgress) {
    load({"data/all"});
    EXPECT_EQ(completions, 0) << "nothing is loaded inside the call";
    device.advance(100);

    EXPECT_EQ(completions, 1);
    // Two steps, the atlas and the sound; the picture belongs to its atlas, and readme.txt does
    // not count.
    EXPECT_EQ(progress, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(errors.size(), 1U) << "the frame that lies outside its picture";
    // The lookup goes by the start of the name and sorts by name, so "seq" also catches "sequel",
    // and the order in the JSON does not matter.
    EXPECT_EQ(names(loader->textures("seq")), (std::vector<std::string>{"seq0000", "seq0001", "sequel"}));
    EXPECT_EQ(names(loader->textures("seq0")), (std::vector<std::string>{"seq0000", "seq0001"}));
    EXPECT_TRUE(loader->textures("nothing").empty());
    EXPECT_EQ(loader->texture("outside"), nullptr);
    ASSERT_NE(loader->sound("snd_click_0"), nullptr);
    EXPECT_EQ(loader->sound("snd_click_0")->name(), "snd_click_0");
    EXPECT_EQ(loader->atlasNames(), (std::vector<std::string>{"Art"}));

    const auto second = loader->texture("seq0001");
    ASSERT_NE(second, nullptr);
    // Four pixels at a density of two are two units.
    EXPECT_EQ(second->width(), 2);
    EXPECT_EQ(second->anchor, (Point{1, 2}));
    EXPECT_FALSE(second->slice.has_value());
    // Margins of 0.5 on all sides of a 2 x 2 unit frame leave a middle of 1 x 1.
    EXPECT_EQ(loader->texture("seq0000")->sliceGrid(), (Rect{0.5, 0.5, 1, 1}));
}

TEST_F(AssetLoaderTest, WhatItLoadsDrawsAsThePictureShowsItAndOutlivesItsAtlas) {
    load({"data/all"});
    device.advance(100);
    auto image = std::make_shared<Image>(loader->texture("seq0001"));
    image->setPosition(32, 32);
    image->setScale(8); // 2 units wide, anchored at (1, 2): covers 24..40 x 16..48
    device.display().stage().addChild(image);

    EXPECT_EQ(device.screenshot().pixel(30, 30), 0x0000FFFFU);
    // x = 20 lies left of the image, which begins at 24, so the background shows.
    EXPECT_EQ(device.screenshot().pixel(20, 30), 0x000000FFU);

    EXPECT_TRUE(loader->removeAtlas("Art"));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(loader->removeAtlas("Art"));
    EXPECT_EQ(loader->texture("seq0001"), nullptr);
    EXPECT_TRUE(loader->textures("seq").empty());
    EXPECT_EQ(device.screenshot().pixel(30, 30), 0x0000FFFFU) << "an image keeps the art it shows";
}

TEST_F(AssetLoaderTest, BadFilesAndMissingFoldersArePassedOverAndTheLoadCompletes) {
    // The bad folders come first, so the art of data/all shows that the load went on after them.
    load({"data/bad", "data/missing", "data/all"});
    device.advance(100);
    EXPECT_EQ(completions, 1);
    // Four bad atlases, the missing folder and the frame outside its picture.
    EXPECT_EQ(errors.size(), 6U);
    EXPECT_EQ(loader->atlasNames(), (std::vector<std::string>{"Art"})) << "no atlas reads outside its folder";
}

TEST_F(AssetLoaderTest, LoadsAskedForDuringALoadFollowItAndACallbackMayEndTheLoader) {
    load({"data/bad"});
    // Called while the first load is still waiting; it must neither replace it nor merge with it,
    // hence two completions.
    load({"data/all"});
    device.advance(100);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(progress.back(), 1.0);

    loader->enqueueFolder("data/all");
    // The loader is destroyed inside its own callback, so after calling it must not touch its
    // members. The two null callbacks have to be accepted as well.
    loader->loadQueue({[this](double) { loader.reset(); }, nullptr, nullptr});
    device.advance(100);
    EXPECT_EQ(loader, nullptr);

    // An empty queue completes too, in a later turn.
    loader = std::make_unique<AssetLoader>(files, device.eventLoop(), device.imageDecoder(), device.audio());
    load({});
    // Still the two from before: even with nothing to do, completion is not told inside the call.
    EXPECT_EQ(completions, 2);
    device.advance(1);
    EXPECT_EQ(completions, 3);
}

TEST_F(AssetLoaderTest, SmallArtIsDrawnFromTheHalfSizeCopyMadeOfItsPictureAndNeverFromAStaleOne) {
    // The copy is painted green all over, so that the picture shows which one was drawn.
    Bitmap green(4, 2);
    testing::paint(green, 0, 0, 4, 2, 0x00FF00FF);
    write("data/small/Art-half.png", encodePng(green));
    // Taken as bytes, because the checksum in the JSON is made over the picture's file and not
    // over its pixels.
    const std::string picture = files.readData("data/all/Art.png").bytes;
    write("data/small/Art.png", picture);
    // Writes an atlas that claims its half-size copy was made from a picture with this checksum,
    // loads it and returns the colour drawn. Green means the copy was used, blue the full picture.
    // The folder is loaded anew on each call, so the latest files count.
    const auto drawnAt = [&](std::uint64_t checksum) {
        write("data/small/Art.json", R"({"image": "Art.png", "density": 2, "half": {"image": "Art-half.png", "of": )" +
                                         std::to_string(checksum) +
                                         R"(}, "frames": [{"name": "blue", "x": 4, "y": 0, "w": 4, "h": 4}]})");
        load({"data/small"});
        device.advance(100);
        device.display().stage().removeChildren();
        // Two units at a pixel a unit: two texels of the picture a pixel, so its half-size copy is drawn.
        auto image = std::make_shared<Image>(loader->texture("blue"));
        image->setPosition(31, 31);
        device.display().stage().addChild(image);
        return device.screenshot().pixel(32, 32);
    };
    // The claimed checksum matches the picture beside it, so the copy is accepted.
    EXPECT_EQ(drawnAt(crc32Of(picture)), 0x00FF00FFU);
    EXPECT_EQ(drawnAt(crc32Of(picture) + 1), 0x0000FFFFU) << "a copy of another picture is passed over";
    EXPECT_TRUE(errors.empty());

    // A picture whose header is whole is taken at load; pixels that cannot be decoded then draw nothing.
    write("data/small/Art.png", picture.substr(0, 40));
    // Forty bytes cover the PNG signature (8) and the IHDR chunk (25), so the size is known
    // although the pixels are cut off. Neither the copy's green nor the blue of the earlier load
    // may appear.
    const std::uint32_t undecodable = drawnAt(crc32Of(picture));
    EXPECT_NE(undecodable, 0x00FF00FFU);
    EXPECT_NE(undecodable, 0x0000FFFFU);
    write("data/small/Art.png", "\x89PNG but then nothing a decoder could use");
    drawnAt(0);
    // Errors add up over the whole test, so the total of one also shows that the cut picture above
    // raised none.
    EXPECT_EQ(errors.size(), 1U) << "a picture without a header is refused at load";
}

TEST_F(AssetLoaderTest, APictureReplacedAfterItsLoadIsNeverCutAtTheOldFramesByALaterUpload) {
    const std::string picture = encodePng(halves(red, blue));
    const std::string halfCopy = encodePng(halves(red, blue).halfSize());
    const std::string swapped = encodePng(halves(blue, red));
    const std::string swappedHalf = encodePng(halves(blue, red).halfSize());
    // A set of files changed after the load, the scale that chooses which picture is needed, and
    // the outcome.
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> replaced;
        /// 8 draws from the full picture, 1 from the half-size copy.
        double scale;
        std::uint32_t drawn;
        std::size_t linesLogged;
    };
    // The frame is blue in the loaded picture and red in the swapped one, so red would mean an old
    // frame cut from a new file. Drawing small asks for the half-size copy; if that has changed,
    // one line is logged and the full picture serves. If that has changed too, a second line
    // follows and nothing is drawn, which leaves black.
    const Case cases[] = {
        {"the full picture, drawn large", {{"Art.png", swapped}}, 8, black, 1},
        {"the half-size copy, whose picture serves instead", {{"Art-half.png", swappedHalf}}, 1, blue, 1},
        {"both, drawn small", {{"Art.png", swapped}, {"Art-half.png", swappedHalf}}, 1, black, 2},
        {"neither, though both are written again", {{"Art.png", picture}, {"Art-half.png", halfCopy}}, 8, blue, 0},
    };
    for (const Case& replacement : cases) {
        SCOPED_TRACE(replacement.name);
        logged.clear();
        // Restores the original files, since the previous case may have replaced them.
        write("data/swap/Art.png", picture);
        write("data/swap/Art-half.png", halfCopy);
        write("data/swap/Art.json", R"({"image": "Art.png", "density": 2, "half": {"image": "Art-half.png", "of": )" +
                                        std::to_string(crc32Of(picture)) +
                                        R"(}, "frames": [{"name": "right", "x": 4, "y": 0, "w": 4, "h": 4}]})");
        load({"data/swap"});
        device.advance(100);
        auto image = std::make_shared<Image>(loader->texture("right"));
        image->setPosition(8, 8);
        image->setScale(replacement.scale);
        device.display().stage().removeChildren();
        device.display().stage().addChild(image);
        // Establishes that the art is right before the files change. The point (9, 9) lies inside
        // the image at both scales, as it starts at (8, 8) and is two units wide.
        ASSERT_EQ(device.screenshot().pixel(9, 9), blue);

        for (const auto& [file, bytes] : replacement.replaced) {
            write("data/swap/" + file, bytes);
        }
        // A new renderer has none of the old uploads: each size is made again from the files.
        device.resize(64, 64);
        EXPECT_EQ(device.screenshot().pixel(9, 9), replacement.drawn);
        device.advance(1);
        EXPECT_EQ(logged.size(), replacement.linesLogged);
        for (const std::string& line : logged) {
            // The path has to be in the line, so that a reader can tell which picture was refused.
            EXPECT_NE(line.find("data/swap/Art"), std::string::npos) << line;
        }
    }

    // Loading the folder again takes the new picture as it stands.
    write("data/swap/Art.png", swapped);
    load({"data/swap"});
    device.advance(100);
    auto image = std::make_shared<Image>(loader->texture("right"));
    image->setPosition(8, 8);
    image->setScale(8);
    device.display().stage().addChild(image);
    // Red is right this time: the new load took frames and picture together.
    EXPECT_EQ(device.screenshot().pixel(9, 9), red);
}

} // namespace
} // namespace tally
