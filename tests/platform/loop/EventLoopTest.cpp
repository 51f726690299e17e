/*
 * Checks the event loop, its timers and its quit signals on a clock moved by hand, so due times
 * are exact and no test has to sleep. The fixture suites share a clock, a loop and a log:
 * callbacks append words to the log, which then shows both what ran and in which order. Tests arm
 * work first, then move the clock and run the loop, then compare. The signal tests build their own
 * loop and raise real signals in the process.
 */
#include "platform/loop/EventLoop.h"

#include "platform/loop/QuitSignals.h"
#include "platform/loop/Timer.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tally {
namespace {

struct LoopFixture : ::testing::Test {
    ManualClock clock;
    // Built from the clock, so it must be declared after it; destruction in reverse order then
    // lets the clock outlive the loop.
    EventLoop loop{clock};
    std::vector<std::string> log;

    // The text is copied into the callback, but the log is reached through the fixture, so the
    // callback must not run after the test ends.
    std::function<void()> note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }
};

using EventLoopTest = LoopFixture;
using TimerTest = LoopFixture;

TEST_F(EventLoopTest, PostedWorkRunsInALaterTurnInOrder) {
    loop.post([this] {
        log.push_back("first");
        loop.post(note("posted meanwhile"));
    });
    loop.post(note("second"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(loop.timeToNextWork(), 0);

    loop.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    loop.runDue();
    EXPECT_EQ(log.back(), "posted meanwhile");
    // An empty answer means nothing is waiting at all, unlike 0, which means work is due now.
    EXPECT_EQ(loop.timeToNextWork(), std::nullopt);
}

TEST_F(EventLoopTest, AnEscapingErrorReachesTheListenerAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    loop.setUncaughtErrorListener([&](const std::exception_ptr& error) { errors.push_back(describeError(error)); });
    Timer failing(loop, 10, Timer::Mode::repeating, [] { throw std::runtime_error("broken handler"); });
    failing.start();
    loop.post([] { throw 42; });
    loop.post(note("after the failure"));

    // In 25 ms the failing timer ticks at 10 and 20, after the posted throw that was due at once.
    // The thrown 42 is no std::exception, hence "unknown error".
    advanceAndRun(clock, loop, 25);
    EXPECT_EQ(errors, (std::vector<std::string>{"unknown error", "broken handler", "broken handler"}));
    EXPECT_EQ(log, (std::vector<std::string>{"after the failure"}));
    EXPECT_TRUE(failing.isRunning());

    loop.setUncaughtErrorListener([](const std::exception_ptr&) { throw std::logic_error("listener fails too"); });
    loop.runGuarded([] { throw std::runtime_error("from an input handler"); });
}

TEST_F(EventLoopTest, PollsRunEveryTurnUntilTheirHandleGoes) {
    int calls = 0;
    Subscription poll;
    poll = loop.everyTurn([&] {
        if (++calls == 2) {
            poll.cancel(); // from inside its own call
        }
    });
    for (int turn = 0; turn < 4; ++turn) {
        loop.runDue();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(poll.isActive());
}

TEST_F(EventLoopTest, TimeToNextWorkIsTheNearestDueTimer) {
    Timer slow(loop, 500, Timer::Mode::once, [] {});
    Timer fast(loop, 200, Timer::Mode::once, [] {});
    slow.start();
    fast.start();
    clock.advance(50);
    // 200 less the 50 already passed; the slow timer still has 450 to go.
    EXPECT_EQ(loop.timeToNextWork(), 150);
    clock.advance(1000);
    EXPECT_EQ(loop.timeToNextWork(), 0);
}

TEST_F(TimerTest, FiresInDueOrderOnceOrRepeatedly) {
    Timer once(loop, 250, Timer::Mode::once, note("once"));
    Timer repeating(loop, 100, Timer::Mode::repeating, note("tick"));
    Timer stopped(loop, 10, Timer::Mode::repeating, note("never"));
    once.start();
    repeating.start();

    // Due times are 100, 200, 250 and 300; the third timer is never started.
    advanceAndRun(clock, loop, 350);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "once", "tick"}));
    EXPECT_FALSE(once.isRunning());
    EXPECT_TRUE(repeating.isRunning());

    repeating.stop();
    advanceAndRun(clock, loop, 1000);
    EXPECT_EQ(log.size(), 4U);
}

