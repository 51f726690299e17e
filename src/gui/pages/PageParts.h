// The parts that panel pages share: the dark panel, the close button and the keys that close a page.
#pragma once

#include <memory>

namespace tally {

class InterfacePage;
class NinePartsBgd;
class SmallButton;
struct KeyEvent;

namespace PageParts {

/// The nine-slice panel behind a page's content, at the page's usual opacity.
std::shared_ptr<NinePartsBgd> addPanel(InterfacePage& page);

/// A close button whose release hides the page without reopening the one under it.
std::shared_ptr<SmallButton> addCloseButton(InterfacePage& page);

/// Back and Escape close a visible page while its close button shows; sub-pages then reopen the page under
/// them. Whether the key was taken.
bool closeOnBackKey(InterfacePage& page, const SmallButton& closeButton, const KeyEvent& e, bool showPrevious);

} // namespace PageParts
} // namespace tally
