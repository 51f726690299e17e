// The nine-slice panel behind message boxes and most pages.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class Image;

/// Centred on x = 0 and reaching 45 units (the border) above y = 0, whatever its size.
class NinePartsBgd : public DisplayContainer {
public:
    NinePartsBgd();

    /// The outer size: the border included on the sides and at the bottom, the top border above the origin.
    void setDims(double w, double h);
    /// The size inside the border, rounded to an even number of screen pixels so that the edges stay sharp.
    void setInnerDims(double w, double h);

    [[nodiscard]] Image& image() const { return *panel; }

    double horzField = 45;
    double vertField = 45;

private:
    std::shared_ptr<Image> panel;
};

} // namespace tally
