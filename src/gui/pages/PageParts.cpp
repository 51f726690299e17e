// The panel and close controls that the pages share.
#include "gui/pages/PageParts.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "Routines.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/InterfacePage.h"
#include "gui/pages/LanguageSelectionPage.h"
#include "managers/SoundPlayer.h"
#include "platform/device/Input.h"

namespace tally::PageParts {
namespace {

// Builds the controls that several pages have in common, so that they look and act alike. Each
// builder makes a control, adds it to the page it is given and returns it, leaving the placing to
// the page. Handlers that reach the page or its buttons through captured pointers are wrapped in
// the page's whileAlive, while several that use only global objects are passed as they are. Small
// buttons come from addIconFrameButton and text buttons from addTextButton, so a change there
// reaches all of them.
constexpr double panelAlpha = 0.8;
/// Frames of the small-button icon list.
constexpr int fullScreenIcon = 68;
constexpr int windowIcon = 70;

// The handler may be empty: addWindowModeButtons passes none at first and registers its own once
// both buttons exist.
std::shared_ptr<SmallButton> addIconFrameButton(DisplayContainer& page, int iconFrame,
                                                std::function<void(BasicButton&)> onUp) {
    auto button = std::make_shared<SmallButton>(iconFrame);
    button->registerOnUpFunction(std::move(onUp));
    page.addChild(button);
    return button;
}

} // namespace

std::shared_ptr<NinePartsBgd> addPanel(InterfacePage& page) {
    auto panel = std::make_shared<NinePartsBgd>();
    panel->setAlpha(panelAlpha);
    page.addChild(panel);
    return panel;
}

std::shared_ptr<SmallButton> addCloseButton(InterfacePage& page) {
    // The handler holds the page by reference, so it depends on whileAlive to keep a late press
    // from reaching a destroyed page.
    return addSmallButton(page, "close", page.whileAlive([&page](BasicButton&) { page.hide(); }));
}

// True means the key was used up by closing the page. A hidden close button blocks the key too, so
// a page that may not be closed by button cannot be closed by back or escape either.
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

void openOverOpenPages(const PageClass& cls, std::weak_ptr<World> world) {
    PageParams params;
    // The parameters hold the world weakly, so an open page does not prolong its life through
    // them; with no world given the pointer is simply empty.
    params.world = std::move(world);
    MainHUD::hud->showPageOfClass(cls, std::move(params), MainHUD::pushHidden);
}

std::shared_ptr<BitBtn> addTextButton(InterfacePage& page, std::string_view caption, double width,
                                      std::function<void(BasicButton&)> onUp) {
    auto button = Routines::buildBitBtn(caption, -1, &page, std::move(onUp));
    button->setBaseWidth(width);
    return button;
}

std::shared_ptr<SmallButton> addSmallButton(DisplayContainer& page, std::string_view icon,
                                            std::function<void(BasicButton&)> onUp) {
    // Frame 0 is only a starting value, replaced at once by the icon that the code names.
    auto button = addIconFrameButton(page, 0, std::move(onUp));
    button->setIconByCode(icon);
    return button;
}

// At most one of the two shows: in full screen on a PC it is the window button, in a window the
// full-screen button, and elsewhere neither. The full-screen state is asked for only on a PC.
void WindowModeButtons::showForCurrentMode() const {
    const bool isPC = Main::self->isPC();
    const bool isFullScreen = isPC && Main::self->isPCFullScreen();
    fullScreen->setVisible(isPC && !isFullScreen);
    window->setVisible(isPC && isFullScreen);
}

// Both share one place, since they are never shown together by showForCurrentMode or by a press.
void WindowModeButtons::setPosition(double x, double y) const {
    fullScreen->setPosition(x, y);
    window->setPosition(x, y);
}

WindowModeButtons addWindowModeButtons(InterfacePage& page) {
    // Both are made without handlers because each press changes both buttons, so the two pointers
    // must exist before either handler can be built.
    WindowModeButtons buttons{.fullScreen = addIconFrameButton(page, fullScreenIcon, {}),
                              .window = addIconFrameButton(page, windowIcon, {})};
    // Each press swaps the pair; the page holds both buttons for as long as their presses reach it.
    const auto swapTo = [full = buttons.fullScreen.get(), windowed = buttons.window.get()](bool toFullScreen) {
        if (!Main::self->isPC()) {
            return;
        }
        if (toFullScreen) {
            Main::self->startPCFullScreen();
        } else {
            Main::self->startPCWindowScreen();
        }
        // The pair follows the mode just requested; unlike showForCurrentMode, this does not ask
        // Main which mode is in force.
        full->setVisible(!toFullScreen);
        windowed->setVisible(toFullScreen);
    };
    buttons.fullScreen->registerOnUpFunction(page.whileAlive([swapTo](BasicButton&) { swapTo(true); }));
    buttons.window->registerOnUpFunction(page.whileAlive([swapTo](BasicButton&) { swapTo(false); }));
    buttons.showForCurrentMode();
    return buttons;
}

std::shared_ptr<BitBtn> addCreditsButton(InterfacePage& page, double width) {
    return addTextButton(page, "TXID_CAP_CREDITS", width, [](BasicButton&) {
        // With no performer the press does nothing; the button itself is there regardless.
        if (auto* performer = MenuCommandsPerformer::self) {
            performer->showCreditsMessage();
        }
    });
}

std::shared_ptr<BitBtn> addMoreGamesButton(InterfacePage& page, double width) {
    return addTextButton(page, "TXID_CAP_MOREGAMES", width, [](BasicButton&) {
        if (auto* performer = MenuCommandsPerformer::self) {
            performer->openLinkByCode("moreGames");
        }
    });
}

std::shared_ptr<BitBtn> addQuitButton(InterfacePage& page, double width) {
    auto button =
        addTextButton(page, "TXID_CAP_EXIT", width, [](BasicButton&) { Main::self->exitNativeApplication(); });
    // Off a PC the button is hidden rather than left out, so the caller gets a valid pointer to
    // place on every platform.
    button->setVisible(Main::self->isPC());
    return button;
}

std::shared_ptr<SmallButton> addLanguageButton(InterfacePage& page) {
    // A press still queued when the menu has gone opens nothing over the pages that replaced it.
    return addSmallButton(page, "langselect", page.whileAlive([](BasicButton&) {
        openOverOpenPages(PageClass::of<LanguageSelectionPage>());
    }));
}

// Gives null when not on a mobile device, so the caller must test the result before placing it.
std::shared_ptr<SmallButton> addConsentButton(InterfacePage& page) {
    if (!Main::self->isMobile()) {
        return nullptr;
    }
    return addSmallButton(page, "gdpr", [](BasicButton&) { withdrawDataConsent(); });
}

std::shared_ptr<SmallButton> addSoundButton(InterfacePage& page) {
    // The handler works on the button passed to it and captures nothing, so the button does not
    // hold a pointer to itself.
    auto button = addSmallButton(page, "sound_on", [](BasicButton& pressed) {
        if (auto* player = SoundPlayer::player) {
            player->setSound(!player->isSound());
        }
        // The icon is drawn after the switch and from the player's own state, so it shows what the
        // player reports, not what the press intended.
        if (auto* sound = dynamic_cast<SmallButton*>(&pressed)) {
            showSoundIcon(*sound);
        }
    });
    // The button starts with the "sound_on" icon, which is wrong if sound is already off, so it is
    // corrected before the first display.
    showSoundIcon(*button);
    return button;
}

void showSoundIcon(SmallButton& button) {
    // A missing player counts as sound off.
    const bool isOn = SoundPlayer::player != nullptr && SoundPlayer::player->isSound();
    button.setIconByCode(isOn ? "sound_on" : "sound_off");
}

void withdrawDataConsent() {
    // The consent page is made on a later frame, so it may show only after the steps below.
    MainHUD::hud->showPageOfClass<GDPRPage>({}, MainHUD::forgetStack);
    auto& account = *PlayersAccount::account;
    account.setParamOfName("dataOptInResult", "consentWithdrawn");
    // Flushed before the opt-out call, so the withdrawal is already handed over for saving when
    // that call runs.
    account.doFlush();
    EnhanceWrapper::serviceTermsOptOut();
}

} // namespace tally::PageParts
