// What the loop and its timers share; only their own sources include it.
#pragma once

#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace tally {

struct Timer::Entry {
    std::weak_ptr<EventLoop::State> loop;
    Milliseconds period = 0;
    Timer::Mode mode = Timer::Mode::once;
    std::function<void()> onTick;
    bool running = false;
    Milliseconds due = 0;
    /// Renewed at every (re)scheduling; breaks ties between equal due times and tells a turn
    /// which of its due timers were rescheduled by an earlier one.
    std::uint64_t order = 0;
};

struct EventLoop::State {
    explicit State(Clock& clock) : clock(clock) {}

    struct Poll {
        std::function<void()> call;
        bool active = true;
    };

    Clock& clock;
    std::deque<std::function<void()>> posted;
    std::vector<std::shared_ptr<Timer::Entry>> timers;
    std::vector<std::shared_ptr<Poll>> polls;
    /// A due timer with the order it had when the turn began.
    using DueTimer = std::pair<std::shared_ptr<Timer::Entry>, std::uint64_t>;
    std::vector<DueTimer> spareDueList;
    ErrorListener errorListener;
    bool quit = false;
    std::uint64_t nextOrder = 0;

    void schedule(const std::shared_ptr<Timer::Entry>& entry);
    void unschedule(const std::shared_ptr<Timer::Entry>& entry);
    void guard(const std::function<void()>& work);
};

} // namespace tally
