// The base of everything on the stage: placement, visibility, bounds, hit testing and touch listeners.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Signal.h"
#include "platform/display/Touch.h"

#include <memory>
#include <string>

namespace tally {

class DisplayContainer;
class Stage;

/// Made with std::make_shared; a container owns its children, and a child's parent link does not own.
/// All coordinates are in game units of the parent's space.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    [[nodiscard]] double x() const { return posX; }
    [[nodiscard]] double y() const { return posY; }
    void setX(double value) { posX = value; }
    void setY(double value) { posY = value; }
    void setPosition(double newX, double newY) {
        posX = newX;
        posY = newY;
    }

    /// The point of the object's own space that sits at (x, y) and that it scales and turns about.
    [[nodiscard]] double pivotX() const { return pivot.x; }
    [[nodiscard]] double pivotY() const { return pivot.y; }
    void setPivot(double newX, double newY) { pivot = {newX, newY}; }

    [[nodiscard]] double scaleX() const { return scaleXValue; }
    [[nodiscard]] double scaleY() const { return scaleYValue; }
    void setScaleX(double value) { scaleXValue = value; }
    void setScaleY(double value) { scaleYValue = value; }
    void setScale(double value) { scaleXValue = scaleYValue = value; }

    /// Radians.
    [[nodiscard]] double skewX() const { return skewXValue; }
    [[nodiscard]] double skewY() const { return skewYValue; }
    void setSkewX(double value) { skewXValue = value; }
    void setSkewY(double value) { skewYValue = value; }
    [[nodiscard]] double rotation() const { return rotationValue; }
    void setRotation(double radians) { rotationValue = radians; }

    /// 0 to 1, multiplied down the tree.
    [[nodiscard]] double alpha() const { return alphaValue; }
    void setAlpha(double value);

    [[nodiscard]] bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }

    /// An untouchable object, and all inside it, lets touches through to whatever lies beneath.
    [[nodiscard]] bool isTouchable() const { return touchable; }
    void setTouchable(bool value) { touchable = value; }

    [[nodiscard]] const std::string& name() const { return objectName; }
    void setName(std::string value) { objectName = std::move(value); }

    [[nodiscard]] DisplayContainer* parent() const { return parentContainer; }
    /// The topmost ancestor, or this object when it has no parent.
    [[nodiscard]] const DisplayObject& root() const;
    /// The stage this object is on, if any.
    [[nodiscard]] Stage* stage() const;
    void removeFromParent();
    /// True when this is `ancestor` or lies inside it.
    [[nodiscard]] bool isInside(const DisplayObject& ancestor) const;

    /// From this object's space to its parent's.
    [[nodiscard]] Matrix transformationMatrix() const;
    /// From this object's space to `targetSpace`'s; to the root's space when it is null.
    [[nodiscard]] Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;

    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The box around the visible content, in `targetSpace` (the root's space when null).
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const;
    /// The bounds' size in the parent's space; setting one changes the scale on that axis.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    void setWidth(double value);
    void setHeight(double value);

    /// The topmost visible, touchable object under a point of this object's space, if any.
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> hitTest(Point local);

    /// Hears every touch event in which a touch that found its target on this object, or inside it,
    /// changed; until the handle goes.
    [[nodiscard]] Subscription onTouch(std::function<void(const TouchEvent&)> listener) {
        return touchListeners.connect(std::move(listener));
    }
    void dispatchTouch(const TouchEvent& event) const { touchListeners.emit(event); }
    [[nodiscard]] bool hasTouchListeners() const { return touchListeners.hasListeners(); }

    /// The content's box in the space that `toTarget` maps this object's space into.
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& toTarget) const = 0;

private:
    friend class DisplayContainer;

    double posX = 0;
    double posY = 0;
    Point pivot;
    double scaleXValue = 1;
    double scaleYValue = 1;
    double skewXValue = 0;
    double skewYValue = 0;
    double rotationValue = 0;
    double alphaValue = 1;
    bool visible = true;
    bool touchable = true;
    std::string objectName;
    DisplayContainer* parentContainer = nullptr;
    Signal<const TouchEvent&> touchListeners;
};

} // namespace tally
