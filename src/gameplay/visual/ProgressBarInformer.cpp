// Building the time bar and its flash.
#include "gameplay/visual/ProgressBarInformer.h"

#include "Routines.h"
#include "gui/GuiEnvironment.h"
#include "gui/service/ImageModifier.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

/// The flash lasts this long in the units of the steps it is given.
constexpr double flashCycle = 0.4;
/// The flash swells by a fifth of the frame's height about the bar's centre line.
constexpr double flashSwell = 1.2;

} // namespace

// The four images are cut from one white square and differ only in place, size and tint. Their
// sizes must be set before the key frames below are written, because those copy the frame image's
// position and scale.
ProgressBarInformer::ProgressBarInformer(double x, double y, const ProgressBarLook& look)
    : BasicMachineVisual(x, y), fullWidth(look.width) {
    const auto square = GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE");
    const auto make = [&](double left, double width, double height, std::uint32_t tint) {
        auto image = Routines::buildImageFromTexture(square, this, left, 0, Routines::HorizontalAlign::left,
                                                     Routines::VerticalAlign::center);
        image->setWidth(width);
        image->setHeight(height);
        image->setColor(tint);
        return image;
    };
    // With the default look this is 20 + 2 × 2 = 24, and the frame runs from x -5 over a width of
    // 260.
    const double outerHeight = look.height + 2 * look.frameHeight;
    baseIm = make(-look.frameWidth, look.width + 2 * look.frameWidth, outerHeight, look.frameTint);
    bgIm = make(0, look.width, look.height, look.backgroundTint);
    barIm = make(0, 0, look.height, look.barTint);
    // It has zero width at the frame's right edge, x 255 by default, so nothing of it shows until
    // the key frames give it the frame's place and scale. Those scales fit because both images use
    // the same texture.
    baseFullIm = make(look.width + look.frameWidth, 0, outerHeight, look.flashTint);

    auto& flash = createImageModifier(baseFullIm, flashCycle);
    const double scaleX = baseIm->scaleX();
    const double scaleY = baseIm->scaleY();
    const double rotation = baseFullIm->rotation();
    flash.addAnimNode(0, baseIm->x(), baseIm->y(), rotation, scaleX, scaleY);
    flash.addAnimNode(0.1, baseIm->x(), baseIm->y(), rotation, scaleX, scaleY);
    flash.addAnimNode(0.3, baseIm->x(), baseIm->y(), rotation, scaleX, scaleY * flashSwell);
    // The last three values are the two skews and the opacity, so the flash is back at the frame's
    // size and fully transparent at its end.
    flash.addAnimNode(1, baseIm->x(), baseIm->y(), rotation, scaleX, scaleY, 0, 0, 0);
}

void ProgressBarInformer::showFullCompletion() {
    runAnimId(0, 1, 0);
}

// The bar is made zero wide and the remembered fraction starts at 0, so a first call with 0 can
// return early and still be right. A fraction of 0.4 on a width of 250 gives a bar of 100.
void ProgressBarInformer::showPercentageOfCompletion(double fraction) {
    if (fraction == lastShownPercentage) {
        return;
    }
    barIm->setWidth(fullWidth * fraction);
    lastShownPercentage = fraction;
}

} // namespace tally
