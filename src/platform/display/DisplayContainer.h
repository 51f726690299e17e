// A display object that holds others, drawn in order: the last child on top.
#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <vector>

namespace tally {

class DisplayContainer : public DisplayObject {
public:
    DisplayContainer() = default;
    ~DisplayContainer() override;

    /// Takes the child from its previous parent first. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// The index is clamped to the list.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing when `child` is not a child of this container.
    void removeChild(DisplayObject& child);
    void removeChildAt(int index);
    void removeChildren();

    [[nodiscard]] int numChildren() const { return static_cast<int>(children.size()); }
    /// None past the ends.
    [[nodiscard]] std::shared_ptr<DisplayObject> childAt(int index) const;
    /// -1 when it is not a child.
    [[nodiscard]] int childIndex(const DisplayObject& child) const;
    /// Moves a child within the list; the index is clamped.
    void setChildIndex(const DisplayObject& child, int index);
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& allChildren() const { return children; }

    /// A touch group is hit as a whole: a touch on any child reports the container as its target.
    [[nodiscard]] bool isTouchGroup() const { return touchGroup; }
    void setTouchGroup(bool value) { touchGroup = value; }

    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children;
    bool touchGroup = false;
};

} // namespace tally
