// The common behaviour of world objects.
#include "gameplay/basics/BasicGameObject.h"

#include "gameplay/basics/MouseController.h"
#include "gameplay/basics/PooledObject.h"
#include "gameplay/basics/Purchaser.h"
#include "gameplay/controllers/TouchInfo.h"
#include "gameplay/worlds/World.h"
#include "gui/GuiEnvironment.h"
#include "platform/display/Touch.h"
#include "platform/loop/Random.h"
#include "saves/SaveArray.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tally {
namespace {

/// Refreshes come about every half second, spread a little so that many objects do not refresh in one frame.
constexpr double refreshDelay = 0.5;
// The most that a draw of 1 would add, in seconds: a draw of 0.5 gives a delay of 0.55.
constexpr double refreshSpread = 0.1;

// With no current environment the draw counts as 0 and the delay is exactly 0.5, so objects can be
// made without one.
double spreadDelay() {
    const double draw = GuiEnvironment::current != nullptr ? GuiEnvironment::current->random().next() : 0;
    return refreshDelay + refreshSpread * draw;
}

} // namespace

// The two delays are drawn separately, so an object's parameter and interface refreshes need not
// fall together either.
BasicGameObject::BasicGameObject()
    : delayBetweenParamsActualizations(spreadDelay()), delayBetweenInterfaceActualizations(spreadDelay()) {}

// Defined here because the header only forward-declares MouseController, and destroying the
// unique_ptr needs the complete type.
BasicGameObject::~BasicGameObject() = default;

void BasicGameObject::functionFromConstructor() {
    setTouchable(false);
    setTouchGroup(true);
}

int BasicGameObject::initProperties(const std::vector<double>& values) {
    // A shorter list leaves the position as it was.
    if (values.size() >= 2) {
        setPosition(values[0], values[1]);
    }
    return 2;
}

// The rectangle is in the object's own coordinates, so moving or turning the object does not spoil
// it. A change to its contents does: call this again then, since the cached value is otherwise
// kept.
void BasicGameObject::initBorderRect() {
    cachedRect = boundsUnder(Matrix{});
}

