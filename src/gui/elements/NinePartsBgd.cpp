// Stretches the panel art by its nine-slice grid.
#include "gui/elements/NinePartsBgd.h"

#include "Routines.h"
#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "platform/Numbers.h"
#include "platform/display/Image.h"

namespace tally {

NinePartsBgd::NinePartsBgd() {
    panel = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_NINEPARTALL"), this);
    // The grid's middle cell in the panel art's own units: its corners keep their size.
    panel->setScale9Grid(Rect{45, 45, 66, 80});
}

void NinePartsBgd::setDims(double w, double h) {
    setInnerDims(w - 2 * horzField, h - vertField);
}

void NinePartsBgd::setInnerDims(double w, double h) {
    const double ratio = GuiEnvironment::current->sizes().screenPixelsInGameRatio;
    const double r = ratio > 0 ? ratio : 1;
    const double innerWidth = 2 * roundHalfUp(0.5 * w * r) / r;
    const double innerHeight = 2 * roundHalfUp(0.5 * h * r) / r;
    panel->setWidth(innerWidth + 2 * horzField);
    panel->setHeight(innerHeight + 2 * vertField);
    panel->setY(innerHeight / 2);
}

} // namespace tally
