// Laying out the backups page, saving and loading its slots, and the export and import of the save text.
#include "gui/pages/BackupsPage.h"

#include "Routines.h"
#include "StageSizeManager.h"
#include "gameplay/worlds/SaveText.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/SaveSlotInformer.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Clipboard.h"
#include "saves/SaveArray.h"
#include "saves/SaveFiles.h"

#include <algorithm>

namespace tally {
namespace {

// Connects the page's rows and buttons to three ways of moving a world's state: slot files, the
// clipboard and the running world itself. Saving and exporting both write the world into a
// SaveArray first; loading and importing hand data back to the world and close the page on
// success. The world is held weakly and locked at the start of each action, which ends quietly if
// it is gone. Opening the page and saving to a slot both have the rows read again.
constexpr double sideMargin = 40;
constexpr double buttonsFromCentre = 200;
constexpr double belowRows = 10;
constexpr double explanationTop = 770;
/// Room kept under the page on a screen too short for it.
constexpr double bottomRoom = 10;
/// The background's top border stands above the page's origin.
constexpr double borderAbove = 45;

// Read from the current sizes at each call, so alignOnScreen picks up a changed screen.
double pageWidth() {
    return GuiEnvironment::current->sizes().fitterWidth;
}

} // namespace

BackupsPage::BackupsPage() {
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    bigCap = MultilangTextField::create("TXID_CAP_MAKEBACKUPS", {.y = 30,
                                                                 .maxWidth = static_cast<int>(pageWidth() - 160),
                                                                 .maxLines = 2,
                                                                 .tint = 0xFFFFFF,
                                                                 .wrapMode = WrapMode::scale,
                                                                 .needsImmediateChangeOnLangChange = true});
    addChild(bigCap);
    for (std::int32_t index = 0; index < numSlots; ++index) {
        auto row = std::make_shared<SaveSlotInformer>(*this, index, pageWidth() - 2 * sideMargin);
        row->setPosition(0, rowsTop + rowsApart * index);
        addChild(row);
        slots[static_cast<std::size_t>(index)] = row;
    }
    // Five rows from 190, 100 apart, end the row area at 690, so the buttons stand at 700, above
    // the explanation at 770.
    const double buttonsY = rowsTop + rowsApart * numSlots + belowRows;
    exportBtn =
        Routines::buildBitBtn("TXID_CAP_EXPORT", -1, this, whileAlive([this](BasicButton&) { exportSave(); }),
                              static_cast<std::int32_t>(buttonsFromCentre), static_cast<std::int32_t>(buttonsY));
    importBtn =
        Routines::buildBitBtn("TXID_CAP_IMPORT", -1, this, whileAlive([this](BasicButton&) { importSave(); }),
                              static_cast<std::int32_t>(-buttonsFromCentre), static_cast<std::int32_t>(buttonsY));
    explCap = MultilangTextField::create("TXID_CAP_BACKUPSEXPLANATION",
                                         {.y = static_cast<int>(explanationTop),
                                          .maxWidth = static_cast<int>(pageWidth() - 2 * sideMargin),
                                          .maxLines = 3,
                                          .fontScale = 0.7,
                                          .tint = 0xFFFFFF,
                                          .wrapMode = WrapMode::scale,
                                          .needsImmediateChangeOnLangChange = true});
    addChild(explCap);
    // Must come last, since it dereferences the background, the close button, the texts and each
    // row.
    alignOnScreen();
}

void BackupsPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    myWorld = paramsOb.world;
}

// The rows are refreshed after the base class has handled the parameters, since refreshSlots needs
// the world they carry.
void BackupsPage::show(const PageParams& paramsOb) {
    InterfacePage::show(paramsOb);
    refreshSlots();
}

void BackupsPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = pageWidth();
    const double top = 120 + sizes.topMenuDelta;
    // The origin is the middle of the screen's width, so children at x = 0 are centred and the two
    // lower buttons stand at equal distances either side.
    setPosition(sizes.gameWidth / 2.0, top);
    // The page is taller than a landscape screen leaves under its top, so there it shrinks to fit.
    const double room = sizes.gameHeight - top - bottomRoom;
    // With topMenuDelta at 0, a height of 640 leaves room for 510, and 510 / 905 gives a scale of
    // about 0.56. From a height of 1035 the page keeps its full size, as the scale is capped at 1.
    setScale(std::min(1.0, room / (pageHeight - borderAbove)));
    bgd->setDims(width, pageHeight);
    closeBtn->setPosition(width / 2 - 50, 0);
    bigCap->setMaxTextWidth(width - 160);
    for (const auto& row : slots) {
        row->setRowWidth(width - 2 * sideMargin);
    }
    explCap->setMaxTextWidth(width - 2 * sideMargin);
}

bool BackupsPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, true);
}

void BackupsPage::refreshSlots() {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    for (const auto& row : slots) {
        row->init(world->worldTypeId);
    }
}

// The refresh follows the write so that the rows are read with the new file in place.
void BackupsPage::saveWorld2Slot(std::int32_t slot) {
    const auto world = myWorld.lock();
    if (!world || !world->canBSaved()) {
        return;
    }
    SaveArray ar;
    world->save2Ar(ar, 0);
    const auto& files = WorldEnvironment::get().account().saveFiles();
    files.saveAr2File(ar, files.getBkpSavePath4World(world->worldTypeId, slot));
    refreshSlots();
}

void BackupsPage::loadWorldFromSlot(std::int32_t slot) {
    const auto world = myWorld.lock();
    if (!world) {
        return;
    }
    const auto& files = WorldEnvironment::get().account().saveFiles();
    auto ar = files.loadArFromFile(files.getBkpSavePath4World(world->worldTypeId, slot));
    // The order of the tests matters: the array is dereferenced only once it is known to exist,
    // and the world is asked to read it whole only after giving the loadable verdict. Any failure
    // leaves the running world and the page as they are.
    if (!ar || ar->empty() || world->canLoadGameFromAr(*ar) != LoadVerdict::loadable || !world->readsWhole(*ar)) {
        return;
    }
    // The rollback must be taken before the load, while the world still holds the state the player
    // may want back. Both arrays are moved into the call and must not be used after it.
    SaveArray rollback;
    world->save2Ar(rollback, 0);
    world->loadGameFromSpecificAr(std::move(*ar), std::move(rollback));
    hide();
}

void BackupsPage::exportSave() {
    const auto world = myWorld.lock();
    if (!world || !world->canBSaved() || MenuCommandsPerformer::self == nullptr) {
        return;
    }
    SaveArray ar;
    world->save2Ar(ar, 0);
    auto& clipboard = MenuCommandsPerformer::self->clipboard();
    // Emptying the clipboard first, where that succeeds, keeps older text from being taken for the
    // export if the second write fails. The success notice depends on that second write alone.
    clipboard.setText("");
    if (!clipboard.setText(makeSaveText(ar))) {
        return;
    }
    showNotice("TXID_CAP_EXPORTOK", "TXID_MSG_CLIPBOARD");
}

// An empty clipboard and a text the world does not accept get different notices, and both leave
// the page open for another try.
void BackupsPage::importSave() {
    const auto world = myWorld.lock();
    if (!world || MenuCommandsPerformer::self == nullptr) {
        return;
    }
    const std::string text = MenuCommandsPerformer::self->clipboard().text();
    if (text.empty()) {
        showNotice("TXID_CAP_IMPORTNOTHING", "TXID_MSG_MUSTIMPORTFROMCLIPBOARD");
        return;
    }
    const auto sorted = sortSaveText(text);
    // Zero means the text was accepted; any other result falls through to the notice.
    if (world->try2LoadFromString(sorted.body, sorted.format) == 0) {
        hide();
        return;
    }
    showNotice("TXID_CAP_IMPORTINCORRECT", "TXID_MSG_NOTASAVETEXT");
}

void BackupsPage::showNotice(std::string_view caption, std::string_view text) {
    MainHUD::hud->showMessage(std::string(caption), std::string(text), {"TXID_MSGANS_OK"});
}

} // namespace tally
