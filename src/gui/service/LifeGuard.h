// Lets a button's call outlive the object that it acts on, and do nothing once that object is gone.
#pragma once

#include <memory>

namespace tally {

/// Held by an object whose buttons call back into it. The button dispatcher keeps a pressed button alive until
/// its queued call has run, which may be after the owner was dropped (a page cleared, a world replaced).
class LifeGuard {
public:
    template <typename Call>
    [[nodiscard]] auto whileAlive(Call call) const {
        return [owner = std::weak_ptr<const int>(alive), call = std::move(call)](auto&&... arguments) {
            if (!owner.expired()) {
                call(arguments...);
            }
        };
    }

private:
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace tally
