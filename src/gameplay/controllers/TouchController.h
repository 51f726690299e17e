// Turns the screen's touch events into the first finger's gestures for the world, and into panning and pinching
// of the world view by one or two fingers.
#pragma once

#include "gameplay/controllers/CheatController.h"
#include "gameplay/controllers/TouchInfo.h"
#include "platform/display/Touch.h"

#include <memory>
#include <vector>

namespace tally {

class DisplayObject;
class VisibleWorld;
class World;

/// Lives for the whole run; each world's view replaces the registered one when the world is built.
class TouchController final {
public:
    TouchController();
    TouchController(const TouchController&) = delete;
    TouchController& operator=(const TouchController&) = delete;

    /// The container whose touches are read.
    void registerSenstitiveSprite(const std::shared_ptr<DisplayObject>& container);
    void registerMovedSprite(const std::shared_ptr<VisibleWorld>& view);
    void react2Touch(const TouchEvent& event);
    /// Pans or pinches the view once both records have taken the event.
    void checkScaleAndMovePossibility();
    void changeVisWorldScale(double factor, double x, double y);
    /// Zooms the view by a factor about a screen point, within its limits; a change that the limits swallow
    /// leaves the view alone and tells nobody.
    static void scaleViewAround(VisibleWorld& view, double factor, double x, double y);

    void callWorldLongTap(const TouchInfo& finger);
    void callWorldClick(const TouchInfo& finger);
    void callWorldDoubleClick(const TouchInfo& finger);
    void callWorldDown(const TouchInfo& finger);
    void callWorldUp(const TouchInfo& finger);
    void callWorldHover(const TouchInfo& finger);
    void callWorldMove(const TouchInfo& finger);
    void callWorldLeave();

    /// The world of the registered view, while both are there.
    [[nodiscard]] std::shared_ptr<World> currentWorld() const;

    std::weak_ptr<VisibleWorld> movedVisWorld;
    TouchInfo infoA{0, *this};
    TouchInfo infoB{1, *this};
    CheatController cheatController{*this};

private:
    template <typename Call>
    void callWorld(const TouchInfo& finger, Call call);

    std::weak_ptr<DisplayObject> senseSprite;
    /// The event's touches inside the sensitive container, kept between events so that an event allocates nothing.
    std::vector<const Touch*> touchesOfSense;
};

} // namespace tally
