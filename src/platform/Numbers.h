// Conversions that are defined for every number, since saves, JSON and window sizes can hold any.
#pragma once

#include <cmath>
#include <cstdint>

namespace tally {

/// Cuts the fraction and wraps modulo 2^32; NaN and the infinities give 0.
[[nodiscard]] inline std::int32_t toInt32(double value) {
    constexpr double range = 4294967296.0;
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, range)));
}

/// The nearest whole number; halves go up.
[[nodiscard]] inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The size of a container as the signed integer in which the game counts and indexes.
template <typename Range>
[[nodiscard]] constexpr int countOf(const Range& range) {
    return static_cast<int>(range.size());
}

} // namespace tally
