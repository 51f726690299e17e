#include "gui/pages/BackupsPage.h"

#include "NewGameScreen.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/SaveSlotInformer.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/io/Files.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::GameDriver;

TEST(SaveSlotText, RowsCountFromOneWhetherEmptyOrFilled) {
    const FileProperties empty{};
    const FileProperties filled{.exists = true};
    EXPECT_EQ(SaveSlotInformer::describeSlot(0, empty, ""), "<TXID_CAP_EMPTYSLOT 1 >");
    EXPECT_EQ(SaveSlotInformer::describeSlot(0, filled, "Tue Dec 29 2026 12:30"),
              "[TXID_CAP_SAVE 1: Tue Dec 29 2026 12:30 ]");
    EXPECT_EQ(SaveSlotInformer::describeSlot(4, empty, ""), "<TXID_CAP_EMPTYSLOT 5 >");
}

struct BackupsPageInGame : ::testing::Test {
    GameDriver game{{.platformGroup = "PC"}};
    std::shared_ptr<BackupsPage> page;

    void SetUp() override {
        game.press("TXID_CAP_START");
        game.advance(1000);
        ASSERT_NE(NewGameScreen::screen->currentWorld, nullptr);
        open();
    }

    void open() {
        PageParams params;
        params.world = NewGameScreen::screen->currentWorld;
        MainHUD::hud->showPageOfClass<BackupsPage>(std::move(params), MainHUD::pushHidden);
        game.advance(100);
        page = std::static_pointer_cast<BackupsPage>(MainHUD::hud->getPageOfClass(PageClass::of<BackupsPage>()));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
    }

    [[nodiscard]] std::string lastMessageCaption() const {
        const auto& boxes = MainHUD::hud->messageBoxes();
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
            if ((*box)->isVisible()) {
                return (*box)->captionField().getUntranslatedText();
            }
        }
        return {};
    }
};

TEST_F(BackupsPageInGame, SlotsSaveAskBeforeOverwritingAndExportFillsTheClipboard) {
    EXPECT_EQ(page->slot(0).text().getUntranslatedText(), "<TXID_CAP_EMPTYSLOT 1 >");
    EXPECT_FALSE(page->slot(0).loadButton().isVisible());
    game.press("TXID_CAP_SAVE"); // the lowest row's, slot 4
    const auto& filled = page->slot(4).text().getUntranslatedText();
    EXPECT_TRUE(filled.starts_with("[TXID_CAP_SAVE 5: ")) << filled;
    EXPECT_TRUE(page->slot(4).loadButton().isVisible());
    EXPECT_EQ(page->slot(3).text().getUntranslatedText(), "<TXID_CAP_EMPTYSLOT 4 >");

    // A filled slot asks first; No leaves the file as it was.
    const std::string before = filled;
    game.press("TXID_CAP_SAVE");
    EXPECT_EQ(lastMessageCaption(), "TXID_MSG_SLOTTAKEN");
    game.press("TXID_MSGANS_NO");
    EXPECT_EQ(page->slot(4).text().getUntranslatedText(), before);

    game.press("TXID_CAP_EXPORT");
    const std::string text = game.device().scriptedClipboard.held;
    EXPECT_TRUE(text.starts_with("[A|") && text.ends_with("]")) << text;
    EXPECT_EQ(lastMessageCaption(), "TXID_CAP_EXPORTOK");
    game.press("TXID_MSGANS_OK");

    // The number world takes no stored array, so its own export is refused and the page stays.
    game.press("TXID_CAP_IMPORT");
    EXPECT_EQ(lastMessageCaption(), "TXID_CAP_IMPORTINCORRECT");
    game.press("TXID_MSGANS_OK");
    game.device().scriptedClipboard.held.clear();
    game.press("TXID_CAP_IMPORT");
    EXPECT_EQ(lastMessageCaption(), "TXID_CAP_IMPORTNOTHING");
    game.press("TXID_MSGANS_OK");
    EXPECT_TRUE(page->isVisible());

    EXPECT_TRUE(game.device().key(KeyCode::escape));
    EXPECT_FALSE(page->isVisible());
}

/// The second world takes back what it saved: from a slot, from the clipboard, and the rollback after each.
TEST(BackupsPageWithTestWorld, SlotAndClipboardLoadsRestoreTheWorldAndRollbackUndoesThem) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world && world->worldTypeId == testing::TestWorld::id);
    auto& artifacts = *world->artifactsController;
    const auto lamp = artifacts.findArtifactOfCode("lamp");
    world->money = testing::TestWorld::lampPrice;
    ASSERT_TRUE(artifacts.buyArtifact(*lamp));
    game.advance(2000);
    ASSERT_FALSE(world->discoveryController->todoItems.empty()) << "a quest has been launched";

    const auto openPage = [&] {
        PageParams params;
        params.world = world;
        MainHUD::hud->showPageOfClass<BackupsPage>(std::move(params), MainHUD::pushHidden);
        game.advance(100);
    };
    const auto spoil = [&] {
        lamp->quantity = 0;
        world->discoveryController->clear();
    };
    const auto restored = [&] { return lamp->quantity == 1 && !world->discoveryController->todoItems.empty(); };

    openPage();
    game.press("TXID_CAP_SAVE");
    game.press("TXID_CAP_EXPORT");
    game.press("TXID_MSGANS_OK");
    spoil();
    game.press("TXID_CAP_LOAD");
    game.advance(200);
    EXPECT_TRUE(restored()) << "from the slot";
    game.press("TXID_MSGANS_ROLLBACK");
    game.advance(200);
    EXPECT_FALSE(restored()) << "the rollback brings back the world before the load";

    openPage();
    game.press("TXID_CAP_IMPORT");
    game.advance(200);
    EXPECT_TRUE(restored()) << "from the clipboard";
    EXPECT_EQ(world->playStatus, 1);
}

} // namespace
} // namespace tally
