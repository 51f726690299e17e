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

private:
    struct sigaction previousTerminate {};
    struct sigaction previousInterrupt {};
    Subscription poll;
};

} // namespace tally
