// Lays out the rays evenly around the button's centre and sets their wobble going.
#include "gui/buttons/HighlightOfButton.h"

#include "gui/GuiEnvironment.h"
#include "platform/display/Image.h"

#include <numbers>

namespace tally {

// Builds the rays in a ring and registers the whole ring, not the single rays, with a wobble that
// its owner must advance through doAnimStep().
std::shared_ptr<HighlightOfButton> HighlightOfButton::create(double scale) {
    auto rays = std::make_shared<HighlightOfButton>();
    rays->setTouchable(false);
    const auto texture = GuiEnvironment::current->texture("TEX_BTN_HIGHLIGHTRAY");
    constexpr int rayCount = 7;
    for (int i = 0; i < rayCount; ++i) {
        auto ray = std::make_shared<Image>(texture);
        // Odd multiples of pi / 7 put neighbouring rays 2 * pi / 7, about 51 degrees, apart.
        ray->setRotation((2 * i + 1) * std::numbers::pi / rayCount);
        rays->addChild(ray);
    }
    rays->setScale(scale);
    constexpr double cycleSeconds = 5;
    rays->wobble.registerDob(rays, cycleSeconds);
    // The stretch is multiplied by scale so the wobble keeps the requested size.
    rays->wobble.addAnimNode(0.3, 0, 0, 0.5, 1.2 * scale, 0.8 * scale);
    rays->wobble.addAnimNode(0.7, 0, 0, -0.5, 0.8 * scale, 1.2 * scale);
    rays->wobble.startAnimation(0, 0);
    return rays;
}

} // namespace tally
