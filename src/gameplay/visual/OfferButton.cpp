// Building the offer button and showing an offer on it.
#include "gameplay/visual/OfferButton.h"

#include "Routines.h"
#include "gameplay/basics/RewardRecord.h"
#include "gameplay/visual/ProgressBarInformer.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/OffersController.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/HighlightOfButton.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

// Puts together the layers of an offer button once, then only changes their content, visibility
// and scale. A reward picture fills the icon and its two texts; showing a world's current offer
// also remembers that world, and from then on each animation step reads the time left from its
// offers controller. Without a remembered world the step moves nothing but the rays.
constexpr int adsMarkerFrame = 2;
constexpr int adsSkipMarkerFrame = 11;
constexpr double iconScale = 0.8;
// Comes to 0.72, so a press shrinks the icon to nine tenths of its resting size.
constexpr double pressedIconScale = iconScale * 0.9;

// Translation is off in the field because the callers pass text that is already translated where
// it needs to be.
std::shared_ptr<ShadowedTextField> text(std::string_view shown, int y, int maxWidth, double fontScale) {
    return ShadowedTextField::create(shown, {.field = {.x = 0,
                                                       .y = y,
                                                       .maxWidth = maxWidth,
                                                       .maxLines = 1,
                                                       .fontScale = fontScale,
                                                       .tint = 0xFFFFFF,
                                                       .wrapMode = WrapMode::scale,
                                                       .isTranslatable = false}});
}

} // namespace

// Children are drawn in the order they are added, so the rays must come first to lie behind the
// base and the markers last to lie on top of the icon.
OfferButton::OfferButton() {
    setTouchGroup(true);
    bgdRays = HighlightOfButton::create(2);
    bgdRays->setTouchable(false);
    addChild(bgdRays);
    bgIm = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_SMALLBTNBASE4"));
    addChild(bgIm);
    baseMC = LetterMC::ofKey("TXS_ICONINFORMER");
    baseMC->setY(-10);
    baseMC->setScale(iconScale);
    addChild(baseMC);
    // Starting at -47 with a width of 94, the bar runs to 47 and is centred on the button.
    timerBar = std::make_shared<ProgressBarInformer>(
        -47, 64, ProgressBarLook{.width = 94, .height = 16, .frameWidth = 0, .frameHeight = 0});
    addChild(timerBar);
    // The time left sits on the bar, the reward's size over the icon's top and its kind under it.
    timerMsg = text("", 54, 94, 0.4);
    addChild(timerMsg);
    bigCoefTx = text("", -56, 100, 0.7);
    addChild(bigCoefTx);
    smallCoefTx = text("", 38, 80, 0.4);
    addChild(smallCoefTx);
    adsMarker = LetterMC::ofKey("TXS_BITBTNICONS");
    adsMarker->setCurrentFrame(adsMarkerFrame);
    adsMarker->setPosition(55, 32);
    adsMarker->setTouchable(false);
    addChild(adsMarker);
    adsSkipMarker = LetterMC::ofKey("TXS_BITBTNICONS");
    adsSkipMarker->setCurrentFrame(adsSkipMarkerFrame);
    adsSkipMarker->setPosition(55, 32);
    adsSkipMarker->setTouchable(false);
    // Both markers stand at the same point, so one has to be hidden; a new button shows the ad
    // marker.
    adsSkipMarker->setVisible(false);
    addChild(adsSkipMarker);
}

void OfferButton::showMarker2ReflectCondition(const std::string& condition) {
    adsMarker->setVisible(condition == "ads");
    adsSkipMarker->setVisible(condition == "skipads");
}

bool OfferButton::showsAdsMarker() const {
    return adsMarker->isVisible();
}

bool OfferButton::showsAdsSkipMarker() const {
    return adsSkipMarker->isVisible();
}

// Only the icon changes size with the press; the base, the texts and the markers keep theirs.
void OfferButton::setUpSate() {
    baseMC->setScale(iconScale);
}

void OfferButton::setDownState() {
    baseMC->setScale(pressedIconScale);
}

void OfferButton::updateViewFromOb(const RewardPicture& picture) {
    bigCoefTx->showText(picture.bigText);
    // The space is cut after translating, since it is the translated text that is shown.
    smallCoefTx->showText(Routines::withoutFirstSpace(Translator::inCurrentLanguage(picture.smallText)));
    // A frame out of range leaves the icon on the frame it had, while the texts have already
    // changed. An icon with 10 frames takes 0 to 9.
    if (picture.frame >= 0 && picture.frame < baseMC->numFrames()) {
        baseMC->setCurrentFrame(picture.frame);
    }
}

// Hides without detaching, so doAnimStep may go on writing to both while they are out of sight.
void OfferButton::hideTimeBar() {
    timerBar->setVisible(false);
    timerMsg->setVisible(false);
}

void OfferButton::hideRays() {
    bgdRays->setVisible(false);
}

void OfferButton::updateViewFromCurrentOffer(World& world) {
    // Held weakly, so the button does not keep the world alive. The world has to be owned by a
    // shared pointer, or this stays empty and the time is never refreshed.
    offerWorld = world.weak_from_this();
    const auto& offers = *world.offersController;
    updateViewFromOb(world.buildRewardPicObject(&offers.offerOb));
    adsMarker->setVisible(offers.offerReceiveCondition == "ads");
    // Hidden here under any condition, which also clears what showMarker2ReflectCondition may have
    // left on a reused button.
    adsSkipMarker->setVisible(false);
}

// The time shown comes from the controller, not from adding up dt, which only moves the rays.
void OfferButton::doAnimStep(double dt) {
    if (const auto world = offerWorld.lock()) {
        const auto& offers = *world->offersController;
        const double elapsed = offers.getOfferTimeElapsed();
        const double left = offers.getOfferTimeLeft();
        // The bar shows the share that is left and so shrinks: 30 elapsed and 90 left give 90 /
        // 120 = 0.75. When both are 0 it is drawn full, which avoids dividing by zero.
        timerBar->showPercentageOfCompletion(elapsed + left > 0 ? left / (elapsed + left) : 1);
        timerMsg->showText(Translator::inCurrentLanguage(Routines::convertSeconds2MostSignificantTimeString(left)));
    }
    bgdRays->doAnimStep(dt);
}

} // namespace tally
