// The flat array of numbers into which saved objects write themselves, safe to read at any index.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tally {

/// Saves come back from files and storage that may be damaged, so every read outside the array is
/// answered instead of trusted, and every write past the end grows the array.
class SaveArray {
public:
    SaveArray() = default;
    SaveArray(std::initializer_list<double> values) : slots(values) {}
    explicit SaveArray(std::vector<double> values) : slots(std::move(values)) {}

    [[nodiscard]] int size() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] bool empty() const { return slots.empty(); }
    [[nodiscard]] bool holds(int index) const { return index >= 0 && index < size(); }

    /// The stored value; NaN outside the array, so that a missing slot compares unequal to every stored number.
    [[nodiscard]] double at(int index) const;

    /// The stored value with its fraction cut and wrapped to 32 bits; 0 for NaN, the infinities and a missing slot.
    [[nodiscard]] std::int32_t intAt(int index) const;

    /// The stored value when it is a finite number, else 0: for amounts that a damaged copy must not poison.
    [[nodiscard]] double finiteAt(int index) const;

    /// Writes at an index from 0. Slots that a write past the end skips over become 0.
    void set(int index, double value);

    /// Writes `count` zeros from `index`, for reserved slots, and returns the index behind them.
    int setZeros(int index, int count);

    /// The index `count` slots behind `index`, but never beyond the end of the array once it passes it, so that a
    /// stored count can neither overflow an index nor send a reader far past the data. A negative count moves 0.
    [[nodiscard]] int skip(int index, std::int64_t count) const;

    /// Cuts the array to `newSize` slots, or pads it with zeros up to them.
    void resize(int newSize);
    void clear() { slots.clear(); }

    [[nodiscard]] const std::vector<double>& values() const { return slots; }

    bool operator==(const SaveArray&) const = default;

private:
    std::vector<double> slots;
};

} // namespace tally
