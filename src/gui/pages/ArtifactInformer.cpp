// Showing an artifact on its card, and buying one there.
#include "gui/pages/ArtifactInformer.h"

#include "Assets.h"
#include "Routines.h"
#include "gameplay/basics/Ballanser.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/ArtifactObject.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/ArtifactsHolder.h"
#include "gui/pages/GiftCardPlate.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/AssetLoader.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace tally {
namespace {

// Fills a card with one artifact and switches it between two states: owned, with a count and a
// green description, or for sale, with a price and a buy button. The constructor builds the parts
// once and showForArtifact refills them, so one card can serve many artifacts in turn. The
// artifact is held weakly; a press of the button locks it again, asks the world whether the price
// is covered, and has the world's artifacts controller make the purchase.
constexpr double iconX = -130;
constexpr double iconY = 120;
/// A large icon is shrunk to this square so that it leaves the texts their room.
constexpr double iconRoom = 120;
constexpr double stateTextX = -62;
constexpr double ownedY = 130;
constexpr double priceY = 162;
constexpr double priceWidth = 190;
/// The owned count has the buy button's room too.
constexpr double ownedWidth = 250;
constexpr double stateTextScale = 0.8;
constexpr double buyX = 158;
constexpr double buyY = 150;
constexpr std::uint32_t white = 0xFFFFFF;
/// The price's colour, which an owned artifact's description takes too.
constexpr std::uint32_t priceGreen = 0x6EE07A;

// The text starts empty and is scaled down to stay on one line within the given width, so a long
// price does not wrap.
std::shared_ptr<MultilangTextField> stateText(DisplayContainer& card, double y, double width, std::uint32_t tint) {
    auto made = MultilangTextField::create("", {.x = static_cast<int>(stateTextX),
                                                .y = static_cast<int>(y),
                                                .maxWidth = static_cast<int>(width),
                                                .maxLines = 1,
                                                .fontScale = stateTextScale,
                                                .tint = tint,
                                                .align = TextAlign::left,
                                                .wrapMode = WrapMode::scale,
                                                .needsImmediateChangeOnLangChange = true});
    card.addChild(made);
    return made;
}

} // namespace

ArtifactInformer::ArtifactInformer(ArtifactsHolder& panel) : myPanel(panel) {
    addChild(std::make_shared<GiftCardPlate>());
    iconIm = Routines::buildImageFromTexture(nullptr, this, iconX, iconY);
    captionTx = GiftCardPlate::addCaption(*this, "");
    descTx = GiftCardPlate::addDescription(*this, 1);
    ownedTx = stateText(*this, ownedY, ownedWidth, white);
    priceTx = stateText(*this, priceY, priceWidth, priceGreen);
    buyBtn = PageParts::addSmallButton(*this, "buy", lifeGuard.whileAlive([this](BasicButton&) { onBuyPress(); }));
    buyBtn->setPosition(buyX, buyY);
}

// Cards are reused, so a call with an artifact sets anew whatever the last one left: texture,
// scale, texts, colour and visibility. Null hides the card and leaves a later press with nothing
// to buy.
void ArtifactInformer::showForArtifact(const std::shared_ptr<ArtifactObject>& artifact) {
    myArtifact = artifact;
    if (!artifact) {
        setVisible(false);
        return;
    }
    captionTx->showText(artifact->name);
    descTx->showText(artifact->desc);
    const auto* assets = Assets::manager();
    iconIm->setTexture(assets != nullptr ? assets->texture(artifact->txtKey) : nullptr);
    iconIm->readjustSize();
    // The pivot and the scale come from the native size, so the new texture must be in place
    // first. A centred pivot keeps icons of different sizes on the same spot.
    iconIm->setPivot(iconIm->nativeWidth() / 2, iconIm->nativeHeight() / 2);
    const double largest = std::max(iconIm->nativeWidth(), iconIm->nativeHeight());
    // An icon of 240 by 180 gets 120 / 240 = 0.5 and is drawn 120 by 90; one of 100 by 80 keeps
    // scale 1, so small icons are not enlarged.
    iconIm->setScale(largest > iconRoom ? iconRoom / largest : 1);
    std::string price;
    if (!artifact->alternativeCurrency.empty()) {
        const auto world = myPanel.world();
        const std::string currency =
            world && world->ballanser ? world->ballanser->getName4Currency(artifact->alternativeCurrency) : "";
        price = Routines::showNumberInAAFormat(artifact->alternativeCurrencyPrice) + " " + currency;
    }
    const bool owned = artifact->quantity > 0;
    ownedTx->showText(owned ? "TXID_PHRASE_OWNED: " + std::to_string(artifact->quantity) : "");
    priceTx->showText(owned ? "" : price);
    priceTx->setVisible(!owned);
    buyBtn->setVisible(!owned);
    descTx->setTextColor(owned ? priceGreen : white);
    setVisible(true);
}

// The artifact or the world may have gone since the card was filled, so both are locked anew; the
// local pointers then keep them alive through the two calls below.
void ArtifactInformer::onBuyPress() {
    const auto artifact = myArtifact.lock();
    const auto world = myPanel.world();
    if (!artifact || !world || !world->hasEnoughResources2BuyArtifact(*artifact)) {
        return;
    }
    world->artifactsController->buyArtifact(*artifact);
    world->react2ImmediateArtifactPurchase(*artifact);
}

} // namespace tally
