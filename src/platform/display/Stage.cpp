// The stage's size and its catch-all hit.
#include "platform/display/Stage.h"

#include <cmath>

namespace tally {

// Keeps each side of the stage finite and at least 0, and gives every hit test a target.
void Stage::setStageSize(double width, double height) {
    // Infinity passes side > 0, hence the isfinite test.
    const auto sane = [](double side) { return std::isfinite(side) && side > 0 ? side : 0.0; };
    areaWidth = sane(width);
    areaHeight = sane(height);
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point local) {
    if (auto hit = DisplayContainer::hitTest(local)) {
        return hit;
    }
    return shared_from_this();
}

} // namespace tally
