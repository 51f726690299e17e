// The base of the objects that a world keeps in its registry and writes into its save array.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <cstdint>

namespace tally {

class SaveArray;
class TouchInfo;
class World;
struct Touch;

/// A display object on the layers of the world view that knows its place in the registry: the list it lies in
/// and its position there. A world of this game keeps no objects, so only the registry's bookkeeping, the save
/// hooks and the touch hooks are part of the base so far.
class BasicGameObject : public DisplayContainer {
public:
    virtual void registerMyWorld(World& /*world*/) {}
    /// Marks the object for removal; the world then takes it off its list and the screen.
    virtual void prepare4Removal() { isQueued4Removeal = true; }
    virtual void getRemovedFromScreenCompletely() {}

    /// Writes the object's record from `index` and returns the index after it.
    virtual int save2Ar(SaveArray& ar, int index) = 0;
    /// Reads the record that save2Ar writes.
    virtual int loadPropertiesFromAr(const SaveArray& ar, int index) = 0;
    virtual void afterLoadProcessing() {}
    virtual void secondAfterLoadProcessing() {}
    virtual void changeGraphicsFromAfterLoadParams() {}

    /// A finger's touch on the object, or an event without the finger (touch none); true consumes it, so that
    /// the finger does not pan the view.
    virtual bool react2Touch(const Touch* /*touch*/, TouchInfo& /*finger*/) { return false; }
    /// The finger that touched the object has moved on to something else.
    virtual void react2TouchLeave(const Touch* /*touch*/, TouchInfo& /*finger*/) {}

    std::int32_t arId = 0;
    std::int32_t vecId = 0;
    bool isQueued4Removeal = false;
};

} // namespace tally
