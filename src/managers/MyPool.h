// Hands out display objects of a class for reuse, making a new one only when every one made so far is taken.
#pragma once

#include "gameplay/basics/PooledObject.h"

#include <any>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace tally {

/// Lists only grow: each holds the most objects of its class ever in use at once. A pool belongs to one art;
/// every art switch makes a new one, which takes over the static reference.
class MyPool {
public:
    static MyPool* pool;

    MyPool();
    ~MyPool();
    MyPool(const MyPool&) = delete;
    MyPool& operator=(const MyPool&) = delete;

    /// The first free object of the class in creation order, or a new one; prepared by its setProperties.
    template <typename T>
    std::shared_ptr<T> getAPooledObject(double ax, double ay, DisplayContainer* par = nullptr,
                                        const std::any& props = {}) {
        static_assert(std::is_base_of_v<PooledObject, T>);
        auto& list = objects[std::type_index(typeid(T))];
        std::shared_ptr<PooledObject> found = firstFree(list);
        if (!found) {
            found = std::make_shared<T>();
            list.push_back(found);
        }
        found->setProperties(ax, ay, par, props);
        return std::static_pointer_cast<T>(found);
    }

    /// How many objects of the class this pool has made.
    template <typename T>
    [[nodiscard]] int countOf() const {
        const auto found = objects.find(std::type_index(typeid(T)));
        return found == objects.end() ? 0 : static_cast<int>(found->second.size());
    }

private:
    static std::shared_ptr<PooledObject> firstFree(const std::vector<std::shared_ptr<PooledObject>>& list);

    std::map<std::type_index, std::vector<std::shared_ptr<PooledObject>>> objects;
};

} // namespace tally
