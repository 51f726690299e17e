// Lays out the wide button's face, lip, icon and caption, and switches its looks.
#include "gui/buttons/BitBtn.h"

#include "gui/GuiEnvironment.h"
#include "gui/buttons/HighlightOfButton.h"
#include "gui/text/LetterMC.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/loop/Random.h"

namespace tally {

namespace {

/// The top face sinks onto the lip by this much when pressed or blocked.
constexpr double sunkTop = 7;
constexpr double captionY = 8;
constexpr double iconInset = 22;

} // namespace

// Children are added from back to front: rays, lip, then the group that holds face, icon and
// caption. Pressing moves only that group, so the lip stays put while the face sinks onto it.
BitBtn::BitBtn()
    : tweener(GuiEnvironment::current->loop()),
      animationTimer(GuiEnvironment::current->loop(), 30, Timer::Mode::repeating, [this] {
          // One timer drives both the hop and the rays, so neither moves on while it is stopped.
          // Each tick adds 0.03, and the rays' five-second cycle therefore takes about 167 ticks.
          bounce.doAnimStep(0.03);
          raysImage->doAnimStep(0.03);
      }) {
    // The hop moves this inner holder and animTouch() scales the button itself, so the two
    // animations never write to the same object, and the position given by the button's parent is
    // left alone.
    holderContainer = std::make_shared<DisplayContainer>();
    addChild(holderContainer);
    raysImage = HighlightOfButton::create(1);
    raysImage->setVisible(false);
    holderContainer->addChild(raysImage);

    topImage = LetterMC::ofKey("TXS_BTN_TOP");
    baseW = topImage->width();
    baseH = topImage->height();
    frontImage = LetterMC::ofKey("TXS_BTN_FRONT");
    frontImage->setPosition(0, baseH / 2);
    holderContainer->addChild(frontImage);

    topContainer = std::make_shared<DisplayContainer>();
    holderContainer->addChild(topContainer);
    topImage->setPosition(0, -3);
    topContainer->addChild(topImage);
    iconImage = LetterMC::ofKey("TXS_BITBTNICONS");
    // x = 0 is the middle of the face, so the icon is placed from the left edge: a face 200 wide
    // gives -100 + 22 = -78.
    iconImage->setPosition(-baseW / 2 + iconInset, -3);
    topContainer->addChild(iconImage);
    captionField = ShadowedTextField::create("test", {.field = {.x = 27,
                                                                .y = static_cast<int>(captionY),
                                                                .maxWidth = static_cast<int>(baseW - 70),
                                                                .maxLines = 2,
                                                                .tint = 0xFFFFFF,
                                                                .wrapMode = WrapMode::scale,
                                                                .needsImmediateChangeOnLangChange = true}});
    topContainer->addChild(captionField);
    // A caption that takes another number of lines in the new language must be centred again.
    captionField->front().setOnRetranslated([this] { placeCaption(); });
    setTouchGroup(true);
}

void BitBtn::setCaption(std::string_view text) {
    captionField->showText(text);
    placeCaption();
}

void BitBtn::placeCaption() {
    captionField->setY(captionY - (captionField->getTextHeight() - captionField->getSingleLineHeight()) / 2);
}

void BitBtn::setCaptionWidth(double width) {
    captionField->setMaxTextWidth(width);
    placeCaption();
}

void BitBtn::setIconTextMode(IconTextMode mode) {
    iconTextMode = mode;
    switch (mode) {
    case IconTextMode::icontext:
        iconImage->setX(-baseW / 2 + iconInset);
        iconImage->setVisible(true);
        captionField->setX(27);
        captionField->setVisible(true);
        // The caption gives up 70 units to the icon here and only 20 in text mode: a face 200 wide
        // leaves 130 or 180. Icon mode sets no width, since both modes that show the caption set
        // their own.
        setCaptionWidth(baseW - 70);
        break;
    case IconTextMode::icon:
        iconImage->setX(0);
        iconImage->setVisible(true);
        captionField->setVisible(false);
        break;
    case IconTextMode::text:
        iconImage->setVisible(false);
        captionField->setX(0);
        captionField->setVisible(true);
        setCaptionWidth(baseW - 20);
        break;
    }
}

void BitBtn::setBaseWidth(double w) {
    topImage->setWidth(w);
    frontImage->setWidth(w);
    // The width is read back from the face, so the icon and caption follow the size the image
    // really took.
    baseW = topImage->width();
    iconImage->setX(-baseW / 2 + iconInset);
    setCaptionWidth(baseW - 50);
}

void BitBtn::setBaseHeight(double h) {
    topImage->setHeight(h);
    baseH = topImage->height();
    frontImage->setY(baseH / 2);
}

void BitBtn::setIcon(int id) {
    const int count = iconImage->numFrames();
    // The test for no frames also protects the remainder below from a division by zero.
    if (id == -1 || count == 0) {
        return;
    }
    // Adding count before the second remainder brings negative numbers into range: with 10 frames,
    // 12 shows frame 2 and -3 shows frame 7.
    iconImage->setCurrentFrame(((id % count) + count) % count);
}

const std::string& BitBtn::getCaptionText() const {
    return captionField->getCurrentText();
}

void BitBtn::setMaxCaptionLines(int n) {
    captionField->setMaxTextLines(n);
    placeCaption();
}

void BitBtn::removeCaptionsFromTranslatableList() {
    captionField->getRemovedFromTranslatableList();
}

void BitBtn::setParams(std::int32_t n, std::string s) {
    numVal = n;
    strVal = std::move(s);
}

// Each known look picks one frame for both face and lip. An unknown word keeps the current frames
// and rays but still ends a running hop, shows the lip and is stored as the last mode.
void BitBtn::setViewMode(std::string_view mode) {
    isEnabled = true;
    const bool changed = mode != lastMode;
    if (changed) {
        stopBounce();
        // Only leaving "blocked" raises the face here. Between other looks its height is left as
        // it is, so a button held down does not pop up when its look changes.
        if (lastMode == "blocked") {
            topContainer->setY(0);
        }
    }
    frontImage->setVisible(true);
    const auto showFrame = [this](int frame) {
        topImage->setCurrentFrame(frame);
        frontImage->setCurrentFrame(frame);
    };
    if (mode == "standard") {
        showFrame(0);
        raysImage->setVisible(false);
    } else if (mode == "highlighted") {
        showFrame(1);
        raysImage->setVisible(true);
        // Setting "highlighted" again must not restart the hop, or a caller that refreshes often
        // would keep the cycle from ever reaching its middle.
        if (changed) {
            startBounce();
        }
    } else if (mode == "unavailable") {
        showFrame(2);
        raysImage->setVisible(false);
    } else if (mode == "blocked") {
        showFrame(3);
        raysImage->setVisible(false);
        frontImage->setVisible(false);
        isEnabled = false;
        topContainer->setY(sunkTop);
    }
    lastMode = mode;
}

void BitBtn::startBounce() {
    // A random cycle length keeps several highlighted buttons from hopping together.
    const double cycle = 10 + GuiEnvironment::current->random().next();
    // The holder's present position is taken as its place of rest. The nodes lift it by 10 at the
    // middle of the cycle and return it at once: in a cycle of 10 the hop lies between 4.9 and
    // 5.1.
    const auto& holder = *holderContainer;
    bounce.registerDob(holderContainer, cycle);
    bounce.addAnimNode(0.49, holder.x(), holder.y());
    bounce.addAnimNode(0.5, holder.x(), holder.y() - 10);
    bounce.addAnimNode(0.51, holder.x(), holder.y());
    bounce.startAnimation(0, 0);
    animationTimer.restart();
}

void BitBtn::stopBounce() {
    // The running timer is the sign that a hop is registered, so there is nothing to undo without
    // it.
    if (!animationTimer.isRunning()) {
        return;
    }
    // The animation goes back to 0 while its nodes still exist. A holder left in mid-hop would
    // become the resting place of the next startBounce().
    bounce.setLambdaDirectly(0);
    bounce.clear();
    animationTimer.stop();
}

void BitBtn::setBgdColor(std::uint32_t tint) {
    topImage->setColor(tint);
    frontImage->setColor(tint);
}

void BitBtn::animTouch() {
    tweener.cancelTweening();
    if (lastMode == "blocked") {
        return;
    }
    // This needs a button already owned by a shared pointer, so animTouch() cannot be called from
    // a constructor.
    const auto self = shared_from_this();
    const double scale = scaleX();
    // A press during an earlier bounce finds a scale other than 1 and only brings it back to 1, so
    // quick presses do not add up. From 1.05 it uses the slight-back mode, from 1.3 the linear
    // one; only a button at exactly 1 starts a new swing towards 1.1.
    if (scale != 1) {
        tweener.setTwnMode(scale < 1.2 ? UltimateTweener::MODE_SLIGHTBACK : UltimateTweener::MODE_LINEAR);
        tweener.tweenItem2State(self, 10, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                UltimateTweener::unchanged, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                UltimateTweener::unchanged, 1);
    } else {
        tweener.setTwnMode(UltimateTweener::MODE_THEREANDBACK);
        tweener.tweenItem2State(self, 10, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                UltimateTweener::unchanged, UltimateTweener::unchanged, UltimateTweener::unchanged,
                                UltimateTweener::unchanged, 1.1);
    }
}

void BitBtn::setDownState() {
    if (lastMode != "blocked") {
        topContainer->setY(sunkTop);
    }
}

void BitBtn::setUpSate() {
    topContainer->setY(0);
}

Rect BitBtn::boundsUnder(const Matrix& toTarget) const {
    // The matrices are chained from the inside out, from face to group to holder to target, so the
    // bounds include the sinking of a pressed face and the shift of a hop.
    const Matrix toTop = topImage->transformationMatrix()
                             .then(topContainer->transformationMatrix())
                             .then(holderContainer->transformationMatrix())
                             .then(toTarget);
    return topImage->boundsUnder(toTop);
}

} // namespace tally
