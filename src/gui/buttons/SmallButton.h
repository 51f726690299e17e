// A round icon button: a base, an icon with an optional caption that shrinks when pressed, and a cover.
#pragma once

#include "gui/buttons/BasicButton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

class Image;
class LetterMC;
class ShadowedTextField;

/// Only the base takes touches, so the base is the button's hit area.
class SmallButton : public BasicButton {
public:
    explicit SmallButton(int iconFr, int baseFr = 1, int topFr = 0);

    void setBaseFrame(int n);
    void setTopFrame(int n);
    /// Shown as it is, untranslated.
    void setCaption(std::string_view text);
    /// A code missing from the icon table leaves the icon and forgets the last code.
    void setIconByCode(std::string_view code);
    void setIconFrame(int n);
    [[nodiscard]] const std::string& getIconFrameCode() const { return lastUsedFrameStrCode; }
    [[nodiscard]] int iconFrame() const;

    void setUpSate() override;
    void setDownState() override;

    /// The icon's number (its frame plus one) of a code, or none.
    [[nodiscard]] static std::optional<int> iconNumberOfCode(std::string_view code);

    [[nodiscard]] DisplayContainer& top() const { return *topContainer; }
    [[nodiscard]] ShadowedTextField& caption() const { return *captionField; }

private:
    std::shared_ptr<Image> base;
    std::shared_ptr<DisplayContainer> topContainer;
    std::shared_ptr<LetterMC> icon;
    std::shared_ptr<ShadowedTextField> captionField;
    std::shared_ptr<Image> cover;
    int baseNumber = 1;
    int coverNumber = 0;
    std::string lastUsedFrameStrCode;
};

} // namespace tally
