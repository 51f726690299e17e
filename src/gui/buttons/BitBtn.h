// The wide caption-and-icon button, with four looks, a hop now and then when highlighted, and light rays.
#pragma once

#include "gui/buttons/BasicButton.h"
#include "gui/service/ImageModifier.h"
#include "gui/service/UltimateTweener.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tally {

class HighlightOfButton;
class LetterMC;
class ShadowedTextField;

enum class IconTextMode { icontext, icon, text };

/// The whole button is one touch target; its bounds are those of its top face alone, so that the rays and the
/// lip do not count when others lay it out.
class BitBtn : public BasicButton {
public:
    BitBtn();

    /// Translated, and it follows language changes.
    void setCaption(std::string_view text);
    void setIconTextMode(IconTextMode mode);
    void setBaseWidth(double w);
    void setBaseHeight(double h);
    [[nodiscard]] double getBaseWidth() const { return baseW; }
    [[nodiscard]] double getBaseHeight() const { return baseH; }
    /// -1 leaves the icon; other numbers count from either end of the icon frames.
    void setIcon(int id);
    [[nodiscard]] const std::string& getCaptionText() const;
    void setMaxCaptionLines(int n);
    /// For captions that are the same in every language, such as language names.
    void removeCaptionsFromTranslatableList();
    void setParams(std::int32_t n, std::string s);
    /// "standard", "highlighted", "unavailable" or "blocked"; any other word only enables the button.
    void setViewMode(std::string_view mode);
    [[nodiscard]] const std::string& viewMode() const { return lastMode; }
    void setBgdColor(std::uint32_t tint);
    /// A small bounce of the scale.
    void animTouch();

    void setDownState() override;
    void setUpSate() override;

    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;

    [[nodiscard]] ShadowedTextField& caption() const { return *captionField; }
    [[nodiscard]] LetterMC& icon() const { return *iconImage; }
    [[nodiscard]] LetterMC& top() const { return *topImage; }
    [[nodiscard]] LetterMC& front() const { return *frontImage; }
    [[nodiscard]] DisplayContainer& holder() const { return *holderContainer; }
    [[nodiscard]] DisplayContainer& sprTop() const { return *topContainer; }
    [[nodiscard]] HighlightOfButton& rays() const { return *raysImage; }
    [[nodiscard]] bool isBouncing() const { return animationTimer.isRunning(); }

private:
    void setCaptionWidth(double width);
    void placeCaption();
    void stopBounce();
    void startBounce();

    std::shared_ptr<DisplayContainer> holderContainer;
    std::shared_ptr<HighlightOfButton> raysImage;
    std::shared_ptr<LetterMC> frontImage;
    std::shared_ptr<DisplayContainer> topContainer;
    std::shared_ptr<LetterMC> topImage;
    std::shared_ptr<LetterMC> iconImage;
    std::shared_ptr<ShadowedTextField> captionField;
    double baseW = 0;
    double baseH = 0;
    std::string lastMode = "none";
    IconTextMode iconTextMode = IconTextMode::icontext;
    UltimateTweener tweener;
    ImageModifier bounce;
    Timer animationTimer;
};

} // namespace tally
