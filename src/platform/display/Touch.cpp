// The phases' names and the questions a listener asks of a touch event.
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace tally {

// Answers what a listener asks of a touch: its phase as text, and whether it belongs to a given
// object. Both event queries rest on Touch::isInside, which goes by the chain recorded with the
// touch and falls back on the target itself when there is none.
std::string_view phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::hover:
        return "hover";
    case TouchPhase::began:
        return "began";
    case TouchPhase::moved:
        return "moved";
    case TouchPhase::stationary:
        return "stationary";
    case TouchPhase::ended:
        return "ended";
    }
    // Reached only by a value that is none of the enumerators.
    return "hover";
}

bool Touch::isInside(const DisplayObject& object) const {
    if (chain.empty()) {
        return target && target->isInside(object);
    }
    // An expired link locks to null, which never equals the object's address.
    return std::any_of(chain.begin(), chain.end(),
                       [&object](const auto& each) { return each.lock().get() == &object; });
}

const Touch* TouchEvent::firstInside(const DisplayObject& object) const {
    const auto found =
        std::find_if(touches.begin(), touches.end(), [&object](const Touch& touch) { return touch.isInside(object); });
    return found == touches.end() ? nullptr : &*found;
}

void TouchEvent::touchesInside(const DisplayObject& object, std::vector<const Touch*>& inside) const {
    inside.clear();
    for (const Touch& touch : touches) {
        if (touch.isInside(object)) {
            inside.push_back(&touch);
        }
    }
}

} // namespace tally
