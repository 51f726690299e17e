// A time bar: a frame, a background and a bar that grows to the share shown, with a flash for completion.
#pragma once

#include "gameplay/visual/BasicMachineVisual.h"

#include <cstdint>
#include <memory>

namespace tally {

class Image;

struct ProgressBarLook {
    double width = 250;
    double height = 20;
    /// How far the frame reaches beyond the background on each side.
    double frameWidth = 5;
    double frameHeight = 2;
    std::uint32_t frameTint = 0x1B2440;
    std::uint32_t backgroundTint = 0x3B4252;
    std::uint32_t barTint = 0xFFC83D;
    std::uint32_t flashTint = 0xFFFFFF;
};

/// The bar's images are anchored at their left edge and vertical centre, at the informer's origin.
class ProgressBarInformer : public BasicMachineVisual {
public:
    ProgressBarInformer(double x, double y, const ProgressBarLook& look = {});

    /// Runs the flash over the frame once.
    void showFullCompletion();
    /// Sizes the bar; a fraction already shown changes nothing.
    void showPercentageOfCompletion(double fraction);

    [[nodiscard]] double shownFraction() const { return lastShownPercentage; }
    [[nodiscard]] const std::shared_ptr<Image>& bar() const { return barIm; }

private:
    double fullWidth;
    double lastShownPercentage = 0;
    std::shared_ptr<Image> baseIm;
    std::shared_ptr<Image> baseFullIm;
    std::shared_ptr<Image> bgIm;
    std::shared_ptr<Image> barIm;
};

} // namespace tally
