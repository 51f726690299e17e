// What one gesture of the first finger tells a world and its state, and the record a state switch passes on.
#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace tally {

class DisplayObject;
class TouchInfo;

/// The same point in world coordinates (of the world view) and in screen coordinates (game units of the stage),
/// and the finger's record, whose target is the display object under the finger.
struct Gesture {
    Point world;
    Point screen;
    const TouchInfo& finger;
};

/// The parameters that a state receives on entry; a state reads the ones it knows.
struct StateProps {
    /// The object the state acts on, such as a pressed letter token.
    std::shared_ptr<DisplayObject> object;
    /// A screen point, such as where a press began.
    double x0 = 0;
    double y0 = 0;
};

} // namespace tally
