// A handle that keeps something registered for as long as it lives.
#pragma once

#include <functional>
#include <utility>

namespace tally {

/// Destroying or reassigning the handle cancels what it holds, which is safe even from inside the
/// callback that it registered. An empty handle holds nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancelAction(std::move(cancel)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : cancelAction(std::exchange(other.cancelAction, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            cancelAction = std::exchange(other.cancelAction, {});
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        // Cleared first, so that a cancel action that ends up here again finds nothing to do.
        if (auto action = std::exchange(cancelAction, {})) {
            action();
        }
    }

    [[nodiscard]] bool isActive() const { return static_cast<bool>(cancelAction); }

private:
    std::function<void()> cancelAction;
};

} // namespace tally
