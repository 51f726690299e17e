// Builders of the images that pages and the in-game screen are made of.
#include "Routines.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace tally {

namespace {

double share(Routines::HorizontalAlign align) {
    switch (align) {
    case Routines::HorizontalAlign::left:
        return 0;
    case Routines::HorizontalAlign::center:
        return 0.5;
    case Routines::HorizontalAlign::right:
        return 1;
    }
    return 0;
}

double share(Routines::VerticalAlign align) {
    switch (align) {
    case Routines::VerticalAlign::top:
        return 0;
    case Routines::VerticalAlign::center:
        return 0.5;
    case Routines::VerticalAlign::bottom:
        return 1;
    }
    return 0;
}

} // namespace

std::shared_ptr<Image> Routines::buildImageFromTexture(std::shared_ptr<const Texture> tx, DisplayContainer* par,
                                                       double posX, double posY,
                                                       std::optional<HorizontalAlign> horzAlign,
                                                       std::optional<VerticalAlign> vertAlign) {
    auto image = std::make_shared<Image>(std::move(tx));
    // The alignments place the pivot by the image's own size, whatever anchor the art gave it.
    if (horzAlign && vertAlign) {
        image->setPivot(share(*horzAlign) * image->nativeWidth(), share(*vertAlign) * image->nativeHeight());
    } else {
        image->setPivot(0, 0);
    }
    image->setPosition(posX, posY);
    if (par != nullptr) {
        par->addChild(image);
    }
    return image;
}

} // namespace tally
