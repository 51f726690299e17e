/*
 * Gives an image the texture whose key is the translation of an id, and keeps its pivot at the
 * same relative point when the new picture has another size. create() hands the translator the
 * keys, sets the first texture and then registers the changer for later updates. Without a
 * translator the id itself serves as the key.
 */
#include "LangImageChanger.h"

#include "Assets.h"
#include "platform/display/Image.h"

namespace tally {

LangImageChanger::LangImageChanger(std::shared_ptr<Image> image, std::string id)
    : image(std::move(image)), id(std::move(id)) {
    // Measured on the texture the image already has, so its pivot must be set before the changer
    // is made. The parameter has been moved from, hence this->.
    const double width = this->image->nativeWidth();
    const double height = this->image->nativeHeight();
    pivotFractionX = width > 0 ? this->image->pivotX() / width : 0;
    pivotFractionY = height > 0 ? this->image->pivotY() / height : 0;
}

std::shared_ptr<LangImageChanger> LangImageChanger::create(std::shared_ptr<Image> image, std::string id,
                                                           std::optional<PhraseRow> keysByLanguage) {
    auto changer = std::make_shared<LangImageChanger>(std::move(image), std::move(id));
    auto* translator = Translator::translator;
    if (translator != nullptr && keysByLanguage) {
        // Comes before the first update, which already looks the id up.
        translator->registerTranslationObject(changer->id, std::move(*keysByLanguage));
    }
    changer->updateImTexture();
    if (translator != nullptr) {
        translator->registerMultilangImage(changer);
    }
    return changer;
}

void LangImageChanger::updateImTexture() {
    const auto* translator = Translator::translator;
    const auto key = translator != nullptr ? translator->getLocalizedVersionOfText(id) : id;
    image->setTexture(Assets::texture(key));
    image->readjustSize();
    // A pivot at 50 of 100 is the fraction 0.5, so a texture 160 wide gets its pivot at 80.
    image->setPivot(image->nativeWidth() * pivotFractionX, image->nativeHeight() * pivotFractionY);
}

} // namespace tally
