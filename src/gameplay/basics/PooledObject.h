// A display container that an object pool hands out again and again instead of making a new one each time.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <any>

namespace tally {

/// A new object is free. Taking it is the subclass's business: its setProperties places it, marks it taken,
/// shows it and adds it to the parent given; the pool never marks an object taken itself.
class PooledObject : public DisplayContainer {
public:
    bool isInPool = true;

    /// Frees the object and hides it; subclasses also clear what they hold.
    virtual void back2Pool();
    /// `props` is a record of the subclass's own type, or empty.
    virtual void setProperties(double ax, double ay, DisplayContainer* par, const std::any& props);

protected:
    /// What taking an object means: placed, added on top of the parent when there is one, shown and taken.
    void takeAt(double ax, double ay, DisplayContainer* par);
};

} // namespace tally
