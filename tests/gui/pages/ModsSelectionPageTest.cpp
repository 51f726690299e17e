#include "gui/pages/ModsSelectionPage.h"

#include "AppPreloader.h"
#include "Assets.h"
#include "ModsManager.h"
#include "NewGameScreen.h"
#include "StarApp.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/PreStartPage.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PngWriter.h"
#include "platform/io/TemporaryFolders.h"
#include "support/GameDriver.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tally {
namespace {

using testing::GameDriver;

constexpr std::uint32_t modColor = 0xFF00FFFF;

/// A program folder whose packaged data is the real one, with three mods beside it: one that paints every
/// frame of the board's atlas in one colour, one whose picture is no picture, and one that has a single frame.
struct ModsFixture : ::testing::Test {
    TemporaryFolders temporary;
    std::filesystem::path application = temporary.folders.application;

    ModsFixture() {
        const auto packaged = DataFolders::ofThisProgram().application / "data";
        std::filesystem::create_directory_symlink(packaged, application / "data");
        nlohmann::json atlas;
        std::ifstream(packaged / "905" / "MergedArt.json") >> atlas;
        int width = 1;
        int height = 1;
        for (const auto& frame : atlas["frames"]) {
            width = std::max(width, frame["x"].get<int>() + frame["w"].get<int>());
            height = std::max(height, frame["y"].get<int>() + frame["h"].get<int>());
        }
        const auto painted = paint(width, height);

        putMod("a-red", R"({"modname": "Red board", "author": "the Tallyword maintainers", "version": 1,
            "description": "Every slot, tile and digit of the board in one bright colour, so that nobody can miss it. It is a test of how far a mod reaches."})",
               atlas.dump(), painted);
        putMod("b-broken", R"({"modname": "Broken", "author": "nobody", "version": "0", "description": ""})",
               atlas.dump(), "this is no picture");
        auto partial = atlas;
        partial["frames"] = nlohmann::json::array({atlas["frames"][0]});
        putMod("c-partial", R"({"modname": "Partial", "author": "nobody", "version": "0", "description": ""})",
               partial.dump(), painted);
        TemporaryFolders::put(application / "mods" / "not-a-mod" / "readme.txt", "no record here");
    }

    static std::string paint(int width, int height) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.setPixel(x, y, modColor);
            }
        }
        return encodePng(picture);
    }

    void putMod(const std::string& folder, std::string_view record, const std::string& atlas,
                const std::string& picture) const {
        const auto root = application / "mods" / folder;
        TemporaryFolders::put(root / "info.json", record);
        TemporaryFolders::put(root / "905" / "MergedArt.json", atlas);
        TemporaryFolders::put(root / "905" / "MergedArt.png", picture);
    }

    [[nodiscard]] GameDriver start() const { return GameDriver({.platformGroup = "PC"}, {.application = application}); }

    static ModsSelectionPage& page() {
        auto found = MainHUD::hud->getPageOfClass(PageClass::of<ModsSelectionPage>());
        EXPECT_NE(found, nullptr);
        return static_cast<ModsSelectionPage&>(*found);
    }

    /// Browses forward on the mods page to the mod of that folder.
    static void browseTo(GameDriver& game, std::string_view folder) {
        for (int step = 0; step < 5 && Assets::modsManager()->getSelectedModFolder() != folder; ++step) {
            game.press("⇨");
        }
        ASSERT_EQ(Assets::modsManager()->getSelectedModFolder(), folder);
    }

    static bool startPageVisible() {
        const auto start = MainHUD::hud->getPageOfClass(PageClass::of<PreStartPage>());
        return start && start->isVisible();
    }
};

