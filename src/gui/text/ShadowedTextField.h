// A text drawn twice: a half-transparent shadow two units down and right, and the front over it.
#pragma once

#include "gui/text/MultilangTextField.h"

#include <memory>

namespace tally {

struct ShadowedTextSetup {
    TextFieldSetup field{.tint = 0xFFFFFF};
    std::uint32_t shadowTint = 0;
};

class ShadowedTextField : public DisplayContainer {
public:
    /// Both fields are made with the same text and settings; only their tints differ.
    [[nodiscard]] static std::shared_ptr<ShadowedTextField> create(std::string_view text,
                                                                   const ShadowedTextSetup& setup);

    class Key {
        friend class ShadowedTextField;
        Key() = default;
    };
    ShadowedTextField(Key, std::string_view text, const ShadowedTextSetup& setup);

    /// The runs colour the front alone; the shadow stays one colour.
    void showText(std::string_view txt, const TintRuns* runs = nullptr);
    void setTextColor(std::uint32_t tint) { tfFront->setTextColor(tint); }
    void setShadowColor(std::uint32_t tint) { tfShadow->setTextColor(tint); }

    [[nodiscard]] double getSingleLineHeight() const { return tfFront->getSingleLineHeight(); }
    [[nodiscard]] const std::string& getCurrentText() const { return tfFront->getCurrentText(); }
    [[nodiscard]] double getMaxTextWidth() const { return tfFront->getMaxTextWidth(); }
    [[nodiscard]] double getSpaceSymbolWidth() const { return tfFront->getSpaceSymbolWidth(); }
    [[nodiscard]] double getAdditionalSymbolScale() const { return tfFront->getAdditionalSymbolScale(); }
    [[nodiscard]] double getTextHeight() const { return tfFront->getTextHeight() + dy; }
    [[nodiscard]] int getTextLines() const { return tfFront->getTextLines(); }

    /// Puts the image behind both texts.
    void addBGD(const std::shared_ptr<DisplayObject>& image);

    void getRemovedFromAllTextFields();
    void getRemovedFromTranslatableList();
    void setMaxTextWidth(double width, bool mustRebuildText = true);
    void setMaxTextLines(int n, bool mustRebuildText = true);
    void setWordWrapMode(WrapMode mode, bool mustRebuildText = true);
    void setAdditionalLetterSpacing(double value);
    void setAdditionalSymbolScale(double value);
    void setTextAlign(TextAlign align);

    [[nodiscard]] MultilangTextField& front() const { return *tfFront; }
    [[nodiscard]] MultilangTextField& shadow() const { return *tfShadow; }

private:
    static constexpr double dx = 2;
    static constexpr double dy = 2;

    std::shared_ptr<MultilangTextField> tfShadow;
    std::shared_ptr<MultilangTextField> tfFront;
};

} // namespace tally
