// One row of the backups page: what its backup slot holds, and its save and load buttons.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"
#include "platform/io/Files.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally {

class BackupsPage;
class BitBtn;
class MultilangTextField;

/// The load button and the overwrite question follow the file as the last refresh found it; the load press
/// looks at the file again.
class SaveSlotInformer : public DisplayContainer {
public:
    static constexpr double buttonWidth = 200;

    /// The row of slot `slotId` (0 to 4), `rowWidth` wide and centred on x = 0.
    SaveSlotInformer(BackupsPage& page, std::int32_t slotId, double rowWidth);

    /// Reads the slot file of the world again and shows what it holds.
    void init(std::int32_t worldTypeId);
    void setRowWidth(double rowWidth);

    /// "[SAVE 1: date ]" for a filled slot, "<EMPTY SLOT 1 >" for an empty one: rows count from 1 either way.
    [[nodiscard]] static std::string describeSlot(std::int32_t slotId, const FileProperties& file,
                                                  const std::string& dateText);

    [[nodiscard]] const MultilangTextField& text() const { return *dataTx; }
    [[nodiscard]] const BitBtn& loadButton() const { return *loadBtn; }

    void onSavePress();
    void onLoadPress();

private:
    [[nodiscard]] std::string slotPath() const;

    std::int32_t slotId;
    std::int32_t worldId = 0;
    std::shared_ptr<MultilangTextField> dataTx;
    std::shared_ptr<BitBtn> saveBtn;
    std::shared_ptr<BitBtn> loadBtn;
    BackupsPage& parPage;
    FileProperties myFileProps;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
