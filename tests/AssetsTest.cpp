/*
 * Tests how texture keys are resolved to frames of the loaded atlases, and how a selected mod
 * takes the place of a world's skin. The first group writes tiny atlases into temporary folders
 * and loads them through a scripted device, running its event loop until the work is done. The
 * second plays the whole game on the packaged data beside a mod that is broken in one of several
 * ways, and expects the packaged skin to be drawn and the log to name the fault. The art table is
 * static, so the first group shuts it down after each test.
 */
#include "Assets.h"

#include "ModsManager.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/PlayersAccount.h"
#include "platform/display/PngWriter.h"
#include "platform/display/Texture.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "support/GameDriver.h"
#include "support/LoadedArt.h"
#include "support/PlayedGame.h"
#include "support/ScriptedDevice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace tally {
namespace {

using testing::GameDriver;

/// Writes an atlas whose frames are 4 × 4 pixel squares in a row, one per name.
void putAtlas(const std::filesystem::path& folder, const std::string& name, const std::vector<std::string>& frames) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Frame number `index` starts at x = index × 4, so the third frame covers x from 8 to 11.
        list.push_back(
            {{"name", frames[index]}, {"x", index * 4}, {"y", 0}, {"w", 4}, {"h", 4}, {"pivotX", 0}, {"pivotY", 0}});
    }
    const nlohmann::json atlas{{"image", name + ".png"}, {"density", 1}, {"frames", list}};
    TemporaryFolders::put(folder / (name + ".json"), atlas.dump());
    // As wide as the row of frames; a narrower picture would leave the last ones outside it.
    TemporaryFolders::put(folder / (name + ".png"), encodePng(Bitmap(static_cast<int>(frames.size()) * 4, 4)));
}

struct AssetsTable : ::testing::Test {
    // The frame names hold the gaps and the order that the tests rely on: no third small button
    // base, and font frame 0001 listed before 0000.
    AssetsTable() {
        putAtlas(temp.folders.application / "data/all", "Common",
                 {"w000_smallBtnBase14new0000", "w000_smallBtnBase24new0000", "w000_smallBtnBase44new0000",
                  "w000_smallBtnCover04new0000", "w000_FontEur4Kelv0001", "w000_FontEur4Kelv0000",
                  "wadd_QuarnCaptionEN4new0000"});
        putAtlas(temp.folders.application / "data/905", "MergedArt", {"w905_LetterPlace4new0000"});
    }
    // Assets keeps its state in statics, which would otherwise carry over to the next test.
    ~AssetsTable() override { Assets::shutdown(); }

    void load() { ASSERT_TRUE(testing::loadCommonArt(device, files)); }

    void switchSkin(bool& complete) {
        // Cleared before the call, because a switch to the skin in use completes inside it;
        // clearing afterwards would wipe that out. The callback keeps a reference, so the flag has
        // to live until the switch has ended.
        complete = false;
        Assets::switchMergedArt4World(905, catalogue.worldData.front().skins.front(),
                                      {.onComplete = [&complete] { complete = true; }});
    }

    // `done` is a reference so that the loop sees the callback change it. The limit of 200 turns
    // makes a switch that never completes fail the test instead of hanging it.
    void runUntil(const bool& done) {
        for (int turn = 0; turn < 200 && !done; ++turn) {
            device.eventLoop().runDue();
        }
        ASSERT_TRUE(done);
    }

    TemporaryFolders temp;
    Files files{temp.folders};
    testing::ScriptedDevice device;
    WorldsController catalogue;
};

TEST_F(AssetsTable, ResolvesKeysFromTheLoadedArt) {
    load();
    EXPECT_NE(Assets::texture("TEX_GAMENAME_EN"), nullptr);
    // The key is known, but the atlas has no frame for it; the next key is not known at all. Both
    // give null.
    EXPECT_EQ(Assets::texture("TEX_GAMENAME_UK"), nullptr);
    EXPECT_EQ(Assets::texture("TEX_NOT_A_KEY"), nullptr);

    const auto& font = Assets::frames("TXS_FONT");
    ASSERT_EQ(font.size(), 2U);
    // The atlas lists 0001 first, so this shows that the frames are put in the order of their
    // numbers.
    EXPECT_EQ(font[0]->name, "w000_FontEur4Kelv0000");
    EXPECT_TRUE(Assets::frames("TXS_FACES").empty());

    // Bases count from 1 and stop at the first gap; covers count from 0.
    EXPECT_NE(Assets::texture("TEX_SMALLBTNBASE1"), nullptr);
    EXPECT_NE(Assets::texture("TEX_SMALLBTNBASE2"), nullptr);
    // The atlas does hold a base 4, but base 3 is missing and the count ends there. The table
    // itself is asked, since texture() gives null for a missing key and a missing frame alike.
    EXPECT_EQ(Assets::allTextures().count("TEX_SMALLBTNBASE4"), 0U);
    EXPECT_EQ(Assets::allTextures().count("TEX_SMALLBTNBASE0"), 0U);
    EXPECT_NE(Assets::texture("TEX_SMALLBTNCOVER0"), nullptr);
}

