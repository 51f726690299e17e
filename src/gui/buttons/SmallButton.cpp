// Builds a small button from its numbered base and cover art and its icon frames.
#include "gui/buttons/SmallButton.h"

#include "TextureKeys.h"
#include "gui/GuiEnvironment.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace tally {

namespace {

// Stacks a base, a group with icon and caption, and a cover, then swaps their art on request. Base
// and cover are chosen by number and looked up as textures, while the icon is a frame of one clip,
// reached directly or through a code from the icon table. Any icon number is wrapped into the
// clip's range, and pressing scales only the middle group.
int wrapped(int n, int count) {
    return ((n % count) + count) % count;
}

void showTexture(Image& image, const std::string& key) {
    const auto texture = GuiEnvironment::current->texture(key);
    image.setTexture(texture);
    image.readjustSize();
    // Pivot and slice grid belong to the texture, so they must follow each swap; without a texture
    // there is nothing to read them from.
    if (texture) {
        image.setPivot(texture->anchor.x, texture->anchor.y);
        image.setScale9Grid(texture->sliceGrid());
    }
}

} // namespace

SmallButton::SmallButton(int iconFr, int baseFr, int topFr) : baseNumber(baseFr), coverNumber(topFr) {
    const auto& environment = *GuiEnvironment::current;
    base = std::make_shared<Image>(environment.texture(TextureKeys::smallButtonBaseKey(baseFr)));
    addChild(base);

    topContainer = std::make_shared<DisplayContainer>();
    topContainer->setTouchable(false);
    addChild(topContainer);
    icon = LetterMC::ofKey("TXS_SMALLBTNICONS");
    icon->setTouchable(false);
    topContainer->addChild(icon);
    captionField = ShadowedTextField::create("", {.field = {.x = 0,
                                                            .y = 8,
                                                            .maxWidth = 70,
                                                            .maxLines = 1,
                                                            .tint = 0xFFFFFF,
                                                            .wrapMode = WrapMode::scale,
                                                            .isTranslatable = false}});
    topContainer->addChild(captionField);

    cover = std::make_shared<Image>(environment.texture(TextureKeys::smallButtonCoverKey(topFr)));
    cover->setTouchable(false);
    addChild(cover);

    setTouchGroup(true);
    setIconFrame(iconFr);
}

void SmallButton::setBaseFrame(int n) {
    // The number shown is remembered, so asking for it again costs no texture lookup.
    if (n != baseNumber) {
        baseNumber = n;
        showTexture(*base, TextureKeys::smallButtonBaseKey(n));
    }
}

void SmallButton::setTopFrame(int n) {
    if (n != coverNumber) {
        coverNumber = n;
        showTexture(*cover, TextureKeys::smallButtonCoverKey(n));
    }
}

void SmallButton::setCaption(std::string_view text) {
    captionField->showText(text);
}

void SmallButton::setIconByCode(std::string_view code) {
    const auto number = iconNumberOfCode(code);
    if (!number) {
        lastUsedFrameStrCode.clear();
        return;
    }
    // The table counts icons from one and the clip from zero: "close" has number 74 and shows
    // frame 73.
    setIconFrame(*number - 1);
    lastUsedFrameStrCode = code;
}

void SmallButton::setIconFrame(int n) {
    // A clip without frames would make wrapped() divide by zero. With 50 frames, 73 becomes 23 and
    // -1 becomes 49.
    if (icon->numFrames() > 0) {
        icon->setCurrentFrame(wrapped(n, icon->numFrames()));
    }
}

int SmallButton::iconFrame() const {
    return icon->currentFrame();
}

void SmallButton::setUpSate() {
    topContainer->setScale(1);
}

void SmallButton::setDownState() {
    // The scale is set outright and not multiplied, so repeated down events do not shrink the
    // group further.
    topContainer->setScale(0.8);
}

} // namespace tally
