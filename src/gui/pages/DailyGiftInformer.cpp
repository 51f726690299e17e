// Showing the daily gift or the time till the next one, and taking it.
#include "gui/pages/DailyGiftInformer.h"

#include "Routines.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/HighlightOfButton.h"
#include "gui/pages/ArtifactsHolder.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/GiftCardPlate.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

// Both buttons share buttonsY and buttonWidth and so cover the same spot, which works because
// updateView() shows one of them at a time.
constexpr double presentY = 100;
constexpr double presentAlpha = 0.5;
constexpr double buttonsY = 170;
constexpr double buttonWidth = 300;

} // namespace

// The card keeps a plain reference to the panel, so the panel must outlive it. lifeGuard is
// initialized before this body runs, so the handlers below can already use it.
DailyGiftInformer::DailyGiftInformer(ArtifactsHolder& panel) : myPanel(panel) {
    addChild(std::make_shared<GiftCardPlate>());
    presentIm =
        Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_PRESENTBOXIMAGE"), this, 0, presentY);
    presentIm->setAlpha(presentAlpha);
    captionTx = GiftCardPlate::addCaption(*this, "TXID_CAP_DAILYBONUS");
    descTx = GiftCardPlate::addDescription(*this, 2);
    getBtn =
        Routines::buildBitBtn("TXID_ANS_GET", -1, this, lifeGuard.whileAlive([this](BasicButton&) { onGetPress(); }), 0,
                              static_cast<std::int32_t>(buttonsY));
    getBtn->setBaseWidth(buttonWidth);
    // Green like every button that pays; the rays would spill over the neighbouring cards.
    getBtn->setViewMode("highlighted");
    getBtn->rays().setVisible(false);
    weeklyBtn = Routines::buildBitBtn("TXID_CAP_WEEKLYBONUS", -1, this,
                                      lifeGuard.whileAlive([this](BasicButton&) { onWeeklyPress(); }), 0,
                                      static_cast<std::int32_t>(buttonsY));
    weeklyBtn->setBaseWidth(buttonWidth);
    // The card starts in its gift state, with an empty description; updateView() has to run before
    // it tells the real state.
    weeklyBtn->setVisible(false);
}

bool DailyGiftInformer::showsPresent() const {
    return presentIm->isVisible();
}

void DailyGiftInformer::updateView() {
    const auto world = myPanel.world();
    // Without a world the card keeps what it last showed.
    if (!world) {
        return;
    }
    const auto& gifts = *world->giftsController;
    const bool hasGift = gifts.preparedRewardOb.has_value();
    if (hasGift) {
        // The pointer goes straight to the reward inside the optional, which is known to be filled
        // in this branch.
        descTx->showText(world->buildRewardInfo(&*gifts.preparedRewardOb));
    } else {
        // Both times are on the real-world clock. If the next gift is due at 5000 and the clock
        // says 1400, the text is built from 3600 seconds. It is a snapshot, so the countdown moves
        // only when updateView() is called again.
        const double left = gifts.timeOfNextGift - world->timeController->getRealWorldTime();
        descTx->showText("TXID_CAP_NEXTBONUSIN: " + Routines::convertSeconds2SmallTimeString(left));
    }
    getBtn->setVisible(hasGift);
    presentIm->setVisible(hasGift);
    weeklyBtn->setVisible(!hasGift);
}

void DailyGiftInformer::onGetPress() {
    // Hidden before the gift is used, so the button is already gone while the gift is handled. The
    // description, the picture and the weekly button are left to updateView().
    getBtn->setVisible(false);
    if (const auto world = myPanel.world()) {
        world->giftsController->usePreparedGift();
    }
}

void DailyGiftInformer::onWeeklyPress() {
    if (MainHUD::hud != nullptr) {
        // The world travels in the page parameters, and CodeEnterPage stores it weakly when it
        // opens.
        MainHUD::hud->showPageOfClass<CodeEnterPage>({.world = myPanel.world()}, MainHUD::pushHidden);
    }
}

} // namespace tally
