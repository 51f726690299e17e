// The builder of the main caption button, which most pages make their buttons with.
#include "Routines.h"
#include "gui/buttons/BitBtn.h"

namespace tally {

std::shared_ptr<BitBtn> Routines::buildBitBtn(std::string_view cap, std::int32_t icId, DisplayContainer* par,
                                              std::function<void(BasicButton&)> onClick, std::int32_t ax,
                                              std::int32_t ay) {
    auto button = std::make_shared<BitBtn>();
    if (icId == -1) {
        button->setIconTextMode(IconTextMode::text);
    } else {
        button->setIcon(icId);
    }
    button->setCaption(cap);
    button->setPosition(ax, ay);
    button->registerOnUpFunction(std::move(onClick));
    if (par != nullptr) {
        par->addChild(button);
    }
    return button;
}

} // namespace tally
