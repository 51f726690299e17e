// The world HUD with the menu button and the news button.
#include "gameplay/worlds/StandardHUD.h"

#include "StageSizeManager.h"
#include "gameplay/worlds/ScreenNotificationsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "globals/PlayersAccount.h"
#include "gui/buttons/SmallButton.h"

namespace tally {
namespace {

/// The menu button's centre from the top right corner.
constexpr double menuButtonFromRight = 36;
constexpr double menuButtonFromTop = 40;
/// The column starts this far below the menu button, its first button a further column step down.
constexpr double columnBelowMenu = 80;
/// News goes only to players who have come back a couple of times.
constexpr std::int32_t launchesBeforeNews = 2;

} // namespace

void StandardHUD::createHudElements() {
    WorldHUD::createHudElements();
    menuButton = std::make_shared<SmallButton>(0);
    menuButton->setIconByCode("menu");
    menuButton->registerOnUpFunction(lifeGuard.whileAlive([this](BasicButton& button) { onMenuClick(button); }));
    addObject2Par(menuButton);
}

void StandardHUD::alignElements() {
    WorldHUD::alignElements();
    const auto& sizes = WorldEnvironment::get().sizes();
    menuButton->setPosition(sizes.gameWidth - menuButtonFromRight, sizes.topMenuDelta + menuButtonFromTop);
    alignNotificationColumn();
}

void StandardHUD::alignNotificationColumn() {
    screenNotificationsController->alignNotifications(menuButton->x(), menuButton->y() + columnBelowMenu, "down");
}

void StandardHUD::showNotificationButtonIfNonexistent(const std::string& code, bool accountInvisibleButtons) {
    WorldHUD::showNotificationButtonIfNonexistent(code, accountInvisibleButtons);
    alignNotificationColumn();
}

void StandardHUD::seldomUpdateInterface() {
    WorldHUD::seldomUpdateInterface();
    auto& environment = WorldEnvironment::get();
    if (!screenNotificationsController->hasNotificationOfCode("news") && environment.hasNewNews() &&
        environment.account().numLaunches() > launchesBeforeNews) {
        screenNotificationsController->createNotificationOfCode("news");
        alignNotificationColumn();
    }
}

void StandardHUD::hideAll() {
    WorldHUD::hideAll();
    menuButton->setVisible(false);
}

void StandardHUD::showAll() {
    WorldHUD::showAll();
    menuButton->setVisible(true);
}

void StandardHUD::onMenuClick(BasicButton& /*button*/) {
    WorldEnvironment::get().openWorldMenu(myWorld);
}

} // namespace tally