TEST_F(TimerTest, RestartBeginsAFullPeriodAndStartDoesNot) {
    Timer timer(loop, 1000, Timer::Mode::once, note("fired"));
    timer.start();
    advanceAndRun(clock, loop, 600);
    // The timer is still running, so this leaves its due time at 1000, and 600 + 400 reaches it.
    timer.start();
    advanceAndRun(clock, loop, 400);
    EXPECT_EQ(log.size(), 1U);

    timer.start();
    advanceAndRun(clock, loop, 600);
    timer.restart();
    advanceAndRun(clock, loop, 999);
    EXPECT_EQ(log.size(), 1U);
    advanceAndRun(clock, loop, 1);
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(TimerTest, ALoopThatFellBehindTicksOnceAndKeepsThePeriod) {
    Timer timer(loop, 100, Timer::Mode::repeating, note("tick"));
    timer.start();
    clock.advance(1050);
    loop.runDue();
    EXPECT_EQ(log.size(), 1U);
    EXPECT_EQ(loop.timeToNextWork(), 1);
}

TEST_F(TimerTest, CallbacksMayDestroyTheirOwnAndOtherTimers) {
    auto self = std::make_unique<std::optional<Timer>>();
    self->emplace(loop, 10, Timer::Mode::repeating, [&] {
        log.push_back("self");
        self.reset();
    });
    auto victim = std::make_unique<Timer>(loop, 20, Timer::Mode::once, note("victim"));
    Timer killer(loop, 20, Timer::Mode::once, [&] { victim.reset(); });
    (*self)->start();
    // Started before the victim though built after it: both are due at 20, and the killer must go
    // first for the victim never to fire.
    killer.start();
    victim->start();

    advanceAndRun(clock, loop, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(victim, nullptr);
}

TEST_F(TimerTest, ARestartInsideItsOwnTickWaitsAWholePeriod) {
    std::optional<Timer> timer;
    // With no delay the restarted timer is due again without the clock moving, so a turn that kept
    // looking for due timers would never end.
    timer.emplace(loop, 0, Timer::Mode::once, [&] {
        log.push_back("fired");
        timer->restart();
    });
    timer->start();
    loop.runDue();
    loop.runDue();
    EXPECT_EQ(log.size(), 2U); // one per turn, never twice in one
}

TEST(TimerLifetime, ATimerMayOutliveItsLoop) {
    ManualClock clock;
    auto loop = std::make_unique<EventLoop>(clock);
    Timer timer(*loop, 10, Timer::Mode::repeating, [] {});
    timer.start();
    Subscription poll = loop->everyTurn([] {});
    loop.reset();
    EXPECT_FALSE(timer.isRunning());
    timer.restart();
    timer.stop();
}

TEST(QuitSignals, TerminationBecomesAQuitRequestAndHandlersComeBack) {
    ManualClock clock;
    EventLoop loop(clock);
    // Static because a signal handler must be a lambda without captures; volatile sig_atomic_t is
    // a type that a handler may write.
    static volatile std::sig_atomic_t previousCalls = 0;
    const auto previous = std::signal(SIGINT, [](int) { previousCalls = previousCalls + 1; });
    {
        QuitSignals signals(loop);
        pollfd wake{signals.wakeDescriptor(), POLLIN, 0};
        ASSERT_GE(wake.fd, 0);
        EXPECT_EQ(poll(&wake, 1, 0), 0) << "nothing to wake for yet";
        // Each signal comes once, since a repeated SIGTERM ends the program, as the death test
        // below expects.
        for (const int signal : {SIGTERM, SIGINT}) {
            std::raise(signal);
            EXPECT_FALSE(loop.quitRequested()) << "nothing happens inside the handler";
        }
        EXPECT_EQ(poll(&wake, 1, 0), 1) << "a sleeping owner wakes for the signal";
        loop.runDue();
        EXPECT_TRUE(loop.quitRequested());
    }
    std::raise(SIGINT);
    // Exactly one call: the SIGINT raised inside the scope did not reach the earlier handler, the
    // one after it did.
    EXPECT_EQ(previousCalls, 1);
    std::signal(SIGINT, previous);
}

TEST(QuitSignalsDeathTest, ASecondSignalEndsTheProgramForAUserWhoInsists) {
    // The statement runs in a child process; reaching its exit(0) would fail the test, because
    // only death by SIGTERM is accepted.
    EXPECT_EXIT(
        {
            ManualClock clock;
            EventLoop loop(clock);
            const QuitSignals signals(loop);
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
} // namespace tally
