// A key frame of a key-frame animation: a moment of the cycle and the nine animated properties of a display object.
#include "gui/service/DobViewSnapshot.h"

#include "platform/Numbers.h"
#include "platform/display/DisplayObject.h"

#include <array>

namespace tally {

namespace {

// Gives the animated properties one numeric interface, so that animation code can loop over
// indices instead of naming fields. One pair of accessors works on a stored frame, the other on a
// live display object, and fromDob joins them to copy an object into a frame. The name table
// follows the order of the property indices, because the place of a name is its index. A new
// property needs an entry there, in the enum and in all four switches.
constexpr std::array<std::string_view, DobViewSnapshot::propertyCount> propertyNames = {
    "x", "y", "rotation", "scaleX", "scaleY", "skewX", "skewY", "alpha", "visible"};

} // namespace

// Visibility comes back as 0 or 1 in a double, like the other properties, so callers can compare
// them all alike.
double DobViewSnapshot::getPropertyId(int id) const {
    switch (id) {
    case xProperty:
        return cx;
    case yProperty:
        return cy;
    case rotationProperty:
        return rot;
    case scaleXProperty:
        return scaleX;
    case scaleYProperty:
        return scaleY;
    case skewXProperty:
        return skewX;
    case skewYProperty:
        return skewY;
    case alphaProperty:
        return alpha;
    case visibleProperty:
        return visible;
    default:
        return 0;
    }
}

void DobViewSnapshot::setPropertyId(int id, double val) {
    switch (id) {
    case xProperty:
        cx = val;
        break;
    case yProperty:
        cy = val;
        break;
    case rotationProperty:
        rot = val;
        break;
    case scaleXProperty:
        scaleX = val;
        break;
    case scaleYProperty:
        scaleY = val;
        break;
    case skewXProperty:
        skewX = val;
        break;
    case skewYProperty:
        skewY = val;
        break;
    case alphaProperty:
        alpha = val;
        break;
    case visibleProperty:
        visible = toInt32(val);
        break;
    default:
        break;
    }
}

// The match is exact and case-sensitive. "lambda" isn't a property and gives -1; the moment of a
// frame is set separately.
int DobViewSnapshot::propertyOfName(std::string_view name) {
    for (int id = 0; id < propertyCount; ++id) {
        if (propertyNames[id] == name) {
            return id;
        }
    }
    return -1;
}

// The frame starts with default values, and the loop then overwrites all nine properties.
DobViewSnapshot DobViewSnapshot::fromDob(double tm, const DisplayObject& dob) {
    DobViewSnapshot frame{.momentLambda = tm};
    for (int id = 0; id < propertyCount; ++id) {
        frame.setPropertyId(id, propertyOf(dob, id));
    }
    return frame;
}

DobViewSnapshot DobViewSnapshot::fromData(double tm, double ax, double ay, double arot, double ascaleX, double ascaleY,
                                          double askewX, double askewY, double al, int vis) {
    // Filled by position, so the order of the fields in the struct must stay in step with this
    // list.
    return {tm, ax, ay, arot, ascaleX, ascaleY, askewX, askewY, al, vis};
}

// Visibility is turned into 1 or 0, the form a frame stores.
double DobViewSnapshot::propertyOf(const DisplayObject& dob, int id) {
    switch (id) {
    case xProperty:
        return dob.x();
    case yProperty:
        return dob.y();
    case rotationProperty:
        return dob.rotation();
    case scaleXProperty:
        return dob.scaleX();
    case scaleYProperty:
        return dob.scaleY();
    case skewXProperty:
        return dob.skewX();
    case skewYProperty:
        return dob.skewY();
    case alphaProperty:
        return dob.alpha();
    case visibleProperty:
        return dob.isVisible() ? 1 : 0;
    default:
        return 0;
    }
}

void DobViewSnapshot::setPropertyOf(DisplayObject& dob, int id, double val) {
    switch (id) {
    case xProperty:
        dob.setX(val);
        break;
    case yProperty:
        dob.setY(val);
        break;
    case rotationProperty:
        dob.setRotation(val);
        break;
    case scaleXProperty:
        dob.setScaleX(val);
        break;
    case scaleYProperty:
        dob.setScaleY(val);
        break;
    case skewXProperty:
        dob.setSkewX(val);
        break;
    case skewYProperty:
        dob.setSkewY(val);
        break;
    case alphaProperty:
        dob.setAlpha(val);
        break;
    case visibleProperty:
        // Only exactly 1 shows the object; a value in between, such as 0.5, hides it.
        dob.setVisible(val == 1);
        break;
    default:
        break;
    }
}

} // namespace tally