// The order matters: mirroring and rotation turn about the object's own origin, so the position is
// added last.
Rect BasicGameObject::getBoundsOfBiggestPart() {
    if (!cachedRect) {
        initBorderRect();
    }
    Rect rect = *cachedRect;
    if (scaleX() == -1) {
        // Mirroring swaps the edges, so the old right edge becomes the new left one: x 2 with
        // width 10 spans 2 to 12 and becomes -12 to -2.
        rect.x = -(rect.x + rect.width);
        if (scaleY() == -1) {
            rect.y = -(rect.y + rect.height);
        }
    }
    // The result is the upright box around the turned corners. A quarter turn of a 10 by 4 box at
    // the origin gives left -4, top 0, width 4 and height 10.
    if (rotation() != 0) {
        const double cosine = std::cos(rotation());
        const double sine = std::sin(rotation());
        const std::array<Point, 4> corners{{{rect.x, rect.y},
                                            {rect.right(), rect.y},
                                            {rect.x, rect.y + rect.height},
                                            {rect.right(), rect.y + rect.height}}};
        double left = INFINITY;
        double top = INFINITY;
        double right = -INFINITY;
        double bottom = -INFINITY;
        for (const auto& corner : corners) {
            const double turnedX = corner.x * cosine - corner.y * sine;
            const double turnedY = corner.x * sine + corner.y * cosine;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
        rect = {left, top, right - left, bottom - top};
    }
    rect.x += x();
    rect.y += y();
    return rect;
}

// A second call keeps the existing controller and its state.
void BasicGameObject::initMouseController() {
    if (mouseController) {
        return;
    }
    mouseController = std::make_unique<MouseController>(0);
    // The handlers go through the virtual hooks, so a derived class only overrides those and need
    // not register anything.
    mouseController->registerMouseHandlers(
        [this] { return reaction2MouseDown(); }, [this] { return reaction2MouseUp(); },
        [this] { return reaction2MouseEnter(); }, [this] { return reaction2MouseExit(); },
        [this] { return reaction2MouseMoveTouched(); }, [this] { return reaction2MouseMoveUntouched(); });
    setTouchable(true);
    setTouchGroup(true);
}

void BasicGameObject::distribute2Layers(const std::vector<std::shared_ptr<DisplayContainer>>& layers) {
    if (layers.empty()) {
        return;
    }
    if (layers.front()) {
        layers.front()->addChild(shared_from_this());
    }
    for (std::size_t part = 0; part < distributedSprites.size(); ++part) {
        // With three layers, parts 0, 1 and 2 go to layers 1, 2 and 0; with one layer everything
        // shares it. A null layer leaves its part unplaced but still listed.
        const auto& layer = layers[(part + 1) % layers.size()];
        distributedSprites[part]->setTouchable(false);
        if (layer) {
            layer->addChild(distributedSprites[part]);
        }
    }
}

// The differences are taken before the object itself moves; afterwards they would be zero. Moving
// from x 10 to 15 takes a part at 12 to 17.
void BasicGameObject::changePos(double newX, double newY) {
    const double dx = newX - x();
    const double dy = newY - y();
    for (const auto& part : distributedSprites) {
        part->setPosition(part->x() + dx, part->y() + dy);
    }
    setPosition(newX, newY);
}

void BasicGameObject::setCreatedAndCurrentRealTimeMoment(double t) {
    timeofCreationInRealTime = t;
    lastCalculatedRealTimeMoment = t;
}

// Setting both makes the first step count from creation: made at 500 and next calculated at 502,
// the object has 2 seconds passed.
void BasicGameObject::setCreatedAndCurrentMoment(double t) {
    timeOfCreation = t;
    lastCalculatedMomentInSeconds = t;
}

// A t earlier than the last one counts as no time passed, but still becomes the new starting
// point: 100, then 90, then 95 gives steps of 0 and 5. The refresh below runs on real time, so it
// comes due only as react2NewRealTime moves that clock on.
void BasicGameObject::calcStateInMoment(double t) {
    timePassedSinceLastCheck = std::max(0.0, t - lastCalculatedMomentInSeconds);
    totalLifeTime = t - timeOfCreation;
    lastCalculatedMomentInSeconds = t;
    // A real clock that went back would hold the refresh off for as long: it starts again from now.
    lastParamsActualizationMoment = std::min(lastParamsActualizationMoment, lastCalculatedRealTimeMoment);
    if (lastCalculatedRealTimeMoment >= lastParamsActualizationMoment + delayBetweenParamsActualizations) {
        seldomActualizeParams();
        lastParamsActualizationMoment = lastCalculatedRealTimeMoment;
    }
}

void BasicGameObject::react2NewRealTime(double t) {
    realTimePassedSinceLastCheck = std::max(0.0, t - lastCalculatedRealTimeMoment);
    lastCalculatedRealTimeMoment = t;
}

// Follows the same rule as the parameter refresh, with its own moment and delay, including the
// restart after a clock that went back.
void BasicGameObject::actualizeVisuals() {
    lastInterfaceActualizationMoment = std::min(lastInterfaceActualizationMoment, lastCalculatedRealTimeMoment);
    if (lastCalculatedRealTimeMoment >= lastInterfaceActualizationMoment + delayBetweenInterfaceActualizations) {
        seldomActualizeInterface();
        lastInterfaceActualizationMoment = lastCalculatedRealTimeMoment;
    }
}

std::string BasicGameObject::toString() const {
    return "BasiGameObject " + myClass.typeKey + " ID: " + std::to_string(arId);
}

void BasicGameObject::getRemovedFromScreenCompletely() {
    mouseController.reset();
    for (const auto& part : distributedSprites) {
        part->removeFromParent();
    }
    distributedSprites.clear();
    // Counts down because removing a child shifts the ones after it. Children that are not pooled
    // stay attached.
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (const auto pooled = std::dynamic_pointer_cast<PooledObject>(childAt(index))) {
            removeChildAt(index);
            pooled->back2Pool();
        }
    }
    removeFromParent();
}

