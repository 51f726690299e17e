// The parts that panel pages share: the dark panel, the close button, the keys that close a page, and the
// switches of sound, window mode and data consent that the in-game menus offer.
#pragma once

#include "gui/buttons/BasicButton.h"
#include "gui/pages/PageParams.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tally {

class BitBtn;
class InterfacePage;
class World;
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

/// Opens a page over the open ones, which go on the back stack so that its Back and Escape return to them; the
/// world, when there is one, goes to the page.
void openOverOpenPages(const PageClass& cls, std::weak_ptr<World> world = {});

/// A caption-only text button of this width, added to the page.
std::shared_ptr<BitBtn> addTextButton(InterfacePage& page, std::string_view caption, double width,
                                      std::function<void(BasicButton&)> onUp);

/// A small button with the icon of this code, added to the page or to a card on it.
std::shared_ptr<SmallButton> addSmallButton(DisplayContainer& page, std::string_view icon,
                                            std::function<void(BasicButton&)> onUp);

/// The pair of small buttons that put the desktop window into full screen and back. They stand in one place and
/// at most one shows: the one that leaves the present mode, and neither away from the desktop.
struct WindowModeButtons {
    std::shared_ptr<SmallButton> fullScreen;
    std::shared_ptr<SmallButton> window;

    /// Follows the window's real mode, which the system may have changed since the last press.
    void showForCurrentMode() const;
    void setPosition(double x, double y) const;
};
WindowModeButtons addWindowModeButtons(InterfacePage& page);

/// Text buttons of this width that open the credits page, open the maker's other games in the browser, and quit
/// the game; the quit button shows on the desktop only.
std::shared_ptr<BitBtn> addCreditsButton(InterfacePage& page, double width);
std::shared_ptr<BitBtn> addMoreGamesButton(InterfacePage& page, double width);
std::shared_ptr<BitBtn> addQuitButton(InterfacePage& page, double width);

/// The in-game menus' language button: the interface-language page opens over the open pages.
std::shared_ptr<SmallButton> addLanguageButton(InterfacePage& page);
/// The in-game menus' button that withdraws the data consent, on phones and tablets only; none elsewhere.
std::shared_ptr<SmallButton> addConsentButton(InterfacePage& page);

/// A small button that switches the sound and shows whether it is on.
std::shared_ptr<SmallButton> addSoundButton(InterfacePage& page);
/// The sound may be switched elsewhere, on the start page for one, while the page is kept.
void showSoundIcon(SmallButton& button);

/// Opens the consent page in place of every other page, stores the withdrawal on disk at once and has the ad
/// service ask again.
void withdrawDataConsent();

} // namespace PageParts
} // namespace tally
