// Child management, hit testing from the top down, and the bounds of everything visible inside.
#include "platform/display/DisplayContainer.h"

#include <algorithm>
#include <cassert>

namespace tally {

DisplayContainer::~DisplayContainer() {
    for (const auto& child : children) {
        child->parentContainer = nullptr;
    }
}

std::shared_ptr<DisplayObject> DisplayContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    assert(child && "a container holds objects, not nothing");
    assert(!isInside(*child) && "a container cannot hold itself or an ancestor");
    if (child->parentContainer == this) {
        setChildIndex(*child, index);
        return child;
    }
    // Held here while it moves, since its old parent may hold the last other reference.
    const auto keep = child;
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    children.insert(children.begin() + index, child);
    child->parentContainer = this;
    return child;
}

void DisplayContainer::removeChild(DisplayObject& child) {
    const int index = childIndex(child);
    if (index >= 0) {
        removeChildAt(index);
    }
}

void DisplayContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        return;
    }
    // Held until the list is consistent again, since it may hold the last reference to the caller.
    const auto removed = children[static_cast<std::size_t>(index)];
    children.erase(children.begin() + index);
    removed->parentContainer = nullptr;
}

void DisplayContainer::removeChildren() {
    auto removed = std::move(children);
    children.clear();
    for (const auto& child : removed) {
        child->parentContainer = nullptr;
    }
}

std::shared_ptr<DisplayObject> DisplayContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

int DisplayContainer::childIndex(const DisplayObject& child) const {
    const auto found =
        std::find_if(children.begin(), children.end(), [&child](const auto& each) { return each.get() == &child; });
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void DisplayContainer::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    auto moved = children[static_cast<std::size_t>(from)];
    children.erase(children.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children.insert(children.begin() + index, std::move(moved));
}

std::shared_ptr<DisplayObject> DisplayContainer::hitTest(Point local) {
    if (!isVisible() || !isTouchable()) {
        return nullptr;
    }
    // A copy, so that the walk stays valid whatever it reaches; hit tests change nothing, but a subclass
    // might.
    const auto snapshot = children;
    for (std::size_t index = snapshot.size(); index-- > 0;) {
        const auto& child = snapshot[index];
        if (!child->isVisible() || !child->isTouchable()) {
            continue;
        }
        const auto toChild = child->transformationMatrix().inverted();
        if (!toChild) {
            continue;
        }
        if (auto hit = child->hitTest(toChild->apply(local))) {
            return touchGroup ? shared_from_this() : hit;
        }
    }
    return nullptr;
}

Rect DisplayContainer::boundsUnder(const Matrix& toTarget) const {
    // Hidden children take no room: a text field's unused glyphs must not widen it.
    Rect united{toTarget.tx, toTarget.ty, 0, 0};
    bool any = false;
    for (const auto& child : children) {
        if (!child->isVisible()) {
            continue;
        }
        const Rect childBounds = child->boundsUnder(child->transformationMatrix().then(toTarget));
        united = any ? united.united(childBounds) : childBounds;
        any = true;
    }
    return united;
}

} // namespace tally
