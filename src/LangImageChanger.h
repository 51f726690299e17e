// Keeps one image's texture in step with the interface language, such as the title caption.
#pragma once

#include "globals/Translator.h"

#include <memory>
#include <optional>
#include <string>

namespace tally {

class Image;

/// The translation of the id, in the current language, is the image's texture key.
class LangImageChanger final : public TranslatedImage {
public:
    /// With `keysByLanguage` the translator learns those keys as the id's translations. The changer registers
    /// itself, and the translator holds it weakly: keep the returned pointer as long as the image shows.
    [[nodiscard]] static std::shared_ptr<LangImageChanger> create(std::shared_ptr<Image> image, std::string id,
                                                                  std::optional<PhraseRow> keysByLanguage = {});

    void updateImTexture() override;

    LangImageChanger(std::shared_ptr<Image> image, std::string id);

private:
    std::shared_ptr<Image> image;
    std::string id;
    double pivotFractionX = 0;
    double pivotFractionY = 0;
};

} // namespace tally
