/*
 * Drives the backups page inside a running game: saving to slots, exporting and importing through
 * the clipboard, loading and rolling back. Buttons are pressed by caption through GameDriver, and
 * the outcome is read from the slot texts, the scripted clipboard, the message on top and the
 * world itself. The number world serves the page's own behaviour. The test world can take its
 * saves back, so it serves the restoring and refusing tests, which change the world after saving
 * to see whether a load has touched it.
 */
#include "gui/pages/BackupsPage.h"

#include "NewGameScreen.h"
#include "gameplay/worlds/SaveText.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/SaveSlotInformer.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/io/Files.h"
#include "saves/SaveArray.h"
#include "saves/SaveFiles.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace tally {
namespace {

using testing::GameDriver;

// Slots are indexed from 0 and labelled from 1. An empty one stands in angle brackets, a filled
// one in square brackets with its time.
TEST(SaveSlotText, RowsCountFromOneWhetherEmptyOrFilled) {
    const FileProperties empty{};
    const FileProperties filled{.exists = true};
    EXPECT_EQ(SaveSlotInformer::describeSlot(0, empty, ""), "<TXID_CAP_EMPTYSLOT 1 >");
    EXPECT_EQ(SaveSlotInformer::describeSlot(0, filled, "Tue Dec 29 2026 12:30"),
              "[TXID_CAP_SAVE 1: Tue Dec 29 2026 12:30 ]");
    EXPECT_EQ(SaveSlotInformer::describeSlot(4, empty, ""), "<TXID_CAP_EMPTYSLOT 5 >");
}

/// The caption of the message box on top, empty when none shows.
std::string lastMessageCaption() {
    // Walked from the back, where the topmost box is. Closed boxes stay in the list, so each must
    // be asked whether it shows.
    const auto& boxes = MainHUD::hud->messageBoxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
        if ((*box)->isVisible()) {
            // The untranslated text is the key itself, which keeps the checks independent of the
            // language.
            return (*box)->captionField().getUntranslatedText();
        }
    }
    return {};
}

// The parameters are moved into the page, so every opening builds new ones. The 100 ms let the
// page settle before a test presses its buttons.
void openBackups(GameDriver& game, const std::shared_ptr<World>& world) {
    PageParams params;
    params.world = world;
    MainHUD::hud->showPageOfClass<BackupsPage>(std::move(params), MainHUD::pushHidden);
    game.advance(100);
}

struct BackupsPageInGame : ::testing::Test {
    // Declared before page, so the game is destroyed after the fixture has let go of the page.
    GameDriver game{{.platformGroup = "PC"}};
    std::shared_ptr<BackupsPage> page;

    // Done here and not in a constructor because the ASSERT macros return from the function they
    // stand in, which a constructor does not allow.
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
        // The cast is unchecked; it holds because the page is looked up by the same class.
        page = std::static_pointer_cast<BackupsPage>(MainHUD::hud->getPageOfClass(PageClass::of<BackupsPage>()));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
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
    // Copied now, while the clipboard still holds the export; the test empties it further down.
    const std::string text = game.device().scriptedClipboard.held;
    EXPECT_TRUE(text.starts_with("[A|") && text.ends_with("]")) << text;
    EXPECT_EQ(lastMessageCaption(), "TXID_CAP_EXPORTOK");
    // Each message is answered before the next step, so that the caption read afterwards belongs
    // to that step.
    game.press("TXID_MSGANS_OK");

    // The number world takes no stored array, so its own export is refused and the page stays.
    game.press("TXID_CAP_IMPORT");
    EXPECT_EQ(lastMessageCaption(), "TXID_CAP_IMPORTINCORRECT");
    game.press("TXID_MSGANS_OK");
    // An empty clipboard gets a message of its own, different from the one for text that cannot be
    // used.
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
    // Exactly the price, so that the purchase succeeds.
    world->money = testing::TestWorld::lampPrice;
    ASSERT_TRUE(artifacts.buyArtifact(*lamp));
    game.advance(2000);
    ASSERT_FALSE(world->discoveryController->todoItems.empty()) << "a quest has been launched";

    const auto openPage = [&] { openBackups(game, world); };
    // Damages two separate parts of the world. restored() asks for both, so a load that brings
    // back just one of them fails.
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
    // Load buttons show on filled slots, so this reaches the slot saved above.
    game.press("TXID_CAP_LOAD");
    game.advance(200);
    EXPECT_TRUE(restored()) << "from the slot";
    game.press("TXID_MSGANS_ROLLBACK");
    game.advance(200);
    // The world before the load was the spoiled one, so a working rollback makes restored() false
    // again.
    EXPECT_FALSE(restored()) << "the rollback brings back the world before the load";

