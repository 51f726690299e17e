// Lets a button's call outlive the object that it acts on: the call does nothing once that object is gone, and
// keeps it alive while it runs.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tally {

/// A member of an object whose buttons, answers and callbacks call back into it: a page, a card on a page, a HUD.
/// The button dispatcher keeps a pressed button alive until its queued call has run, which may be after the owner
/// was dropped (a page cleared, a world replaced); and the call itself may drop its owner (START drops the start
/// page, a completion handler the page that called it), after which the owner's code still runs to its end.
///
/// Every call of the owner goes through `whileAlive`, which holds the owner for the length of the call. An owner
/// on the stage is held with every container above it, since a card's code reaches the page it stands on.
class LifeGuard {
public:
    /// The owner was made by std::make_shared, and this guard is one of its members.
    template <typename Owner>
    explicit LifeGuard(const Owner& owner)
        : holdOwner(std::make_shared<const Hold>([&owner] { return hold(owner); })) {}
    LifeGuard(const LifeGuard&) = delete;
    LifeGuard& operator=(const LifeGuard&) = delete;

    template <typename Call>
    [[nodiscard]] auto whileAlive(Call call) const {
        return [weakHold = std::weak_ptr<const Hold>(holdOwner), call = std::move(call)](auto&&... arguments) {
            const auto holdIt = weakHold.lock();
            if (!holdIt) {
                return;
            }
            // Empty while the owner is being destroyed.
            const Held held = (*holdIt)();
            if (!held.empty()) {
                call(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

private:
    using Held = std::vector<std::shared_ptr<const void>>;
    using Hold = std::function<Held()>;

    template <typename Owner>
    static Held hold(const Owner& owner) {
        Held held;
        auto self = owner.weak_from_this().lock();
        if (!self) {
            return held;
        }
        held.push_back(std::move(self));
        if constexpr (std::is_base_of_v<DisplayObject, Owner>) {
            for (const DisplayObject* above = owner.parent(); above != nullptr; above = above->parent()) {
                if (auto container = above->weak_from_this().lock()) {
                    held.push_back(std::move(container));
                }
            }
        }
        return held;
    }

    std::shared_ptr<const Hold> holdOwner;
};

} // namespace tally
