// The parts that panel pages share: the dark panel, the close button and the keys that close a page.
#pragma once

#include "gui/buttons/BasicButton.h"

#include <functional>
#include <memory>

namespace tally {

class InterfacePage;
class NinePartsBgd;
class SmallButton;
struct KeyEvent;

namespace PageParts {

/// A button callback that reaches its page through the button's parent, which the page clears when it goes:
/// a queued press may run after the page has been dropped.
template <typename Page, typename Action>
[[nodiscard]] std::function<void(BasicButton&)> onPage(Action action) {
    return [action = std::move(action)](BasicButton& pressed) {
        if (auto* page = dynamic_cast<Page*>(pressed.parent())) {
            action(*page, pressed);
        }
    };
}

/// The nine-slice panel behind a page's content, at the page's usual opacity.
std::shared_ptr<NinePartsBgd> addPanel(InterfacePage& page);

/// A close button whose release hides the page without reopening the one under it.
std::shared_ptr<SmallButton> addCloseButton(InterfacePage& page);

/// Back and Escape close a visible page while its close button shows; sub-pages then reopen the page under
/// them. Whether the key was taken.
bool closeOnBackKey(InterfacePage& page, const SmallButton& closeButton, const KeyEvent& e, bool showPrevious);

} // namespace PageParts
} // namespace tally
