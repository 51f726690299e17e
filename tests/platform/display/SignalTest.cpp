// Listeners that come and go while a signal is being sent.
#include "platform/display/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tally {
namespace {

TEST(Signal, ChangesDuringASendTakeEffectAsPromised) {
    Signal<int> signal;
    std::string heard;
    std::optional<Subscription> second;
    std::optional<Subscription> added;
    // The first listener drops the second and adds a third while the send is under way.
    const auto first = signal.connect([&](int value) {
        heard += "a" + std::to_string(value);
        second.reset();
        if (!added) {
            added = signal.connect([&](int later) { heard += "c" + std::to_string(later); });
        }
    });
    second = signal.connect([&](int value) { heard += "b" + std::to_string(value); });

    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, "a1a2c2");

    added.reset();
    signal.emit(3);
    EXPECT_EQ(heard, "a1a2c2a3");
}

TEST(Signal, AListenerMayDropItselfAndAHandleMayOutliveItsSignal) {
    std::optional<Subscription> self;
    int calls = 0;
    {
        Signal<> signal;
        self = signal.connect([&] {
            ++calls;
            self.reset();
        });
        signal.emit();
        signal.emit();
        EXPECT_FALSE(signal.hasListeners());
        self = signal.connect([&] { ++calls; });
    }
    self.reset();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace tally
