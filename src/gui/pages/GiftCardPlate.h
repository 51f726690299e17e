// The translucent plate with round corners that every card of the gifts panel stands on.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>
#include <string_view>

namespace tally {

class MultilangTextField;
class ShadowedTextField;

/// Spans the card's cell less a small gap: 200 units either side of the card's origin, 50 above and 210 below.
/// The body is cut so that no two of its pieces overlap, which keeps the translucency even; the corners come
/// from art, and without it the plate merely loses its rounding.
class GiftCardPlate : public DisplayContainer {
public:
    static constexpr double halfWidth = 200;
    static constexpr double top = -50;
    static constexpr double bottom = 210;

    GiftCardPlate();

    /// The caption and the description that every card has in the same place, so that they line up in a row.
    static std::shared_ptr<ShadowedTextField> addCaption(DisplayContainer& card, std::string_view text);
    static std::shared_ptr<MultilangTextField> addDescription(DisplayContainer& card, int maxLines);
};

} // namespace tally
