// The pool of the current art, and its walk for a free object.
#include "managers/MyPool.h"

#include <algorithm>

namespace tally {

MyPool* MyPool::pool = nullptr;

MyPool::MyPool() {
    // The new pool of an art switch replaces the old one before the old one goes.
    pool = this;
}

MyPool::~MyPool() {
    if (pool == this) {
        pool = nullptr;
    }
}

std::shared_ptr<PooledObject> MyPool::firstFree(const std::vector<std::shared_ptr<PooledObject>>& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const auto& object) { return object->isInPool; });
    return found == list.end() ? nullptr : *found;
}

} // namespace tally
