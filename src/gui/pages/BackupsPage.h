// The backups page: five backup slots of the current world, and the world save text through the clipboard.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tally {

class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class SaveSlotInformer;
class SmallButton;
class World;

/// Opened over the world menu with the world in its parameters. A slot or import load goes on in the world after
/// the page has closed, and the rollback copy taken first lets the player return to the world as it was.
class BackupsPage : public InterfacePage {
public:
    static constexpr std::string_view className = "BackupsPage";
    static constexpr std::int32_t numSlots = 5;
    static constexpr double pageHeight = 950;
    static constexpr double rowsTop = 190;
    static constexpr double rowsApart = 100;

    BackupsPage();

    void show(const PageParams& paramsOb) override;
    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    /// Nothing happens while the world cannot be saved.
    void saveWorld2Slot(std::int32_t slot);
    /// Nothing happens when the file cannot be read or the world refuses its array.
    void loadWorldFromSlot(std::int32_t slot);
    void exportSave();
    void importSave();

    [[nodiscard]] const SaveSlotInformer& slot(std::int32_t index) const { return *slots.at(index); }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void refreshSlots();
    void showNotice(std::string_view caption, std::string_view text);

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> bigCap;
    std::array<std::shared_ptr<SaveSlotInformer>, numSlots> slots;
    std::weak_ptr<World> myWorld;
    std::shared_ptr<BitBtn> exportBtn;
    std::shared_ptr<BitBtn> importBtn;
    std::shared_ptr<MultilangTextField> explCap;
};

} // namespace tally
