// Seven light rays behind a highlighted button that turn and stretch to and fro.
#pragma once

#include "gui/service/ImageModifier.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class HighlightOfButton : public DisplayContainer {
public:
    /// Made through create(), since the animation holds the rays by a shared reference.
    [[nodiscard]] static std::shared_ptr<HighlightOfButton> create(double scale = 1);

    /// Advances the wobble; one unit is one second of a five-second cycle.
    void doAnimStep(double dt) { wobble.doAnimStep(dt); }

private:
    ImageModifier wobble;
};

} // namespace tally
