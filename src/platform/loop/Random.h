#pragma once

#include <cstdint>
#include <random>

namespace tally {

/// The source of all chance, so that a test can fix the seed or script the draws.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    [[nodiscard]] virtual double next() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine;
};

} // namespace tally
