// One hidden sequence of presses in screen zones.
#include "gameplay/controllers/CheatSequence.h"

namespace tally {

// Keeps each zone both as fractions and in game units, and steps currentlyCheckedZoneId forward
// while presses hit the zones in order.
void CheatSequence::registerRect(const Rect& fractions) {
    percentedZones.push_back(fractions);
    zones.push_back(fractions);
}

void CheatSequence::setActualScreenSize(double width, double height) {
    zones.clear();
    for (const auto& fraction : percentedZones) {
        // Computed from the fractions, so repeated resizes do not add up: at width 1000, a strip
        // from 0.9 to 1 becomes left 900, width 100.
        const double left = fraction.x * width;
        const double top = fraction.y * height;
        zones.push_back({left, top, fraction.right() * width - left, fraction.bottom() * height - top});
    }
}

void CheatSequence::checkTouchCoords(double x, double y) {
    if (zones.empty()) {
        return;
    }
    if (!zones[static_cast<std::size_t>(currentlyCheckedZoneId)].contains({x, y})) {
        reset();
        return;
    }
    ++currentlyCheckedZoneId;
    if (currentlyCheckedZoneId >= static_cast<std::int32_t>(zones.size())) {
        // Stays set through reset() until the caller clears it.
        hasTriggered = true;
        reset();
    }
}

} // namespace tally
