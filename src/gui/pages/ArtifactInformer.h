// The gifts panel's card of one artifact: its icon, name and description, and either how many the player owns
// or its price with a buy button.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class ArtifactsHolder;
class Image;
class MultilangTextField;
class ShadowedTextField;
class SmallButton;
struct ArtifactObject;

/// Pooled by the holder: one card shows whichever artifact the current page puts in its place.
class ArtifactInformer : public DisplayContainer {
public:
    explicit ArtifactInformer(ArtifactsHolder& panel);

    void showForArtifact(const std::shared_ptr<ArtifactObject>& artifact);
    /// Buys one with the world's resource when the world holds the price; otherwise nothing happens.
    void onBuyPress();

    [[nodiscard]] std::shared_ptr<ArtifactObject> shownArtifact() const { return myArtifact.lock(); }
    [[nodiscard]] const MultilangTextField& description() const { return *descTx; }
    [[nodiscard]] const MultilangTextField& ownedText() const { return *ownedTx; }
    [[nodiscard]] const MultilangTextField& priceText() const { return *priceTx; }
    [[nodiscard]] const SmallButton& buyButton() const { return *buyBtn; }

private:
    ArtifactsHolder& myPanel;
    /// The world's list owns its artifacts; a new list may drop this one.
    std::weak_ptr<ArtifactObject> myArtifact;
    std::shared_ptr<Image> iconIm;
    std::shared_ptr<ShadowedTextField> captionTx;
    std::shared_ptr<MultilangTextField> descTx;
    std::shared_ptr<MultilangTextField> ownedTx;
    std::shared_ptr<MultilangTextField> priceTx;
    std::shared_ptr<SmallButton> buyBtn;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
