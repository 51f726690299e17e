// Turns the termination signals into a quit request on the loop, so the program can save before it ends.
#pragma once

#include "platform/loop/Subscription.h"

#include <csignal>

namespace tally {

class EventLoop;

/// While one lives, SIGTERM and SIGINT no longer end the program: the loop's next turn sees a quit
/// request instead. A second signal of the same kind ends the program as usual, for a user who insists.
/// Destroying it puts the previous handlers back. One at a time.
class QuitSignals {
public:
    explicit QuitSignals(EventLoop& loop);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Becomes readable whenever a signal has come, for an owner that sleeps in a wait of its own that no
    /// signal ends: watching it, the owner wakes and lets the loop's turn see the request. -1 when the
    /// system gave no pipe for it.
    [[nodiscard]] int wakeDescriptor() const { return wakeRead; }

private:
    struct sigaction previousTerminate {};
    struct sigaction previousInterrupt {};
    Subscription poll;
    int wakeRead = -1;
};

} // namespace tally
