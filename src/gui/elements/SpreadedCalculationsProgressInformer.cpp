// Lays out the gauge on a small panel and shows the share done.
#include "gui/elements/SpreadedCalculationsProgressInformer.h"

#include "Routines.h"
#include "gui/GuiEnvironment.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/text/MultilangTextField.h"
#include "platform/display/Image.h"

#include <fmt/format.h>

namespace tally {

namespace {

// Draws a bar and a percentage over a translucent panel, both fed by the same squared share so
// that they agree.
constexpr double gaugeWidth = 200;

} // namespace

SpreadedCalculationsProgressInformer::SpreadedCalculationsProgressInformer() {
    background = std::make_shared<NinePartsBgd>();
    background->setInnerDims(gaugeWidth, 50);
    background->setAlpha(0.8);
    addChild(background);
    // The bar is anchored by its left end at -100, so it grows rightwards and reaches 100 when
    // full.
    gaugeImage =
        Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"), this, -gaugeWidth / 2,
                                        0, Routines::HorizontalAlign::left, Routines::VerticalAlign::center);
    gaugeImage->setHeight(20);
    percentageText = MultilangTextField::create(
        "0%", {.x = 0, .y = 50, .maxWidth = 200, .maxLines = 1, .tint = 0xFFFFFF, .isTranslatable = false});
    addChild(percentageText);
}

void SpreadedCalculationsProgressInformer::showFraction(double f) {
    // Half done gives 0.25, shown as "25.00%" with a bar 50 wide. Nothing is clamped here, so f
    // has to lie between 0 and 1.
    const double shown = f * f;
    percentageText->showText(fmt::format("{:.2f}%", shown * 100));
    gaugeImage->setWidth(gaugeWidth * shown);
}

} // namespace tally
