// The gifts panel's card of the hourly bonus: a pair of timed bonuses to choose from, taken at once, for an ad
// skip or after a rewarded ad, while the batch lasts.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally {

class ArtifactsHolder;
class MultilangTextField;
class OfferButton;
class ShadowedTextField;

/// The offers show only while the batch has bonuses left and there is a way to take them here; a press hides them
/// until the next refresh shows the new pair.
class AdsBonusInformer : public DisplayContainer {
public:
    explicit AdsBonusInformer(ArtifactsHolder& panel);

    void updateView();
    /// Takes offer 1 or 2 in the first way open to the player and answers how: "noads", "skipads", "ads", "upm"
    /// (no ad was ready and the consent question came instead) or "none".
    std::string giveOfferBonus(std::int32_t offer);

    /// Bonuses are free on the computer and paid with an ad, or an ad skip, elsewhere.
    bool isAdsNeeded4Bonus = false;

    [[nodiscard]] const ShadowedTextField& caption() const { return *captionTx; }
    [[nodiscard]] const MultilangTextField& description() const { return *descTx; }
    [[nodiscard]] const OfferButton& offerButton(std::int32_t offer) const { return offer == 1 ? *offer1 : *offer2; }
    [[nodiscard]] const ShadowedTextField& offerLabel(std::int32_t offer) const {
        return offer == 1 ? *label1 : *label2;
    }

private:
    void updateOfferButtons(const std::string& mode);
    void hideOffers();

    ArtifactsHolder& myPanel;
    std::shared_ptr<ShadowedTextField> captionTx;
    std::shared_ptr<MultilangTextField> descTx;
    std::shared_ptr<OfferButton> offer1;
    std::shared_ptr<OfferButton> offer2;
    std::shared_ptr<ShadowedTextField> label1;
    std::shared_ptr<ShadowedTextField> label2;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
