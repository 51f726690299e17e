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
        slots->push_back(slot);
        return Subscription([weakSlots = std::weak_ptr(slots), weakSlot = std::weak_ptr(slot)] {
            const auto slotsNow = weakSlots.lock();
            const auto slotNow = weakSlot.lock();
            if (!slotsNow || !slotNow) {
                return;
            }
            slotNow->connected = false;
            std::erase(*slotsNow, slotNow);
        });
    }

    void emit(Args... args) const {
        // The copy keeps every slot alive through the send, whatever the listeners do to this signal.
        const auto snapshot = *slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) {
                slot->listener(args...);
            }
        }
    }

    /// The same, with every listener called through `guard` (a function taking a function), so that one
    /// listener's failure does not keep the event from the rest.
    template <typename Guard>
    void emitGuarded(const Guard& guard, Args... args) const {
        const auto snapshot = *slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) {
                guard([&] { slot->listener(args...); });
            }
        }
    }

    [[nodiscard]] bool hasListeners() const { return !slots->empty(); }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
};

} // namespace tally
