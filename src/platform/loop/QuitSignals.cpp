// The signal handler only sets a flag, and wakes whoever watches its pipe; the loop reads the flag in its own turn.
#include "platform/loop/QuitSignals.h"

#include "platform/loop/EventLoop.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>

namespace tally {

namespace {

std::atomic<bool> signalled{false};
std::atomic<bool> installed{false};
std::atomic<int> wakeWrite{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the handler may only touch lock-free atomics");

extern "C" void onQuitSignal(int) {
    signalled.store(true);
    // write() is safe in a handler; a full pipe already wakes its reader, so a write that fails loses nothing.
    if (const int descriptor = wakeWrite.load(); descriptor >= 0) {
        const int savedError = errno;
        [[maybe_unused]] const auto written = write(descriptor, "!", 1);
        errno = savedError;
    }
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
    int pipeEnds[2] = {-1, -1};
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = pipeEnds[0];
        wakeWrite.store(pipeEnds[1]);
    }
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
    if (const int descriptor = wakeWrite.exchange(-1); descriptor >= 0) {
        close(descriptor);
    }
    if (wakeRead >= 0) {
        close(wakeRead);
    }
    installed.store(false);
}

} // namespace tally
