/*
 * Draws a message box with the real baked art on a windowless device, then checks button colours
 * in a screenshot and the effect of a tap. `BakedInterface` connects the parts: the device's
 * touches go to the dispatcher, and its frames drive the HUD and the dispatcher. Nothing is drawn
 * or answered until the device is advanced.
 */
#include "Assets.h"
#include "StageSizeManager.h"
#include "gui/FancyGuiController.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"
#include "platform/loop/Random.h"
#include "support/LoadedArt.h"
#include "support/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tally {
namespace {

namespace fs = std::filesystem;

/// The build bakes the art beside the binaries.
fs::path buildFolder() {
    // Follows the Linux link to the running program and goes up two levels, so /build/tests/x
    // gives /build whatever the working directory is. It throws if the link can't be read.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// The interface on the baked art, on a windowless device whose touches and frames drive it as the game's would.
struct BakedInterface {
    testing::ScriptedDevice device{1280, 960};
    Files files{DataFolders{.application = buildFolder(), .storage = buildFolder() / "unused-storage"}};
    StageSizeManager sizes{"PC", "Itch"};
    Random random{3};
    std::unique_ptr<GuiEnvironment> environment;
    std::unique_ptr<MainHUD> hud;
    FancyGuiController dispatcher;
    // The subscriptions are declared last and so are destroyed first, before the HUD and
    // dispatcher their callbacks use.
    Subscription touches;
    Subscription frames;

    BakedInterface() {
        // The fatal ASSERT macros return from the function and can't be used in a constructor, so
        // a failed load is reported and the set-up goes on.
        EXPECT_TRUE(testing::loadCommonArt(device, files));
        sizes.setupScales({.stageWidth = 1280, .stageHeight = 960, .visibleWidth = 1280, .visibleHeight = 960});
        environment = std::make_unique<GuiEnvironment>(GuiEnvironment::Setup{
            .loop = device.eventLoop(),
            .random = random,
            .sizes = sizes,
            .texture = [](std::string_view key) { return Assets::texture(key); },
            .frames = [](std::string_view key) { return Assets::frames(key); },
        });
        auto& stage = device.display().stage();
        stage.setColor(0x444444);
        hud = std::make_unique<MainHUD>(device.display().stagePointer());
        touches = stage.onTouch([this, &stage](const TouchEvent& e) { dispatcher.handleTouch(e, stage); });
        frames = device.display().onFrame([this](double) {
            hud->onFrame();
            dispatcher.onFrame();
        });
    }
    // Runs before any member is destroyed, so the art is released while the device still exists.
    ~BakedInterface() { Assets::shutdown(); }
};

// Drops the lowest byte, so that 0x1B7640FF compares as 0x1B7640. Fractions of a coordinate are
// cut off, not rounded.
std::uint32_t rgbAt(const Bitmap& picture, Point at) {
    return picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) >> 8;
}

TEST(MessageBoxPicture, DrawsTheBakedPanelButtonsAndTextAndAnswersATap) {
    BakedInterface ui;
    std::vector<int> answers;
    const auto box = ui.hud->showMessage("TXID_CAP_START", "Two lines of text\nin the bitmap font.", {"Yes", "No"},
                                         {[&] { answers.push_back(0); }, [&] { answers.push_back(1); }}, {},
                                         {.highlightedButtonId = 0});
    ui.device.advance(100);
    const Bitmap picture = ui.device.screenshot();

    const auto yes = box->buttons()[0];
    const auto no = box->buttons()[1];
    // The point is 60 units along the button's own x axis, turned into stage coordinates. These
    // serve directly as pixel positions because stage and device are both 1280 by 960.
    const Point yesCentre = yes->localToGlobal({60, 0});
    const Point noCentre = no->localToGlobal({60, 0});
    EXPECT_EQ(rgbAt(picture, yesCentre), 0x1B7640u) << "highlighted";
    EXPECT_EQ(rgbAt(picture, noCentre), 0x2563C4u) << "standard";

    ui.device.tap(noCentre);
    ui.device.advance(100);
    // Exactly one entry shows that the tap ran the second effect once and the first not at all.
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(box->isVisible());
}

} // namespace
} // namespace tally
