// The data-consent page: on phones it covers the start page until the player accepts the terms of use and the
// privacy policy.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <memory>
#include <string_view>

namespace tally {

class BasicButton;
class BitBtn;
class Image;
class MultilangTextField;

class GDPRPage : public InterfacePage {
public:
    static constexpr std::string_view className = "GDPRPage";

    GDPRPage();

    void alignOnScreen() override;
    void onAccept();

private:
    void onPrivacy();
    void onSettings();
    void sendButtonEvent(std::string_view button) const;

    std::shared_ptr<Image> veil;
    std::shared_ptr<Image> panel;
    std::shared_ptr<MultilangTextField> caption;
    std::shared_ptr<MultilangTextField> explanation;
    std::shared_ptr<BitBtn> acceptButton;
    std::shared_ptr<BitBtn> privacyButton;
    /// The question on personalised ads, which this game never shows.
    std::shared_ptr<BitBtn> settingsButton;
};

} // namespace tally
