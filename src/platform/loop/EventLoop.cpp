// The loop's turns, and the guard that keeps one failing handler from ending the program.
#include "platform/loop/LoopInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace tally {

void EventLoop::State::schedule(const std::shared_ptr<Timer::Entry>& entry) {
    entry->due = clock.now() + entry->period;
    entry->order = nextOrder++;
    if (!entry->running) {
        entry->running = true;
        timers.push_back(entry);
    }
}

void EventLoop::State::unschedule(const std::shared_ptr<Timer::Entry>& entry) {
    entry->running = false;
    std::erase(timers, entry);
}

void EventLoop::State::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        const auto error = std::current_exception();
        if (!errorListener) {
            std::fprintf(stderr, "Uncaught error: %s\n", describeError(error).c_str());
            return;
        }
        try {
            // A copy, since the listener may replace itself.
            const auto listener = errorListener;
            listener(error);
        } catch (...) {
            std::fprintf(stderr, "The error listener failed on: %s\n", describeError(error).c_str());
        }
    }
}

EventLoop::EventLoop(Clock& clock) : state(std::make_shared<State>(clock)) {}

EventLoop::~EventLoop() {
    // Timers that outlive the loop see it gone; their entries must not keep each other alive.
    for (const auto& entry : state->timers) {
        entry->running = false;
    }
}

Clock& EventLoop::clock() const {
    return state->clock;
}

void EventLoop::post(std::function<void()> work) {
    state->posted.push_back(std::move(work));
}

Subscription EventLoop::everyTurn(std::function<void()> poll) {
    auto entry = std::make_shared<State::Poll>(State::Poll{.call = std::move(poll)});
    state->polls.push_back(entry);
    std::weak_ptr<State> weakState = state;
    return Subscription([weakState, entry] {
        entry->active = false;
        if (const auto loop = weakState.lock()) {
            std::erase(loop->polls, entry);
        }
    });
}

bool EventLoop::runDue() {
    // Every list is copied first: any work may add or remove entries, or destroy its own.
    const auto polls = state->polls;
    for (const auto& poll : polls) {
        if (poll->active) {
            state->guard(poll->call);
        }
    }

    bool ranWork = false;
    // A fresh deque allocates even when empty, and most turns have nothing posted.
    if (!state->posted.empty()) {
        ranWork = true;
        auto posted = std::exchange(state->posted, {});
        for (const auto& work : posted) {
            state->guard(work);
        }
    }

    const Milliseconds now = state->clock.now();
    // The list of due timers reuses the previous turn's storage, so a steady frame allocates nothing; a turn run
    // from inside a timer finds the spare taken and makes its own.
    auto due = std::exchange(state->spareDueList, {});
    for (const auto& entry : state->timers) {
        if (entry->due <= now) {
            due.emplace_back(entry, entry->order);
        }
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.first->due != b.first->due ? a.first->due < b.first->due : a.second < b.second;
    });
    for (const auto& [entry, order] : due) {
        if (!entry->running || entry->order != order) {
            continue; // stopped or restarted by an earlier timer of this turn
        }
        if (entry->mode == Timer::Mode::once) {
            state->unschedule(entry);
        } else {
            // A loop that fell behind skips the missed ticks rather than firing them in a burst.
            entry->due = std::max(entry->due + entry->period, now + 1);
            entry->order = state->nextOrder++;
        }
        // The entry stays alive in `due` while its function runs, even if the timer is destroyed.
        ranWork = true;
        state->guard(entry->onTick);
    }
    // Emptied first, so that the spare keeps no timer alive.
    due.clear();
    state->spareDueList = std::move(due);
    return ranWork;
}

std::optional<Milliseconds> EventLoop::timeToNextWork() const {
    if (!state->posted.empty()) {
        return 0;
    }
    std::optional<Milliseconds> earliest;
    for (const auto& entry : state->timers) {
        if (!earliest || entry->due < *earliest) {
            earliest = entry->due;
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return std::max<Milliseconds>(0, *earliest - state->clock.now());
}

void EventLoop::setUncaughtErrorListener(ErrorListener listener) {
    state->errorListener = std::move(listener);
}

void EventLoop::runGuarded(const std::function<void()>& work) {
    state->guard(work);
}

void EventLoop::requestQuit() {
    state->quit = true;
}

bool EventLoop::quitRequested() const {
    return state->quit;
}

namespace {

/// The readable name of the error's class, for an error that has no text of its own.
std::string typeNameOf(const std::exception& exception) {
    const char* name = typeid(exception).name();
#if defined(__GNUG__)
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                               &std::free);
    if (status == 0 && readable) {
        return readable.get();
    }
#endif
    return name;
}

} // namespace

std::string describeError(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& exception) {
        const std::string text = exception.what();
        return text.empty() ? typeNameOf(exception) : text;
    } catch (...) {
    }
    return "unknown error";
}

void advanceAndRun(ManualClock& clock, EventLoop& loop, Milliseconds duration) {
    const Milliseconds end = clock.now() + duration;
    // Work that keeps posting more work would hold time still for ever; after this many turns
    // without a step the clock moves on anyway.
    constexpr int turnsWithoutStep = 1000;
    int idleTurns = 0;
    while (true) {
        loop.runDue();
        const auto wait = loop.timeToNextWork();
        if (!wait || clock.now() + *wait > end) {
            break;
        }
        if (*wait > 0 || ++idleTurns > turnsWithoutStep) {
            clock.advance(std::max<Milliseconds>(*wait, 1));
            idleTurns = 0;
        }
    }
    clock.advance(end - clock.now());
    loop.runDue();
}

} // namespace tally
