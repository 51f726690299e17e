// Showing the hourly bonus's pair of offers in the way they can be taken, and taking one.
#include "gui/pages/AdsBonusInformer.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "Routines.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "globals/controllers/CurrenciesController.h"
#include "gui/pages/ArtifactsHolder.h"
#include "gui/pages/GiftCardPlate.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"

namespace tally {
namespace {

// Shows two prepared rewards side by side and hands out the one pressed. updateView() reads the
// world's gifts and rewards and settles on a waiting text, a countdown or one of three ways to
// take an offer, whose name updateOfferButtons() passes to the buttons. A press goes to
// giveOfferBonus(), which checks the state again because it may have changed since the card was
// drawn. Offers are hidden after the press and return with a later updateView().
constexpr int descriptionLines = 2;
constexpr double offersX = 110;
constexpr double offersY = 142;
constexpr double labelsY = 60;
constexpr double labelWidth = 140;
constexpr double labelScale = 0.55;
/// The card shows an ad only when the last one is this many seconds past; a press asks for none.
constexpr double adsPauseForView = 10;
constexpr double adsPauseForPress = 0;

const char* const tryingToLoad = "TXID_CAP_TRYINGLOADBON... ";

std::shared_ptr<ShadowedTextField> label(DisplayContainer& card, double x) {
    auto made = ShadowedTextField::create("", {.field = {.x = static_cast<int>(x),
                                                         .y = static_cast<int>(labelsY),
                                                         .maxWidth = static_cast<int>(labelWidth),
                                                         .maxLines = 1,
                                                         .fontScale = labelScale,
                                                         .tint = 0xFFFFFF,
                                                         .wrapMode = WrapMode::scale,
                                                         .needsImmediateChangeOnLangChange = true}});
    // Labels and buttons start hidden, and updateOfferButtons() shows them once there is a pair to
    // offer.
    made->setVisible(false);
    card.addChild(made);
    return made;
}

std::shared_ptr<OfferButton> offer(AdsBonusInformer& card, double x, std::function<void(BasicButton&)> onPress) {
    auto button = std::make_shared<OfferButton>();
    button->setPosition(x, offersY);
    button->hideTimeBar();
    button->hideRays();
    button->setVisible(false);
    button->registerOnUpFunction(std::move(onPress));
    card.addChild(button);
    return button;
}

} // namespace

AdsBonusInformer::AdsBonusInformer(ArtifactsHolder& panel)
    : isAdsNeeded4Bonus(Main::self == nullptr || !Main::self->isPC()), myPanel(panel) {
    addChild(std::make_shared<GiftCardPlate>());
    captionTx = GiftCardPlate::addCaption(*this, "TXID_CAP_HOURLYBONUS");
    descTx = GiftCardPlate::addDescription(*this, descriptionLines);
    label1 = label(*this, -offersX);
    label2 = label(*this, offersX);
    // The callback captures this card directly, so it is tied to the card's life guard. The number
    // passed is the offer's number, which is also logged.
    offer1 = offer(*this, -offersX, lifeGuard.whileAlive([this](BasicButton&) { (void)giveOfferBonus(1); }));
    offer2 = offer(*this, offersX, lifeGuard.whileAlive([this](BasicButton&) { (void)giveOfferBonus(2); }));
}

void AdsBonusInformer::updateView() {
    const auto world = myPanel.world();
    if (!world) {
        return;
    }
    const auto& gifts = *world->giftsController;
    auto& rewards = *world->rewards;
    // The first offer alone tells whether the pair is ready. This comes before the count of
    // bonuses left, so an unprepared pair shows the loading text even when that count is zero.
    if (!gifts.preparedTimedBonusOb1) {
        captionTx->showText("TXID_CAP_HOURLYBONUS");
        descTx->showText(tryingToLoad);
        hideOffers();
        return;
    }
    if (gifts.numOfTimedBonusesLeft <= 0) {
        captionTx->showText("TXID_CAP_HOURLYBONUS");
        // Both times are on the real-world clock, so the difference is the wait in seconds: 5000
        // less 4400 leaves 600.
        const double left = gifts.timeOfNextTimedBonusReactivation - world->timeController->getRealWorldTime();
        descTx->showText("TXID_CAP_BONRESTOREIN: " + Routines::convertSeconds2SmallTimeString(left));
        hideOffers();
        return;
    }
    captionTx->showText("TXID_CAP_HOURLYBONUS " + std::to_string(gifts.numOfTimedBonusesLeft) + "/" +
                        std::to_string(gifts.numOfTimedBonusesTotal));
    // The order matters and matches giveOfferBonus(): no ads needed, then a skip, then a real ad.
    // A player who can skip is therefore never shown the offer as one that costs an ad.
    if (!isAdsNeeded4Bonus) {
        descTx->showText("");
        updateOfferButtons("noads");
    } else if (rewards.canSkipCurrentRewardedAd()) {
        const auto* currencies = rewards.hooks.currencies;
        // Without a currencies controller the card shows zero skips.
        const double skips = currencies != nullptr ? currencies->countCurrencyOfCode("currency_ads_skips") : 0;
        descTx->showText("(" + Routines::showNumberInAAFormat(skips) + " TXID_MSG_SKIPSREMAINING)");
        updateOfferButtons("skipads");
    } else if (rewards.canLaunchRewardedNow(adsPauseForView)) {
        descTx->showText("(TXID_CAP_AFTERADS)");
        updateOfferButtons("ads");
    } else {
        descTx->showText(tryingToLoad);
        hideOffers();
    }
}

void AdsBonusInformer::updateOfferButtons(const std::string& mode) {
    const auto world = myPanel.world();
    if (!world) {
        return;
    }
    const auto& gifts = *world->giftsController;
    // These point into the gifts controller's own optionals, so they are good only while the pair
    // stays in place, as it must throughout this method.
    const auto* first = gifts.preparedTimedBonusOb1 ? &*gifts.preparedTimedBonusOb1 : nullptr;
    const auto* second = gifts.preparedTimedBonusOb2 ? &*gifts.preparedTimedBonusOb2 : nullptr;
    offer1->updateViewFromOb(world->buildRewardPicObject(first));
    offer2->updateViewFromOb(world->buildRewardPicObject(second));
    // This has to be tested before the loop below makes the button visible. The limit thus changes
    // only when the offers appear, and hideOffers() sets it back to two lines.
    if (!offer1->isVisible()) {
        // The labels take the room of the second line.
        descTx->setMaxTextLines(1);
    }
    for (const auto& button : {offer1, offer2}) {
        button->setVisible(true);
        button->showMarker2ReflectCondition(mode);
    }
    label1->showText(first != nullptr ? world->buildInfoOfBonusCodeOnly(*first) : "");
    label2->showText(second != nullptr ? world->buildInfoOfBonusCodeOnly(*second) : "");
    label1->setVisible(true);
    label2->setVisible(true);
}

void AdsBonusInformer::hideOffers() {
    offer1->setVisible(false);
    offer2->setVisible(false);
    label1->setVisible(false);
    label2->setVisible(false);
    descTx->setMaxTextLines(descriptionLines);
}

// Returns how the press ended: "none" when nothing could be given, "noads", "skipads" or "ads" for
// the way the reward was taken, and "upm" when giveRewardAfterAds() returned false.
std::string AdsBonusInformer::giveOfferBonus(std::int32_t offer) {
    const auto world = myPanel.world();
    if (!world) {
        return "none";
    }
    auto& gifts = *world->giftsController;
    auto& rewards = *world->rewards;
    // Any number other than 1 means the second offer. This is a reference into the controller, not
    // a copy.
    const auto& prepared = offer == 1 ? gifts.preparedTimedBonusOb1 : gifts.preparedTimedBonusOb2;
    std::string result = "none";
    // A press still queued after the batch ran out must not spend past its end.
    if (prepared && gifts.numOfTimedBonusesLeft > 0) {
        // The controller drops the pair when it spends one, so the reward is copied first.
        const auto reward = *prepared;
        if (!isAdsNeeded4Bonus) {
            rewards.giveReward(&reward, true);
            gifts.spendTimedBonus();
            result = "noads";
        } else if (rewards.canSkipCurrentRewardedAd()) {
            rewards.giveRewardAfterSkipAds(reward);
            gifts.spendTimedBonus();
            result = "skipads";
        } else if (rewards.canLaunchRewardedNow(adsPauseForPress)) {
            // The bonus is spent only if this call succeeds, so a failed attempt costs the player
            // nothing and the pair can be offered again.
            if (rewards.giveRewardAfterAds(reward)) {
                gifts.spendTimedBonus();
                result = "ads";
            } else {
                result = "upm";
            }
        }
    }
    // The offers go away whatever the result, which prevents a second press on the same view.
    hideOffers();
    const double bonusId = offer;
    EnhanceWrapper::logEventObject("hour_bonus_selected", {{"bonus_id", bonusId}, {"res", result}});
    // The result is part of this event's name as well, giving for example
    // "tmp_hour_bonus_selected_mode_noads", so each outcome is counted as its own event. Presses
    // that gave nothing are logged too, but not those made without a world.
    EnhanceWrapper::logEventObject("tmp_hour_bonus_selected_mode_" + result, {{"bonus_id", bonusId}});
    return result;
}

} // namespace tally
