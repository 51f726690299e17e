// A list of listeners that one event is sent to, safe against listeners that come and go while it is sent.
#pragma once

#include "platform/loop/Subscription.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tally {

/// Each listener stays connected for as long as the returned handle lives. A listener added while the
/// signal is being sent hears the next send; one removed meanwhile hears nothing more, even in this send.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription connect(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
        writableSlots().push_back(slot);
        return Subscription([weakList = std::weak_ptr(list), weakSlot = std::weak_ptr(slot)] {
            const auto listNow = weakList.lock();
            const auto slotNow = weakSlot.lock();
            if (!listNow || !slotNow) {
                return;
            }
            slotNow->connected = false;
            std::erase(listNow->writableSlots(), slotNow);
        });
    }

    void emit(Args... args) const {
        // The snapshot keeps this list of slots, and every slot in it, alive through the send whatever the listeners
        // do to this signal: a change meanwhile writes to a copy. So a send allocates nothing.
        const auto snapshot = list->slots;
        for (const auto& slot : *snapshot) {
            if (slot->connected) {
                slot->listener(args...);
            }
        }
    }

    /// The same, with every listener called through `guard` (a function taking a function), so that one
    /// listener's failure does not keep the event from the rest.
    template <typename Guard>
    void emitGuarded(const Guard& guard, Args... args) const {
        const auto snapshot = list->slots;
        for (const auto& slot : *snapshot) {
            if (slot->connected) {
                guard([&] { slot->listener(args...); });
            }
        }
    }

    [[nodiscard]] bool hasListeners() const { return !list->slots->empty(); }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Handles reach the list through this holder, which stays while the vector inside may be replaced.
    struct List {
        std::shared_ptr<Slots> slots = std::make_shared<Slots>();

        /// The vector to change: a copy when a send is reading the current one.
        Slots& writableSlots() {
            if (slots.use_count() > 1) {
                slots = std::make_shared<Slots>(*slots);
            }
            return *slots;
        }
    };

    Slots& writableSlots() { return list->writableSlots(); }

    std::shared_ptr<List> list = std::make_shared<List>();
};

} // namespace tally
