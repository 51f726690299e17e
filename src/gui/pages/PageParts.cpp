// The panel and close controls that the pages share.
#include "gui/pages/PageParts.h"

#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/InterfacePage.h"
#include "platform/device/Input.h"

namespace tally::PageParts {
namespace {

constexpr double panelAlpha = 0.8;

} // namespace

std::shared_ptr<NinePartsBgd> addPanel(InterfacePage& page) {
    auto panel = std::make_shared<NinePartsBgd>();
    panel->setAlpha(panelAlpha);
    page.addChild(panel);
    return panel;
}

std::shared_ptr<SmallButton> addCloseButton(InterfacePage& page) {
    auto button = std::make_shared<SmallButton>(0);
    button->setIconByCode("close");
    button->registerOnUpFunction(onPage<InterfacePage>([](InterfacePage& owner, BasicButton&) { owner.hide(); }));
    page.addChild(button);
    return button;
}

bool closeOnBackKey(InterfacePage& page, const SmallButton& closeButton, const KeyEvent& e, bool showPrevious) {
    if (!page.isVisible() || !closeButton.isVisible()) {
        return false;
    }
    if (e.keyCode != KeyCode::back && e.keyCode != KeyCode::escape) {
        return false;
    }
    page.hide(showPrevious);
    return true;
}

} // namespace tally::PageParts
