// The system's clocks and time zone.
#include "platform/loop/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tally {

namespace {

std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SystemClock::SystemClock() : startNanoseconds(steadyNanoseconds()) {}

Milliseconds SystemClock::now() const {
    return (steadyNanoseconds() - startNanoseconds) / 1'000'000;
}

double SystemClock::wallMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()) / 1000.0;
}

int SystemClock::utcOffsetMinutes(double wallMs) const {
    // Beyond what time_t and the zone database describe, the offset of today is the best guess.
    constexpr double limitMs = 253'402'300'800'000.0; // the year 10000
    const double moment = std::isfinite(wallMs) && std::abs(wallMs) < limitMs ? wallMs : wallMilliseconds();
    const auto seconds = static_cast<std::time_t>(std::floor(moment / 1000.0));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace tally
