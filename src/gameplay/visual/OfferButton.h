// The button of a timed reward offer: the reward's picture on a large round base, its time bar and time left,
// the marker of how it is taken and light rays behind it.
#pragma once

#include "gui/buttons/BasicButton.h"

#include <memory>
#include <string>

namespace tally {

class HighlightOfButton;
class Image;
class LetterMC;
class ProgressBarInformer;
class ShadowedTextField;
class World;
struct RewardPicture;

/// The gifts panel shows its offers on the same button, without the bar and the rays.
class OfferButton : public BasicButton {
public:
    OfferButton();

    /// "ads" shows the ad marker, "skipads" the ad-skip marker, anything else neither.
    void showMarker2ReflectCondition(const std::string& condition = "ads");
    void setUpSate() override;
    void setDownState() override;
    void updateViewFromOb(const RewardPicture& picture);
    void hideTimeBar();
    /// Shows the world's current offer and follows it in doAnimStep.
    void updateViewFromCurrentOffer(World& world);
    /// The bar and the text of the time left, and the rays, from the real frame duration.
    void doAnimStep(double dt);
    void hideRays();

    [[nodiscard]] const LetterMC& icon() const { return *baseMC; }
    [[nodiscard]] const ProgressBarInformer& bar() const { return *timerBar; }
    [[nodiscard]] const ShadowedTextField& timeText() const { return *timerMsg; }
    [[nodiscard]] const ShadowedTextField& bigText() const { return *bigCoefTx; }
    [[nodiscard]] const ShadowedTextField& smallText() const { return *smallCoefTx; }
    [[nodiscard]] bool showsAdsMarker() const;
    [[nodiscard]] bool showsAdsSkipMarker() const;

private:
    std::shared_ptr<HighlightOfButton> bgdRays;
    std::shared_ptr<Image> bgIm;
    std::shared_ptr<LetterMC> baseMC;
    std::shared_ptr<ProgressBarInformer> timerBar;
    std::shared_ptr<ShadowedTextField> timerMsg;
    std::shared_ptr<ShadowedTextField> bigCoefTx;
    std::shared_ptr<ShadowedTextField> smallCoefTx;
    std::shared_ptr<LetterMC> adsMarker;
    std::shared_ptr<LetterMC> adsSkipMarker;
    /// The world whose offer the button shows; it may be gone before the button.
    std::weak_ptr<World> offerWorld;
};

} // namespace tally
