// The mods page: browse the mods found beside the program and choose one, or none, for the next world start.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <memory>
#include <string_view>

namespace tally {

class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class PreStartPage;
class SmallButton;

/// The arrows change the mods registry's selection at once, so the next world start uses what is shown even
/// without SELECT; SELECT also remembers it for later runs.
class ModsSelectionPage : public InterfacePage {
public:
    static constexpr std::string_view className = "ModsSelectionPage";

    ModsSelectionPage();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const MultilangTextField& modName() const { return *nameText; }
    [[nodiscard]] const MultilangTextField& description() const { return *descriptionText; }
    [[nodiscard]] const BitBtn& selectButton() const { return *selectBtn; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void showSelection();
    void placeBelowDescription();
    void onSelect();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::shared_ptr<MultilangTextField> nameText;
    std::shared_ptr<MultilangTextField> descriptionText;
    std::shared_ptr<BitBtn> prevBtn;
    std::shared_ptr<BitBtn> nextBtn;
    std::shared_ptr<BitBtn> selectBtn;
    std::weak_ptr<InterfacePage> pageCaller;
};

} // namespace tally