void BasicGameObject::reflectInsideRect(const std::optional<Rect>& rect) {
    // In a rectangle from 0 to 100, an object at x 30 goes to 70. Using changePos shifts the extra
    // parts by the same 40 rather than mirroring each one.
    if (rect) {
        changePos(rect->right() - (x() - rect->x), y());
    }
    reflectVertically();
}

// The extra parts sit on layers of their own and do not inherit from the object, so each is set
// separately; setAllAlpha does likewise.
void BasicGameObject::setAllVisible(bool value) {
    for (const auto& part : distributedSprites) {
        part->setVisible(value);
    }
    setVisible(value);
}

void BasicGameObject::setAllAlpha(double value) {
    for (const auto& part : distributedSprites) {
        part->setAlpha(value);
    }
    setAlpha(value);
}

void BasicGameObject::moveAll2Layer(DisplayContainer& layer) {
    layer.addChild(shared_from_this());
    for (const auto& part : distributedSprites) {
        layer.addChild(part);
    }
}

void BasicGameObject::react2TouchLeave(const Touch* /*touch*/, TouchInfo& finger) {
    if (mouseController) {
        mouseController->react2Touch(finger.arId, nullptr, *this, lastCalculatedMomentInSeconds);
    }
}

bool BasicGameObject::react2Touch(const Touch* touch, TouchInfo& finger) {
    if (!mouseController) {
        return false;
    }
    // The controller may call a hook that removes this object; it must last until the call returns.
    const auto self = shared_from_this();
    return mouseController->react2Touch(finger.arId, touch, *this, touch != nullptr ? touch->timestamp : 0);
}

// The slot order is the save format and must match loadPropertiesFromAr. Without a world the class
// number is -1. Twelve values and three zeros fill the 15 slots, so a record at 30 returns 45.
int BasicGameObject::save2Ar(SaveArray& ar, int index) {
    ar.set(index, myWorld != nullptr ? myWorld->getIndexOfClass(myClass) : -1);
    ar.set(index + 1, arId);
    ar.set(index + 2, vecId);
    ar.set(index + 3, x());
    ar.set(index + 4, y());
    ar.set(index + 5, timeOfCreation);
    ar.set(index + 6, lastCalculatedMomentInSeconds);
    ar.set(index + 7, totalLifeTime);
    ar.set(index + 8, timeofCreationInRealTime);
    ar.set(index + 9, lastCalculatedRealTimeMoment);
    ar.set(index + 10, purchaseId);
    ar.set(index + 11, purchasedOrder);
    ar.setZeros(index + 12, 3);
    return index + savedSlots;
}

int BasicGameObject::loadPropertiesFromAr(const SaveArray& ar, int index) {
    arId = ar.intAt(index + 1);
    vecId = ar.intAt(index + 2);
    setPosition(ar.finiteAt(index + 3), ar.finiteAt(index + 4));
    timeOfCreation = ar.finiteAt(index + 5);
    lastCalculatedMomentInSeconds = ar.finiteAt(index + 6);
    totalLifeTime = ar.finiteAt(index + 7);
    timeofCreationInRealTime = ar.finiteAt(index + 8);
    lastCalculatedRealTimeMoment = ar.finiteAt(index + 9);
    purchaseId = ar.intAt(index + 10);
    purchasedOrder = ar.intAt(index + 11);
    return index + savedSlots;
}

void BasicGameObject::copyWorldPropertiesFromRecord(const EntityRecord& record) {
    // A list in the record replaces the object's layers as a whole; an absent field leaves the
    // object's own value.
    if (record.layers) {
        layersIds = *record.layers;
    }
    if (record.name) {
        nameStr = *record.name;
    }
    if (record.desc) {
        descStr = *record.desc;
    }
}

// A purchased object takes its name from the purchaser; without a purchase id or a world it falls
// back to the class name text. getDescStr chooses the same way.
std::string BasicGameObject::getNameStr() const {
    if (purchaseId != -1 && myWorld != nullptr) {
        return myWorld->purchaser->getNameOfPurchaseId(purchaseId);
    }
    return nameStr;
}

std::string BasicGameObject::getDescStr() const {
    if (purchaseId != -1 && myWorld != nullptr) {
        return myWorld->purchaser->getDescOfPurchaseId(purchaseId);
    }
    return descStr;
}

} // namespace tally
