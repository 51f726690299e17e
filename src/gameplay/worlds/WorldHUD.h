// The base of a world's HUD: the layer of controls above the world view, stepped every playing frame.
#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace tally {

class DisplayContainer;
class World;

/// Made in two steps, by create(): the whole object of the most derived class, then its set-up
/// (createHudElements, then alignElements), so that the set-up runs the derived versions.
class WorldHUD {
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

    /// Seldom updates at most once every half second of HUD time.
    virtual void doAnimStep(double dt);
    virtual void react2NewVisualizationCoords() {}
    virtual void react2NewVisualizationScale() {}
    virtual void react2Resize();
    virtual void resetAfterRestart() {}
    virtual void showAll() {}
    virtual void hideAll() {}
    virtual void showSpreadedCalculationsStart() {}
    virtual void showSpreadedCalculationsProgress(int /*numDone*/, int /*numTotal*/) {}
    virtual void showSpreadedCalculationsEnd() {}

    /// The world's front layer; the main HUD puts its pages and message boxes into it too.
    std::shared_ptr<DisplayContainer> parSpr;

protected:
    virtual void createHudElements() {}
    virtual void alignElements();
    virtual void seldomUpdateInterface() {}
    virtual void buildZone4TimeBonusInformers();

    World& myWorld;
    double lastUpdatesTime = 0;
    double currentTime = 0;
    Rect zone4TimeBonusInformers{0, 0, 150, 100};

private:
    void setUp();
};

} // namespace tally
