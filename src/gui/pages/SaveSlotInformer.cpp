// A backup slot's row: refreshing its text from the slot file, and its save and load presses.
#include "gui/pages/SaveSlotInformer.h"

#include "Routines.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/BackupsPage.h"
#include "gui/text/MultilangTextField.h"
#include "platform/loop/Calendar.h"
#include "saves/SaveFiles.h"

#include <fmt/format.h>

namespace tally {
namespace {

/// Room between the text and the buttons at each end of the row.
constexpr double textMargin = 20;
/// The glyphs stand below the field's origin; this brings the text's middle to the buttons' middle.
constexpr double textDrop = 18;

std::string localDateAndTime(double wallMs) {
    const Calendar calendar(WorldEnvironment::get().clock());
    const LocalDate date = calendar.dateOf(wallMs);
    return fmt::format("{} {:02}:{:02}", Calendar::shortEnglish(date), date.hour, date.minute);
}

} // namespace

SaveSlotInformer::SaveSlotInformer(BackupsPage& page, std::int32_t slotId, double rowWidth)
    : slotId(slotId), parPage(page) {
    dataTx = MultilangTextField::create("", {.maxWidth = static_cast<int>(rowWidth - 2 * (buttonWidth + textMargin)),
                                             .maxLines = 2,
                                             .fontScale = 0.7,
                                             .tint = 0xFFFFFF,
                                             .wrapMode = WrapMode::scale,
                                             .needsImmediateChangeOnLangChange = true});
    addChild(dataTx);
    saveBtn =
        Routines::buildBitBtn("TXID_CAP_SAVE", -1, this, lifeGuard.whileAlive([this](BasicButton&) { onSavePress(); }));
    saveBtn->setBaseWidth(buttonWidth);
    loadBtn =
        Routines::buildBitBtn("TXID_CAP_LOAD", -1, this, lifeGuard.whileAlive([this](BasicButton&) { onLoadPress(); }));
    loadBtn->setBaseWidth(buttonWidth);
    loadBtn->setVisible(false);
    setRowWidth(rowWidth);
}

void SaveSlotInformer::setRowWidth(double rowWidth) {
    saveBtn->setPosition(-rowWidth / 2 + buttonWidth / 2, 0);
    loadBtn->setPosition(rowWidth / 2 - buttonWidth / 2, 0);
    dataTx->setMaxTextWidth(rowWidth - 2 * (buttonWidth + textMargin));
    // Centred on the row's middle whatever the number of lines.
    dataTx->setY(-dataTx->getTextHeight() / 2 + textDrop);
}

std::string SaveSlotInformer::describeSlot(std::int32_t slotId, const FileProperties& file,
                                           const std::string& dateText) {
    const std::string number = std::to_string(slotId + 1);
    if (file.exists) {
        return "[TXID_CAP_SAVE " + number + ": " + dateText + " ]";
    }
    return "<TXID_CAP_EMPTYSLOT " + number + " >";
}

void SaveSlotInformer::init(std::int32_t worldTypeId) {
    worldId = worldTypeId;
    myFileProps = WorldEnvironment::get().account().saveFiles().getFileProperties(slotPath());
    loadBtn->setVisible(myFileProps.exists);
    dataTx->showText(
        describeSlot(slotId, myFileProps, myFileProps.exists ? localDateAndTime(myFileProps.modificationDate) : ""));
    dataTx->setY(-dataTx->getTextHeight() / 2 + textDrop);
}

void SaveSlotInformer::onSavePress() {
    if (!myFileProps.exists) {
        parPage.saveWorld2Slot(slotId);
        return;
    }
    // The answer may come after the art switch has dropped the page.
    MainHUD::hud->showMessage("TXID_MSG_SLOTTAKEN", "TXID_MSG_SLOTTAKENCONFIRM", {"TXID_MSGANS_YES", "TXID_MSGANS_NO"},
                              {lifeGuard.whileAlive([this] { parPage.saveWorld2Slot(slotId); }), {}});
}

void SaveSlotInformer::onLoadPress() {
    myFileProps = WorldEnvironment::get().account().saveFiles().getFileProperties(slotPath());
    if (myFileProps.exists) {
        parPage.loadWorldFromSlot(slotId);
    }
}

std::string SaveSlotInformer::slotPath() const {
    return WorldEnvironment::get().account().saveFiles().getBkpSavePath4World(worldId, slotId);
}

} // namespace tally
