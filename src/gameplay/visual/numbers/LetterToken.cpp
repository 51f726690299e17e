// The token's images, its home and its moves between home and the slots.
#include "gameplay/visual/numbers/LetterToken.h"

#include "gameplay/visual/numbers/LetterPlace.h"
#include "gui/GuiEnvironment.h"
#include "gui/text/LetterMC.h"
#include "platform/Numbers.h"
#include "platform/display/Image.h"

namespace tally {
namespace {

constexpr int normalCover = 0;
constexpr int fixedCover = 1;
/// The finger-follow offset shrinks to this share of itself each move, and upward by a few units more.
constexpr double fingerOffsetKept = 0.9;
constexpr double fingerOffsetRise = 6;

} // namespace

LetterToken::LetterToken()
    : colorizedBase(std::make_shared<Image>(GuiEnvironment::current->texture("TEX_LETTERTOKENBASE"))),
      bs(LetterMC::ofKey("TXS_TOKENBASE")),
      twn(GuiEnvironment::current->loop()),
      ltrMC(LetterMC::ofKey("TXS_BIGLETTERS")) {
    addChild(colorizedBase);
    addChild(bs);
    ltrMC->setY(-letterLift);
    addChild(ltrMC);
    twn.setTwnMode(UltimateTweener::MODE_LOGISTICCURVE);
    setScale(newTokenScale);
    setTouchGroup(true);
}

void LetterToken::setProperties(double ax, double ay, DisplayContainer* par, const std::any&) {
    takeAt(ax, ay, par);
    cleanState();
}

void LetterToken::back2Pool() {
    PooledObject::back2Pool();
    removeFromParent();
    arId = 0;
    cleanState();
}

void LetterToken::cleanState() {
    isAtHome = true;
    takenPlace.reset();
    isFixed = false;
    bs->setCurrentFrame(normalCover);
    wasColorized = false;
    twn.cancelTweening();
    corWordId = -1;
    corSmbId = -1;
}

void LetterToken::init(double ax, double ay, char16_t newLetter) {
    setPosition(ax, ay);
    letter = newLetter;
    cleanState();
}

void LetterToken::setSlotId(int stack, int indexInStack, int stackHeight) {
    slotId = stack;
    subSlotId = indexInStack;
    totSubSlots = stackHeight;
}

void LetterToken::showLetterFrame(int frame) {
    ltrMC->setCurrentFrame(frame);
}

void LetterToken::colorize(std::uint32_t color) {
    wasColorized = true;
    myColor = color & 0xFFFFFF;
    colorizedBase->setColor(myColor);
}

void LetterToken::setHomeScale(double scale) {
    homeScale = scale;
    jumpToWhereItBelongs();
}

void LetterToken::setScreenPosition(double ax, double ay) {
    baseX = ax;
    baseY = ay;
    jumpToWhereItBelongs();
}

void LetterToken::modScreenPositionBy(double dx, double dy) {
    setScreenPosition(baseX + dx, baseY + dy);
}

void LetterToken::jumpToWhereItBelongs() {
    // A layout moves tokens without a glide; a glide under way would carry the token to the old place.
    twn.cancelTweening();
    if (const auto slot = place()) {
        setPosition(slot->x(), slot->y());
        setScale(slot->scaleX());
        return;
    }
    setPosition(baseX, baseY);
    setScale(homeScale);
}

void LetterToken::go2Place(const std::shared_ptr<LetterPlace>& target) {
    std::shared_ptr<LetterToken> displaced;
    if (const auto occupant = target->occupant()) {
        if (occupant->isFixed) {
            goHome();
            return;
        }
        displaced = occupant;
        occupant->goHome();
    }
    target->setFree();
    std::shared_ptr<LetterPlace> oldPlace = place();
    if (oldPlace) {
        oldPlace->setFree();
        takenPlace.reset();
    }
    takenPlace = target;
    target->setOccupiedBy(std::static_pointer_cast<LetterToken>(shared_from_this()));
    isAtHome = false;
    if (displaced && oldPlace) {
        displaced->go2Place(oldPlace);
    }
    tweenTo(target->x(), target->y(), target->scaleX());
}

void LetterToken::goHome() {
    isAtHome = true;
    if (const auto slot = place()) {
        slot->setFree();
    }
    takenPlace.reset();
    tweenTo(baseX, baseY, homeScale);
}

void LetterToken::bring2Front() {
    if (DisplayContainer* board = parent()) {
        board->setChildIndex(*this, board->numChildren() - 1);
    }
}

void LetterToken::setFixed(bool flag) {
    isFixed = flag;
    bs->setCurrentFrame(flag ? fixedCover : normalCover);
}

void LetterToken::registerInitialFingerCoords(double fingerX, double fingerY) {
    moveDeltaPoint = {x() - fingerX, y() - fingerY};
}

void LetterToken::moveWithFinger(double fingerX, double fingerY) {
    setPosition(fingerX + moveDeltaPoint.x, fingerY + moveDeltaPoint.y);
    moveDeltaPoint.x *= fingerOffsetKept;
    moveDeltaPoint.y = moveDeltaPoint.y * fingerOffsetKept - fingerOffsetRise;
}

void LetterToken::tweenTo(double targetX, double targetY, double targetScale) {
    twn.tweenItem2State(shared_from_this(), moveSteps, toInt32(targetX), toInt32(targetY), UltimateTweener::unchanged,
                        UltimateTweener::unchanged, UltimateTweener::unchanged, UltimateTweener::unchanged,
                        targetScale);
}

} // namespace tally
