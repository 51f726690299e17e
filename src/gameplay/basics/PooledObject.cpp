// The base of pooled objects: giving one back frees and hides it.
#include "gameplay/basics/PooledObject.h"

namespace tally {

void PooledObject::back2Pool() {
    isInPool = true;
    setVisible(false);
}

void PooledObject::setProperties(double, double, DisplayContainer*, const std::any&) {}

void PooledObject::takeAt(double ax, double ay, DisplayContainer* par) {
    setPosition(ax, ay);
    if (par != nullptr) {
        par->addChild(shared_from_this());
    }
    setVisible(true);
    isInPool = false;
}

} // namespace tally
