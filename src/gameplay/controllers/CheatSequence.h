// One hidden sequence of presses in screen zones, such as the edge strips, that completes when pressed in order.
#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <vector>

namespace tally {

class CheatSequence final {
public:
    /// A zone given in fractions of the screen's width and height.
    void registerRect(const Rect& fractions);
    /// Takes the zones to game units of a screen of this size.
    void setActualScreenSize(double width, double height);
    /// A press in the expected zone moves on, and after the last zone completes the sequence; a press elsewhere
    /// starts it over, without being tested against the first zone.
    void checkTouchCoords(double x, double y);
    void reset() { currentlyCheckedZoneId = 0; }

    std::int32_t currentlyCheckedZoneId = 0;
    std::vector<Rect> zones;
    std::vector<Rect> percentedZones;
    bool hasTriggered = false;
};

} // namespace tally
