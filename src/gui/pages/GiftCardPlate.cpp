// Cutting the card plate into its body and its four mirrored corners.
#include "gui/pages/GiftCardPlate.h"

#include "Routines.h"
#include "gui/GuiEnvironment.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

// Builds a translucent plate from seven tinted pieces: three stretched rectangles for the body and
// four mirrored copies of one corner image. All coordinates are relative to the plate's own
// origin, which lies 50 units below its top edge, so a card that adds the plate at its own origin
// gets both aligned. The two static helpers do not touch the plate: they add text fields to the
// card passed in and return them, so that the caller can go on changing them.
constexpr double plateAlpha = 0.8;
/// A shade lighter than the panel, so that the cards read as raised from it.
constexpr std::uint32_t plateTint = 0x34467A;
/// The corner art's size: the plate's corner radius.
constexpr double cornerSize = 24;
constexpr double captionY = -18;
/// One size for every card's caption, long Ukrainian ones included.
constexpr double captionScale = 0.8;
constexpr double descriptionY = 24;
constexpr double textWidth = 380;
constexpr double descriptionScale = 0.7;

void addRect(DisplayContainer& plate, double left, double topEdge, double width, double height) {
    // One texture serves every rectangle: it is stretched to the wanted size and then tinted, so
    // the plate needs no art of its own for the body.
    auto piece = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"), &plate, left,
                                                 topEdge, std::nullopt, std::nullopt);
    piece->setWidth(width);
    piece->setHeight(height);
    piece->setColor(plateTint);
}

} // namespace

GiftCardPlate::GiftCardPlate() {
    // Set on the container rather than on each piece, so a single value governs the whole plate.
    setAlpha(plateAlpha);
    // The plate is only a backdrop, so it takes no touches itself.
    setTouchable(false);
    const double height = bottom - top;
    // The middle strip has the full height of 260 and runs from x = -176 to 176. The two side
    // strips are 24 wide and 212 high, starting at y = -26, which leaves a free 24 by 24 square at
    // each corner for the art.
    addRect(*this, -halfWidth + cornerSize, top, 2 * (halfWidth - cornerSize), height);
    addRect(*this, -halfWidth, top + cornerSize, cornerSize, height - 2 * cornerSize);
    addRect(*this, halfWidth - cornerSize, top + cornerSize, cornerSize, height - 2 * cornerSize);
    // The art is the top-left corner, anchored at its outer point; mirroring it about that point fills the others.
    for (const auto& [x, y, scaleX, scaleY] : {std::tuple{-halfWidth, top, 1.0, 1.0},
                                               {halfWidth, top, -1.0, 1.0},
                                               {-halfWidth, bottom, 1.0, -1.0},
                                               {halfWidth, bottom, -1.0, -1.0}}) {
        auto corner = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_CORNERIM"), this, x, y,
                                                      std::nullopt, std::nullopt);
        // A scale of -1 turns the image inwards from its anchor: at the right edge it covers x =
        // 200 down to 176 instead of running out of the plate.
        corner->setScaleX(scaleX);
        corner->setScaleY(scaleY);
        corner->setColor(plateTint);
    }
}

// A text wider than 380 units is scaled down to stay on its one line, which leaves 10 units free
// on each side of the 400-wide plate.
std::shared_ptr<ShadowedTextField> GiftCardPlate::addCaption(DisplayContainer& card, std::string_view text) {
    auto caption = ShadowedTextField::create(text, {.field = {.y = static_cast<int>(captionY),
                                                              .maxWidth = static_cast<int>(textWidth),
                                                              .maxLines = 1,
                                                              .fontScale = captionScale,
                                                              .tint = 0xFFFFFF,
                                                              .wrapMode = WrapMode::scale,
                                                              .needsImmediateChangeOnLangChange = true}});
    card.addChild(caption);
    return caption;
}

// The field starts empty and the card fills it later; only the number of lines differs between
// cards.
std::shared_ptr<MultilangTextField> GiftCardPlate::addDescription(DisplayContainer& card, int maxLines) {
    auto description = MultilangTextField::create("", {.y = static_cast<int>(descriptionY),
                                                       .maxWidth = static_cast<int>(textWidth),
                                                       .maxLines = maxLines,
                                                       .fontScale = descriptionScale,
                                                       .tint = 0xFFFFFF,
                                                       .wrapMode = WrapMode::scale,
                                                       .needsImmediateChangeOnLangChange = true});
    card.addChild(description);
    return description;
}

} // namespace tally
