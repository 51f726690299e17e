// The signal handler only sets a flag; the loop reads it in its own turn.
#include "platform/loop/QuitSignals.h"

#include "platform/loop/EventLoop.h"

#include <atomic>
#include <cassert>

namespace tally {

namespace {

std::atomic<bool> signalled{false};
std::atomic<bool> installed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch lock-free atomics");

extern "C" void onQuitSignal(int) {
    signalled.store(true);
}

struct sigaction quitAction() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    return action;
}

} // namespace

QuitSignals::QuitSignals(EventLoop& loop) {
    [[maybe_unused]] const bool wasInstalled = installed.exchange(true);
    assert(!wasInstalled && "only one QuitSignals may live at a time");
    signalled.store(false);
    const struct sigaction action = quitAction();
    sigaction(SIGTERM, &action, &previousTerminate);
    sigaction(SIGINT, &action, &previousInterrupt);
    poll = loop.everyTurn([&loop] {
        if (signalled.exchange(false)) {
            loop.requestQuit();
        }
    });
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    installed.store(false);
}

} // namespace tally
