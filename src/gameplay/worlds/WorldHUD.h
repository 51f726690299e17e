// The base of a world's HUD: the layer of controls above the world view, with the notification buttons and the
// gauge of spread calculations, stepped every playing frame.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally {

class BasicButton;
class DisplayContainer;
class DisplayObject;
class ScreenNotificationsController;
class SpreadedCalculationsProgressInformer;
class TimedBonusesInformersController;
class World;

/// Made in two steps, by create(): the whole object of the most derived class, then its set-up
/// (createHudElements, then alignElements), so that the set-up runs the derived versions.
class WorldHUD : public std::enable_shared_from_this<WorldHUD> {
public:
    WorldHUD(std::shared_ptr<DisplayContainer> layer, World& world);
    virtual ~WorldHUD();
    WorldHUD(const WorldHUD&) = delete;
    WorldHUD& operator=(const WorldHUD&) = delete;

    template <typename Hud>
    [[nodiscard]] static std::shared_ptr<Hud> create(const std::shared_ptr<DisplayContainer>& layer, World& world) {
        auto hud = std::make_shared<Hud>(layer, world);
        hud->setUp();
        return hud;
    }

    /// Seldom updates at most once every half second of HUD time, then the notification pulse.
    virtual void doAnimStep(double dt);
    virtual void react2NewVisualizationCoords() {}
    virtual void react2NewVisualizationScale() {}
    virtual void react2Resize();
    virtual void resetAfterRestart() {}
    virtual void showAll() {}
    virtual void hideAll();
    virtual void addObject2Par(const std::shared_ptr<DisplayObject>& object);
    /// A "news", "rate" or "offer" button; none for any other code.
    [[nodiscard]] virtual std::shared_ptr<BasicButton> createNotificationButtonOfCode(const std::string& code);
    virtual void openNotificationFromButton(const std::string& strVal, std::int32_t numVal);
    /// With accountInvisibleButtons, a hidden button of the code counts as there.
    virtual void showNotificationButtonIfNonexistent(const std::string& code, bool accountInvisibleButtons = true);
    virtual void hideNotificationButton(const std::string& code);
    virtual void showSpreadedCalculationsProgress(std::int32_t numDone, std::int32_t numTotal);
    virtual void showSpreadedCalculationsStart();
    virtual void showSpreadedCalculationsEnd();
    virtual void loadElementCoords2Point(Point& point, const std::string& elemCode);
    virtual void placeObjectOnScreen(const std::shared_ptr<DisplayObject>& object);
    /// The position, from the bottom of the layer, of the lowest visible page; -1 when none is visible.
    [[nodiscard]] virtual std::int32_t findIndexOfLowestVisiblePage() const;

    [[nodiscard]] World& world() const { return myWorld; }
    [[nodiscard]] ScreenNotificationsController& notifications() const { return *screenNotificationsController; }
    [[nodiscard]] TimedBonusesInformersController& informers() const { return *timedBonusesInformersController; }
    [[nodiscard]] const std::shared_ptr<SpreadedCalculationsProgressInformer>& progressInformer() const {
        return spreadedCalculationsProgressInformer;
    }

    /// The world's front layer; the main HUD puts its pages and message boxes into it too.
    std::shared_ptr<DisplayContainer> parSpr;

protected:
    virtual void buildZone4TimeBonusInformers();
    virtual void createHudElements();
    /// Shows the running timed bonuses.
    virtual void seldomUpdateInterface();
    virtual void alignElements();

    /// Guards the calls of the HUD's buttons, which may still be queued when the world is replaced.
    LifeGuard lifeGuard{*this};
    World& myWorld;
    double lastUpdatesTime = 0;
    double currentTime = 0;
    std::unique_ptr<ScreenNotificationsController> screenNotificationsController;
    std::unique_ptr<TimedBonusesInformersController> timedBonusesInformersController;
    std::shared_ptr<SpreadedCalculationsProgressInformer> spreadedCalculationsProgressInformer;
    Rect zone4TimeBonusInformers{0, 0, 150, 100};

private:
    void setUp();
    void giveZone2Informers();
};

} // namespace tally