TEST_F(AssetsTable, SkinKeysResolveFromTheFirstWorldStart) {
    load();
    EXPECT_EQ(Assets::texture("TEX_LETTERPLACE"), nullptr);

    bool complete = false;
    switchSkin(complete);
    // The first switch has to load art, which takes turns of the loop, so it cannot be complete
    // yet.
    EXPECT_FALSE(complete);
    runUntil(complete);
    Assets::setVariables();
    EXPECT_NE(Assets::texture("TEX_LETTERPLACE"), nullptr);
    EXPECT_EQ(Assets::workingSkinCode(), "905_standard");

    // The same skin again completes inside the call and keeps its art.
    switchSkin(complete);
    EXPECT_TRUE(complete);
    Assets::setVariables();
    EXPECT_NE(Assets::texture("TEX_LETTERPLACE"), nullptr);
}

TEST_F(AssetsTable, SelectedModReplacesTheSkinFolderWhereItHasOne) {
    TemporaryFolders::put(temp.folders.application / "mods/bright/info.json", R"({"modname":"Bright"})");
    // The star is in the mod's atlas and not in the packaged one of the fixture, so finding it
    // below proves which folder was used.
    putAtlas(temp.folders.application / "mods/bright/905", "MergedArt",
             {"w905_LetterPlace4new0000", "w905_star4new0000"});
    load();
    auto& mods = *Assets::modsManager();
    bool listed = false;
    for (int turn = 0; turn < 100 && !listed; ++turn) {
        // The mods are listed over several turns of the loop, and the choice is made after that,
        // when the mod is known. A listing that never ends shows up at the ASSERT_EQ below.
        listed = mods.hasCompletedModListing();
        device.eventLoop().runDue();
    }
    mods.setPreviousSelectedMod("bright");
    ASSERT_EQ(mods.getSelectedModFolder(), "bright");

    bool complete = false;
    switchSkin(complete);
    runUntil(complete);
    Assets::setVariables();
    EXPECT_NE(Assets::texture("TEX_STAR"), nullptr);
}

/// The ways a mod's skin art can be broken: some show when it is loaded, a picture cut short only when its
/// pixels are decoded.
enum class Breakage { notAPicture, cutShort, pictureIsAFolder, garbageList, frameOutside, listMissing };

struct BrokenForm {
    const char* name;
    Breakage breakage;
    /// The file that the log has to name, and words of what it says is wrong with it.
    const char* file;
    // Matched as a part of the log line, so the message may say more around it.
    const char* fault;
};

