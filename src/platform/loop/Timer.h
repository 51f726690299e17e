// Calls a function after a delay, once or repeatedly.
#pragma once

#include "platform/loop/Clock.h"

#include <functional>
#include <memory>

namespace tally {

class EventLoop;

/// Calls a function after a delay, once or repeatedly. Destroying the timer cancels it, even from inside
/// its own function, and a timer that outlives its loop just never fires again. A new timer is stopped.
class Timer {
public:
    enum class Mode { once, repeating };

    Timer(EventLoop& loop, Milliseconds period, Mode mode, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    Timer(Timer&&) noexcept;
    Timer& operator=(Timer&&) noexcept;

    /// Starts a full period unless the timer already runs.
    void start();
    /// Starts a full period, whatever was left of the previous one.
    void restart();
    void stop();
    [[nodiscard]] bool isRunning() const;

    /// Takes effect from the next start or tick. A repeating period is at least 1 ms, so that it cannot
    /// keep the loop busy.
    void setPeriod(Milliseconds period);
    [[nodiscard]] Milliseconds period() const;

    struct Entry;

private:
    std::shared_ptr<Entry> entry;
};

} // namespace tally
