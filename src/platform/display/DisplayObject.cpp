// Placement arithmetic shared by every display object.
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tally {

// Places objects by composing matrices up the parent chain. The placement fields give one matrix
// into the parent's space, transformationMatrixTo() chains these up to a target, and bounds, sizes
// and point conversions work through the result. No matrix is cached, so a changed field or parent
// counts from the next call.
void DisplayObject::setAlpha(double value) {
    // std::clamp would hand NaN back unchanged, so it is caught first.
    alphaValue = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->parentContainer) {
        top = top->parentContainer;
    }
    return *top;
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(&root()));
}

void DisplayObject::removeFromParent() {
    if (parentContainer) {
        // If the parent held the last reference, this object is gone when the call returns, so
        // nothing may touch its members afterwards.
        parentContainer->removeChild(*this);
    }
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    for (const DisplayObject* at = this; at; at = at->parentContainer) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (skewXValue == 0 && skewYValue == 0) {
        const double cosine = std::cos(rotationValue);
        const double sine = std::sin(rotationValue);
        m = {cosine * scaleXValue, sine * scaleXValue, -sine * scaleYValue, cosine * scaleYValue, posX, posY};
    } else {
        m = {std::cos(rotationValue + skewYValue) * scaleXValue,
             std::sin(rotationValue + skewYValue) * scaleXValue,
             -std::sin(rotationValue - skewXValue) * scaleYValue,
             std::cos(rotationValue - skewXValue) * scaleYValue,
             posX,
             posY};
    }
    // Shifts the result so that the pivot lands on (posX, posY). With scale 2, pivot x 10 and posX
    // 50, tx becomes 50 - 20 = 30, and the pivot maps to 2 * 10 + 30 = 50.
    m.tx -= pivot.x * m.a + pivot.y * m.c;
    m.ty -= pivot.x * m.b + pivot.y * m.d;
    return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    // Up to the root, or to the target when it is an ancestor.
    Matrix toAncestor;
    for (const DisplayObject* at = this; at; at = at->parentContainer) {
        // Tested before the matrix is added, so that the target's own placement stays out of the
        // result.
        if (at == targetSpace) {
            return toAncestor;
        }
        toAncestor = toAncestor.then(at->transformationMatrix());
    }
    // For a null target the loop has applied the topmost object's own matrix too. The call below
    // does the same, so that matrix cancels out between the two paths.
    if (!targetSpace) {
        return toAncestor;
    }
    // Not an ancestor: through the root and back down into the target.
    const auto rootToTarget = targetSpace->transformationMatrixTo(nullptr).inverted();
    // A target squashed by a scale of 0 has no inverse; the zero matrix then sends every point to
    // the origin.
    return rootToTarget ? toAncestor.then(*rootToTarget) : Matrix{0, 0, 0, 0, 0, 0};
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrixTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = transformationMatrixTo(nullptr).inverted();
    return inverse ? inverse->apply(global) : Point{};
}

Rect DisplayObject::bounds(const DisplayObject* targetSpace) const {
    return boundsUnder(transformationMatrixTo(targetSpace));
}

double DisplayObject::width() const {
    return boundsUnder(transformationMatrix()).width;
}

double DisplayObject::height() const {
    return boundsUnder(transformationMatrix()).height;
}

void DisplayObject::setWidth(double value) {
    // Measured without this object's scale, so that the scale can be set from nothing (0 included).
    const double saved = scaleXValue;
    // width() reads this field, so it must be 1 while measuring: 50 units measured and 100 wanted
    // give a scale of 2.
    scaleXValue = 1;
    const double unscaled = width();
    scaleXValue = unscaled != 0 ? value / unscaled : saved;
}

void DisplayObject::setHeight(double value) {
    const double saved = scaleYValue;
    scaleYValue = 1;
    const double unscaled = height();
    scaleYValue = unscaled != 0 ? value / unscaled : saved;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local) {
    if (!visible || !touchable) {
        return nullptr;
    }
    const Rect own = boundsUnder({});
    return own.contains(local) ? shared_from_this() : nullptr;
}

} // namespace tally