constexpr BrokenForm brokenForms[] = {
    {"NotAPicture", Breakage::notAPicture, "mods/broken/905/MergedArt.png", "cannot be read"},
    {"CutShort", Breakage::cutShort, "mods/broken/905/MergedArt.png", "cannot be decoded"},
    {"PictureIsAFolder", Breakage::pictureIsAFolder, "mods/broken/905/MergedArt.png", "cannot be read"},
    {"GarbageList", Breakage::garbageList, "mods/broken/905/MergedArt.json", "not a JSON record"},
    {"FrameOutside", Breakage::frameOutside, "mods/broken/905/MergedArt.json", "outside the picture"},
    {"ListMissing", Breakage::listMissing, "mods/broken/905/MergedArt.json", "is missing"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenForm; without it a failure would print the parameter as raw bytes.
void PrintTo(const BrokenForm& form, std::ostream* out) {
    *out << form.name;
}

// Read as binary, so that picture bytes come through unchanged. A file that cannot be opened gives
// an empty string.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The test counts pixels of exactly this colour on the screen, so it must be one that the game
// itself does not draw there.
constexpr std::uint32_t modColor = 0xFF00FFFF;

/// The real packaged data beside a mod "broken": the number world's atlas over a picture painted in one colour,
/// broken one way.
class BrokenModArt : public ::testing::TestWithParam<BrokenForm> {
protected:
    BrokenModArt() {
        // A link, so that the packaged data is used in place and not copied for each form.
        std::filesystem::create_directory_symlink(packaged(), application / "data");
        const auto atlas = nlohmann::json::parse(contentsOf(packaged() / "905/MergedArt.json"));
        int width = 1;
        int height = 1;
        for (const auto& frame : atlas["frames"]) {
            // The picture is made just large enough for the farthest frame edges: a frame at x =
            // 100 with w = 50 needs a width of 150. The mod is therefore sound until breakArt()
            // damages it.
            width = std::max(width, frame["x"].get<int>() + frame["w"].get<int>());
            height = std::max(height, frame["y"].get<int>() + frame["h"].get<int>());
        }
        Bitmap painted(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                painted.setPixel(x, y, modColor);
            }
        }
        TemporaryFolders::put(skin() / "MergedArt.png", encodePng(painted));
        TemporaryFolders::put(skin() / "MergedArt.json", atlas.dump());
        TemporaryFolders::put(application / "mods/broken/info.json",
                              R"({"modname": "Broken", "author": "Ann", "version": 1, "description": ""})");
    }

    static std::filesystem::path packaged() { return DataFolders::ofThisProgram().application / "data"; }
    [[nodiscard]] std::filesystem::path skin() const { return application / "mods/broken/905"; }

    // Damages either the picture or the list and leaves the other whole, so that the log can be
    // held to naming the right file.
    void breakArt(Breakage breakage) const {
        const auto picture = skin() / "MergedArt.png";
        const auto list = skin() / "MergedArt.json";
        switch (breakage) {
        case Breakage::notAPicture:
            TemporaryFolders::put(picture, "this is no picture");
            return;
        case Breakage::cutShort: {
            // The header stays whole, so only decoding the pixels finds the fault.
            const auto bytes = contentsOf(picture);
            TemporaryFolders::put(picture, bytes.substr(0, bytes.size() / 2));
            return;
        }
        case Breakage::pictureIsAFolder:
            // The path still exists, but as a folder, which differs from a missing file.
            std::filesystem::remove(picture);
            std::filesystem::create_directory(picture);
            return;
        case Breakage::garbageList:
            // The text stops inside a string, so it cannot be parsed as JSON.
            TemporaryFolders::put(list, "{\"image\": \"MergedArt.png\", \"frames\": [{\"name");
            return;
        case Breakage::frameOutside: {
            auto atlas = nlohmann::json::parse(contentsOf(list));
            // Far beyond the right edge of the painted picture, while the list stays valid JSON.
            atlas["frames"][0]["x"] = 100000;
            TemporaryFolders::put(list, atlas.dump());
            return;
        }
        case Breakage::listMissing:
            std::filesystem::remove(list);
            return;
        }
    }

    TemporaryFolders temporary;
    // Initialized from `temporary`, which therefore has to be declared first.
    std::filesystem::path application = temporary.folders.application;
};

TEST_P(BrokenModArt, TheChosenModGivesWayToThePackagedArtAndTheLogSaysWhy) {
    const BrokenForm& form = GetParam();
    breakArt(form.breakage);

    GameDriver game({.platformGroup = "PC"}, {.width = 640, .height = 480, .application = application});
    game.press("TXID_CAP_MODS");
    game.press("⇨");
    game.press("TXID_CAP_SELECT");
    // The choice is remembered, so the broken art comes back at every start.
    game.quit();
    // The second start takes up the stored choice, so the fallback is tested without the menu
    // having been used in that run.
    game.restart();
    ASSERT_EQ(Assets::modsManager()->getSelectedModFolder(), "broken");
    testing::startPlaying(game);
    game.advance(1000);

    // Every frame of the packaged skin is there, where the packaged atlas puts it, and nothing of the mod is drawn.
    const auto atlas = nlohmann::json::parse(contentsOf(packaged() / "905/MergedArt.json"));
    for (const auto& frame : atlas["frames"]) {
        const auto texture = Assets::getTextureByFrameCode(frame["name"].get<std::string>());
        ASSERT_NE(texture, nullptr) << frame["name"];
        // The mod's list was copied from this same atlas, so matching positions do not tell the
        // two apart; the pixel count below does.
        EXPECT_EQ(texture->frame.x, frame["x"].get<double>()) << frame["name"];
    }
    // A picture cut short has a sound header: it fails only when its pixels are first needed.
    EXPECT_FALSE(Assets::texture("TEX_LETTERTOKENBASE")->atlas->pixelsAtLevel(0).isEmpty());
    EXPECT_EQ(testing::pixelsOfColor(game.screenshot(), modColor), 0);
    // Falling back for the art does not change which mod is remembered as played.
    EXPECT_EQ(PlayersAccount::account->getParamOfName("lastPlayedMod", "none"), "broken");

    const auto lines = game.log().lines();
    // One single line has to hold the mod's name, the file and the fault; the three spread over
    // several lines do not count.
    const auto told = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("\"Broken\"") != std::string::npos && line.find(form.file) != std::string::npos &&
               line.find(form.fault) != std::string::npos;
    });
    EXPECT_NE(told, lines.end()) << "no log line names the mod, " << form.file << " and what is wrong";
}

// The names become part of the test names, where GoogleTest takes letters, digits and underscores
// and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Forms, BrokenModArt, ::testing::ValuesIn(brokenForms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tally
