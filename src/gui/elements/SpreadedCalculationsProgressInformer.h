// A gauge with a percentage, shown while a long calculation is spread over frames.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class Image;
class MultilangTextField;
class NinePartsBgd;

class SpreadedCalculationsProgressInformer : public DisplayContainer {
public:
    SpreadedCalculationsProgressInformer();

    /// The gauge grows with the square of the share done, so that the end does not seem to drag.
    void showFraction(double f);

    [[nodiscard]] const MultilangTextField& percentage() const { return *percentageText; }
    [[nodiscard]] const Image& gauge() const { return *gaugeImage; }

private:
    std::shared_ptr<NinePartsBgd> background;
    std::shared_ptr<Image> gaugeImage;
    std::shared_ptr<MultilangTextField> percentageText;
};

} // namespace tally