TEST_F(ModsFixture, AModIsListedSelectedRememberedAndDrawsTheBoard) {
    auto game = start();
    // Credits seen before the choice are built without a mod.
    game.press("TXID_CAP_CREDITS");
    game.key(KeyCode::escape);
    ASSERT_TRUE(game.isShown("TXID_CAP_MODS"));
    game.press("TXID_CAP_MODS");
    EXPECT_EQ(page().modName().getUntranslatedText(), "TXID_CAP_NOMOD");
    EXPECT_EQ(page().modName().getCurrentText(), "No mods");
    const double rowWithoutMod = page().selectButton().y();

    game.press("⇨");
    EXPECT_EQ(page().modName().getCurrentText(), "Red board v.1 by the Tallyword maintainers");
    // The long description pushes the buttons and the panel down.
    EXPECT_GT(page().selectButton().y(), rowWithoutMod + 45);
    game.press("TXID_CAP_SELECT");
    EXPECT_FALSE(page().isVisible());
    EXPECT_TRUE(startPageVisible());
    EXPECT_EQ(PlayersAccount::account->getParamOfName("lastPlayedMod", "none"), "a-red");

    // The credits name the mod's author last, and their buttons stay below the longer text.
    game.press("TXID_CAP_CREDITS");
    const auto& credits = static_cast<CreditsPage&>(*MainHUD::hud->getPageOfClass(PageClass::of<CreditsPage>()));
    EXPECT_TRUE(credits.text().getUntranslatedText().ends_with("\n\nTXID_MSGCAP_MODAUTHOR: the Tallyword maintainers"));
    EXPECT_GE(credits.contactButton().y(), credits.text().y() + credits.text().getTextHeight());
    game.key(KeyCode::escape);

    game.quit();
    game.restart();
    EXPECT_EQ(Assets::modsManager()->getSelectedModFolder(), "a-red");
    game.press("TXID_CAP_START");
    game.advance(2000);
    EXPECT_EQ(StarApp::app->preloader()->parent(), nullptr);
    // The board's slots and digits come from the mod's atlas, painted in one colour.
    EXPECT_GT(testing::pixelsOfColor(game.screenshot(), modColor), 20000);
}

TEST_F(ModsFixture, ArrowsWrapAndClosingKeepsTheStoredChoice) {
    auto game = start();
    game.press("TXID_CAP_MODS");
    game.press("⇦");
    EXPECT_EQ(Assets::modsManager()->getSelectedModFolder(), "c-partial");
    game.press("⇨");
    EXPECT_EQ(Assets::modsManager()->getSelectedModFolder(), "none");
    game.press("⇨");
    EXPECT_EQ(Assets::modsManager()->getSelectedModFolder(), "a-red");

    game.key(KeyCode::escape);
    EXPECT_FALSE(page().isVisible());
    EXPECT_TRUE(startPageVisible());
    // Browsing changes what the next world start loads, but only SELECT remembers it.
    EXPECT_EQ(PlayersAccount::account->getParamOfName("lastPlayedMod", "none"), "none");
    EXPECT_EQ(Assets::modsManager()->getSelectedModFolder(), "a-red");

    // Choosing no mod stores "none".
    game.press("TXID_CAP_MODS");
    game.press("⇦");
    game.press("TXID_CAP_SELECT");
    EXPECT_EQ(PlayersAccount::account->getParamOfName("lastPlayedMod", "x"), "none");
}

TEST_F(ModsFixture, ABrokenOrPartialAtlasStillStartsTheWorld) {
    for (const std::string folder : {"b-broken", "c-partial"}) {
        SCOPED_TRACE(folder);
        auto game = start();
        game.press("TXID_CAP_MODS");
        browseTo(game, folder);
        game.press("TXID_CAP_SELECT");
        game.press("TXID_CAP_START");
        game.advance(2000);
        EXPECT_EQ(StarApp::app->preloader()->parent(), nullptr);
        // Art that cannot be loaded gives way to the packaged art; a readable atlas that lacks frames is the
        // mod's choice, and only the frames that are there are drawn.
        EXPECT_EQ(Assets::frames("TXS_TOKENBASE").empty(), folder == "c-partial");
        game.advance(1000);
        const int painted = testing::pixelsOfColor(game.screenshot(), modColor);
        if (folder == "c-partial") {
            EXPECT_GT(painted, 0);
        } else {
            EXPECT_EQ(painted, 0);
        }
    }
}

} // namespace
} // namespace tally
