// The two sources of time: a monotonic clock for intervals and a wall clock for dates.
#pragma once

#include <cstdint>

namespace tally {

using Milliseconds = std::int64_t;

/// Everything that needs the time asks one of these, so that a test can own it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since an arbitrary start; never goes back, whatever the user does to the date.
    [[nodiscard]] virtual Milliseconds now() const = 0;

    /// Milliseconds since 1 January 1970 UTC; may jump when the device's date is changed.
    [[nodiscard]] virtual double wallMilliseconds() const = 0;

    /// Local time minus UTC, in minutes, at the given wall-clock moment (+120 two hours east of UTC).
    /// It takes the moment because daylight saving changes the offset during the year.
    [[nodiscard]] virtual int utcOffsetMinutes(double wallMs) const = 0;
};

/// Time as the device reports it, in the system's time zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    /// Counts from the creation of this clock, so it reads as "time since the program started".
    [[nodiscard]] Milliseconds now() const override;
    [[nodiscard]] double wallMilliseconds() const override;
    [[nodiscard]] int utcOffsetMinutes(double wallMs) const override;

private:
    std::int64_t startNanoseconds;
};

/// Time that stands still until a test moves it; a fixed time-zone offset.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallMs = 1'767'225'600'000.0, int utcOffsetMinutes = 0)
        : wall(wallMs), offsetMinutes(utcOffsetMinutes) {}

    [[nodiscard]] Milliseconds now() const override { return monotonic; }
    [[nodiscard]] double wallMilliseconds() const override { return wall + static_cast<double>(monotonic); }
    [[nodiscard]] int utcOffsetMinutes(double) const override { return offsetMinutes; }

    /// Moves both clocks forward together.
    void advance(Milliseconds duration) { monotonic += duration; }

    /// Changes the device's date only, as a player who sets his clock back would.
    void shiftWallClock(double byMs) { wall += byMs; }

    void setUtcOffsetMinutes(int minutes) { offsetMinutes = minutes; }

private:
    Milliseconds monotonic = 0;
    double wall;
    int offsetMinutes;
};

} // namespace tally
