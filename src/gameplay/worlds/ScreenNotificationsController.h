// The column of notification buttons of a world HUD, such as the news button, and their occasional pulse.
#pragma once

#include "gui/service/LifeGuard.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tally {

class BasicButton;
class OfferButton;
class UltimateTweener;
class WorldHUD;

/// A button, once made, is never destroyed: a tap or a hide only hides it, and showing its code again brings the
/// same button back.
class ScreenNotificationsController final {
public:
    /// Every 10 s of HUD time one visible button swells and turns for a moment.
    static constexpr double pulsePeriod = 10;

    explicit ScreenNotificationsController(WorldHUD& hud);
    ~ScreenNotificationsController();
    ScreenNotificationsController(const ScreenNotificationsController&) = delete;
    ScreenNotificationsController& operator=(const ScreenNotificationsController&) = delete;

    /// With accountInvisibleButtons, whether a button of the code was ever made; otherwise whether it is visible.
    [[nodiscard]] bool hasNotificationOfCode(const std::string& code, bool accountInvisibleButtons = true) const;
    /// Shows the code's button, making it first when there is none. The caller aligns the column afterwards.
    void createNotificationOfCode(const std::string& code);
    void hideNotificationOfCode(const std::string& code);
    /// Places the visible buttons one step apart from the anchor in the direction ("left", "right", "up" or
    /// "down"), the first one step away. The offer button keeps its own place at the left edge, half-way down.
    void alignNotifications(double x0, double y0, const std::string& dir);
    void doAnimStep(double dt);

    [[nodiscard]] const std::vector<std::shared_ptr<BasicButton>>& buttons() const { return notificationButtons; }
    /// The "offer" button once it exists.
    [[nodiscard]] const std::shared_ptr<OfferButton>& offerButton() const { return myOfferButton; }

private:
    void onNotificationButtonClick(BasicButton& button);
    [[nodiscard]] std::shared_ptr<BasicButton> getRandomVisibeButton() const;

    WorldHUD& myHud;
    /// Holds the HUD, which owns this controller, through a tap; a tap still queued when the world and its HUD are
    /// replaced does nothing.
    LifeGuard lifeGuard;
    std::vector<std::shared_ptr<BasicButton>> notificationButtons;
    std::map<std::string, std::shared_ptr<BasicButton>, std::less<>> notificationDictOb;
    std::unique_ptr<UltimateTweener> twn;
    double storedX0 = 0;
    double storedY0 = 0;
    std::string storedDir = "left";
    double timeExisting = 0;
    std::shared_ptr<OfferButton> myOfferButton;
};

} // namespace tally
