#include "Assets.h"

#include "ModsManager.h"
#include "gameplay/worlds/WorldsController.h"
#include "platform/display/PngWriter.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "support/LoadedArt.h"
#include "support/ScriptedDevice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tally {
namespace {

/// Writes an atlas whose frames are 4 × 4 pixel squares in a row, one per name.
void putAtlas(const std::filesystem::path& folder, const std::string& name, const std::vector<std::string>& frames) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t index = 0; index < frames.size(); ++index) {
        list.push_back(
            {{"name", frames[index]}, {"x", index * 4}, {"y", 0}, {"w", 4}, {"h", 4}, {"pivotX", 0}, {"pivotY", 0}});
    }
    const nlohmann::json atlas{{"image", name + ".png"}, {"density", 1}, {"frames", list}};
    TemporaryFolders::put(folder / (name + ".json"), atlas.dump());
    TemporaryFolders::put(folder / (name + ".png"), encodePng(Bitmap(static_cast<int>(frames.size()) * 4, 4)));
}

struct AssetsTable : ::testing::Test {
    AssetsTable() {
        putAtlas(temp.folders.application / "data/all", "Common",
                 {"w000_smallBtnBase14new0000", "w000_smallBtnBase24new0000", "w000_smallBtnBase44new0000",
                  "w000_smallBtnCover04new0000", "w000_FontEur4Kelv0001", "w000_FontEur4Kelv0000",
                  "wadd_QuarnCaptionEN4new0000"});
        putAtlas(temp.folders.application / "data/905", "MergedArt", {"w905_LetterPlace4new0000"});
    }
    ~AssetsTable() override { Assets::shutdown(); }

    void load() { ASSERT_TRUE(testing::loadCommonArt(device, files)); }

    void switchSkin(bool& complete) {
        complete = false;
        Assets::switchMergedArt4World(905, catalogue.worldData.front().skins.front(),
                                      {.onComplete = [&complete] { complete = true; }});
    }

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
    EXPECT_EQ(Assets::texture("TEX_GAMENAME_UK"), nullptr);
    EXPECT_EQ(Assets::texture("TEX_NOT_A_KEY"), nullptr);

    const auto& font = Assets::frames("TXS_FONT");
    ASSERT_EQ(font.size(), 2U);
    EXPECT_EQ(font[0]->name, "w000_FontEur4Kelv0000");
    EXPECT_TRUE(Assets::frames("TXS_FACES").empty());

    // Bases count from 1 and stop at the first gap; covers count from 0.
    EXPECT_NE(Assets::texture("TEX_SMALLBTNBASE1"), nullptr);
    EXPECT_NE(Assets::texture("TEX_SMALLBTNBASE2"), nullptr);
    EXPECT_EQ(Assets::allTextures().count("TEX_SMALLBTNBASE4"), 0U);
    EXPECT_EQ(Assets::allTextures().count("TEX_SMALLBTNBASE0"), 0U);
    EXPECT_NE(Assets::texture("TEX_SMALLBTNCOVER0"), nullptr);
}

TEST_F(AssetsTable, SkinKeysResolveFromTheFirstWorldStart) {
    load();
    EXPECT_EQ(Assets::texture("TEX_LETTERPLACE"), nullptr);

    bool complete = false;
    switchSkin(complete);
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
    putAtlas(temp.folders.application / "mods/bright/905", "MergedArt",
             {"w905_LetterPlace4new0000", "w905_star4new0000"});
    load();
    auto& mods = *Assets::modsManager();
    bool listed = false;
    for (int turn = 0; turn < 100 && !listed; ++turn) {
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

} // namespace
} // namespace tally
