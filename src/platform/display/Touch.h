// What a finger or the mouse is doing, as the display list tells its listeners.
#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tally {

class DisplayObject;

enum class TouchPhase {
    /// The pointer is over the stage without a press (a mouse).
    hover,
    began,
    moved,
    /// Held down without moving while another touch changed.
    stationary,
    ended,
};

[[nodiscard]] std::string_view phaseName(TouchPhase phase);

struct Touch {
    /// The same from press to release; the mouse is always 0.
    int id = 0;
    TouchPhase phase = TouchPhase::hover;
    /// Stage coordinates in game units.
    Point position;
    Point previousPosition;
    /// Seconds on the monotonic clock.
    double timestamp = 0;
    /// The touchable object under the press, kept until the finger lifts; for hover the object under the
    /// pointer now. None when nothing was hit.
    std::shared_ptr<DisplayObject> target;
    /// The target and its ancestors as they were when it became the target, nearest first. The touch
    /// stays theirs when the target is taken off the stage before the finger lifts. Held weakly, so that
    /// a touch kept after its event keeps no page or screen alive.
    std::vector<std::weak_ptr<DisplayObject>> chain;

    /// True when `object` was the target or one of its ancestors when the touch found its target.
    [[nodiscard]] bool isInside(const DisplayObject& object) const;
};

/// Every touch that is down or hovering, in the order they started; sent to each object on the chains of
/// the changed touches, once per object.
struct TouchEvent {
    std::vector<Touch> touches;
    double timestamp = 0;

    /// The first touch whose target is `object` or lies inside it.
    [[nodiscard]] const Touch* firstInside(const DisplayObject& object) const;
    /// Empties `inside` and lists there, in order, every touch whose target is `object` or lies inside it. The
    /// caller keeps the list, so that asking again allocates nothing; the pointers last as long as the event.
    void touchesInside(const DisplayObject& object, std::vector<const Touch*>& inside) const;
};

} // namespace tally
