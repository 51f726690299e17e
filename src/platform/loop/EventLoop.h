// The one thread's loop: posted work, timers, per-turn polls and the report of errors that escape them.
#pragma once

#include "platform/loop/Clock.h"
#include "platform/loop/Subscription.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tally {

class Timer;

/// Everything the game does runs as a piece of work on this loop, one after another. The owner calls
/// runDue() whenever timeToNextWork() says so, and between its frames.
class EventLoop {
public:
    using ErrorListener = std::function<void(std::exception_ptr)>;

    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    [[nodiscard]] Clock& clock() const;

    /// Runs the work in a later turn, never inside this call; works are run in the order posted.
    void post(std::function<void()> work);

    /// Calls the function on every turn, before the turn's posted work and timers, while the handle lives.
    /// For sources that must be polled, such as network transfers and signal flags.
    [[nodiscard]] Subscription everyTurn(std::function<void()> poll);

    /// One turn: the polls, then the work posted before this turn, then every timer that is due, in the
    /// order of their due times. Work posted or timers started meanwhile wait for the next turn. Returns
    /// whether any posted work or timer ran, which the polls alone do not count as.
    bool runDue();

    /// How long the owner may wait before the next runDue() has something to do; none when nothing waits.
    [[nodiscard]] std::optional<Milliseconds> timeToNextWork() const;

    /// Receives every exception that escapes a piece of work; the loop goes on after it. Without a
    /// listener the error is written to stderr.
    void setUncaughtErrorListener(ErrorListener listener);

    /// Calls the function as the loop calls its own work: what escapes goes to the uncaught-error listener.
    /// For handlers that the loop does not call itself, such as input events.
    void runGuarded(const std::function<void()>& work);

    /// Asks the owner to end the program once it has saved; nothing here stops by itself.
    void requestQuit();
    [[nodiscard]] bool quitRequested() const;

    struct State;

private:
    friend class Timer;
    std::shared_ptr<State> state;
};

/// The text of an exception, for logs and reports: the name of its class when it has no text, and "unknown error"
/// when it is not a std::exception.
[[nodiscard]] std::string describeError(const std::exception_ptr& error);

/// Moves the clock forward by the duration, running every turn that falls due on the way at its exact
/// time, as if the program had been running all along.
void advanceAndRun(ManualClock& clock, EventLoop& loop, Milliseconds duration);

} // namespace tally