    openPage();
    // The clipboard still holds the export made before the world was spoiled.
    game.press("TXID_CAP_IMPORT");
    game.advance(200);
    EXPECT_TRUE(restored()) << "from the clipboard";
    EXPECT_EQ(world->playStatus, 1);
}

/// A save of the right world and version whose blocks or objects a load could not read is refused before it
/// replaces anything, whether it comes from the clipboard, as JSON, or from a slot.
TEST(BackupsPageWithTestWorld, ASaveThatCannotBeReadWholeIsRefusedAndChangesNothing) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world && world->worldTypeId == testing::TestWorld::id);
    SaveArray good;
    world->save2Ar(good, 0);
    // The object lists are saved alone to learn their length. They end the full save, so they
    // start at its size less theirs: with 500 values in all and 20 in the lists, at 480.
    SaveArray lists;
    world->saveVectorsOfObjects2Ar(lists, 0);
    const int objectsAt = good.size() - lists.size();
    const int blocksAt = World::headerSlots + World::ownValueSlots;
    // Confirms the computed place before the damages below write to it.
    ASSERT_EQ(good.at(objectsAt), 1) << "one list";
    ASSERT_EQ(good.at(objectsAt + 1), 1) << "holding the first marker";
    // Set after the good save was taken, so any load that goes through shows as a different
    // amount.
    world->money = 42;

    const auto unchanged = [&] {
        EXPECT_EQ(world->money, 42);
        EXPECT_EQ(world->playStatus, 1);
        EXPECT_FALSE(world->loader().isLoading());
        // Guards the index on the next line, though a failure here leaves just this lambda and not
        // the test.
        ASSERT_EQ(world->vecs4Objects.size(), 1U);
        EXPECT_EQ(world->vecs4Objects[0].size(), 1U);
    };
    // Opens the page anew for each text and reads the caption before OK closes the message.
    const auto importRefused = [&](const std::string& text) {
        game.device().scriptedClipboard.held = text;
        openBackups(game, world);
        game.press("TXID_CAP_IMPORT");
        game.advance(200);
        EXPECT_EQ(lastMessageCaption(), "TXID_CAP_IMPORTINCORRECT");
        game.press("TXID_MSGANS_OK");
        unchanged();
    };

    struct Damage {
        const char* name;
        std::function<void(SaveArray&)> change;
    };
    const Damage damages[] = {
        {"eight controller blocks", [&](SaveArray& ar) { ar.set(blocksAt, 8); }},
        {"a clock history longer than the save", [&](SaveArray& ar) { ar.set(blocksAt + 7, 1e6); }},
        {"cut among the blocks", [&](SaveArray& ar) { ar.resize(blocksAt + 10); }},
        {"an object of no class", [&](SaveArray& ar) { ar.set(objectsAt + 2, 99); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A fresh copy each time: the damages must not add up, and the good save is needed whole
        // at the end.
        SaveArray ar = good;
        damage.change(ar);
        importRefused(makeSaveText(ar));
    }

    nlohmann::json record;
    world->save2Ob(record);
    // Differs from the 42 in the world, so a record taken by mistake would be noticed.
    record["money"] = 7;
    auto noLists = record;
    noLists.erase("vectorsObs");
    auto tooManyBlocks = record;
    tooManyBlocks["paramsControllers"][0] = 8;
    for (const auto& damaged : {noLists, tooManyBlocks}) {
        importRefused(damaged.dump());
    }

    SaveArray badSlot = good;
    damages[0].change(badSlot);
    const auto& files = WorldEnvironment::get().account().saveFiles();
    // Written straight to the file of slot 0, past the page, so the page meets the damaged save
    // when it opens.
    files.saveAr2File(badSlot, files.getBkpSavePath4World(world->worldTypeId, 0));
    openBackups(game, world);
    game.press("TXID_CAP_LOAD");
    game.advance(200);
    // A refused slot load shows no message, unlike a refused import.
    EXPECT_EQ(lastMessageCaption(), "");
    unchanged();

    // The same save undamaged still loads.
    game.device().scriptedClipboard.held = makeSaveText(good);
    game.press("TXID_CAP_IMPORT");
    game.advance(200);
    EXPECT_EQ(lastMessageCaption(), "TXID_MSG_LOADING_COMPLETE");
    // The good save was taken before money became 42, so a real load replaces that amount.
    EXPECT_NE(world->money, 42);
}

} // namespace
} // namespace tally
