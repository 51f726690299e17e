// The world HUD with the menu button in the top right corner and the news button below it.
#pragma once

#include "gameplay/worlds/WorldHUD.h"

namespace tally {

class SmallButton;

class StandardHUD : public WorldHUD {
public:
    using WorldHUD::WorldHUD;

    void showNotificationButtonIfNonexistent(const std::string& code, bool accountInvisibleButtons = true) override;
    void hideAll() override;
    void showAll() override;

    [[nodiscard]] const std::shared_ptr<SmallButton>& getMenuButton() const { return menuButton; }

protected:
    void createHudElements() override;
    void alignElements() override;
    /// Offers the news button once in the life of the HUD, to a player past his second launch.
    void seldomUpdateInterface() override;
    /// Opens the framework's world menu; a game's HUD may open its own.
    virtual void onMenuClick(BasicButton& button);

    std::shared_ptr<SmallButton> menuButton;

private:
    void alignNotificationColumn();
};

} // namespace tally
