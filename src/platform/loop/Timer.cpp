// Timers as handles onto entries that the loop schedules.
#include "platform/loop/LoopInternals.h"

#include <algorithm>
#include <utility>

namespace tally {

namespace {

// A negative delay becomes 0 for a one-shot timer, which is then due at once and fires in the
// loop's next turn.
Milliseconds effectivePeriod(Milliseconds period, Timer::Mode mode) {
    return std::max<Milliseconds>(period, mode == Timer::Mode::repeating ? 1 : 0);
}

} // namespace

// The entry refers to the loop weakly, so a timer never keeps the loop's state alive.
Timer::Timer(EventLoop& loop, Milliseconds period, Mode mode, std::function<void()> onTick)
    : entry(std::make_shared<Entry>(Entry{
          .loop = loop.state, .period = effectivePeriod(period, mode), .mode = mode, .onTick = std::move(onTick)})) {}

Timer::~Timer() {
    stop();
}

// The entry itself moves, so a running timer keeps its due time; the emptied handle acts as a
// stopped one.
Timer::Timer(Timer&& other) noexcept : entry(std::exchange(other.entry, {})) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        // Without this the loop would still hold the old entry and fire it, with no handle left to
        // stop it.
        stop();
        entry = std::exchange(other.entry, {});
    }
    return *this;
}

void Timer::start() {
    if (!isRunning()) {
        restart();
    }
}

void Timer::restart() {
    if (!entry) {
        return;
    }
    if (const auto loop = entry->loop.lock()) {
        loop->schedule(entry);
    }
}

void Timer::stop() {
    if (!entry || !entry->running) {
        return;
    }
    if (const auto loop = entry->loop.lock()) {
        loop->unschedule(entry);
    }
    entry->running = false;
}

bool Timer::isRunning() const {
    return entry && entry->running && !entry->loop.expired();
}

void Timer::setPeriod(Milliseconds period) {
    if (entry) {
        // The due time stays: a repeating timer due in 400 ms and set to 200 still ticks after
        // 400, then 200 later.
        entry->period = effectivePeriod(period, entry->mode);
    }
}

Milliseconds Timer::period() const {
    return entry ? entry->period : 0;
}

} // namespace tally
