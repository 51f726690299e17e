// The root of the display list: the game area in game units and the colour behind everything.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <cstdint>

namespace tally {

class Stage final : public DisplayContainer {
public:
    Stage(double width, double height) { setStageSize(width, height); }

    [[nodiscard]] double stageWidth() const { return areaWidth; }
    [[nodiscard]] double stageHeight() const { return areaHeight; }
    /// May be 0 on either side (a minimised window); nothing is drawn then.
    void setStageSize(double width, double height);

    /// 0xRRGGBB shown where nothing is drawn.
    [[nodiscard]] std::uint32_t color() const { return backgroundColor; }
    void setColor(std::uint32_t rgb) { backgroundColor = rgb & 0xFFFFFF; }

    /// A point that hits nothing else hits the stage, so that a touch anywhere has a target.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;

private:
    double areaWidth = 0;
    double areaHeight = 0;
    std::uint32_t backgroundColor = 0;
};

} // namespace tally
