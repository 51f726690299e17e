// The flat array of numbers into which saved objects write themselves, safe to read at any index.
#include "saves/SaveArray.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace tally {

double SaveArray::at(int index) const {
    return holds(index) ? slots[static_cast<std::size_t>(index)] : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t SaveArray::intAt(int index) const {
    return toInt32(at(index));
}

double SaveArray::finiteAt(int index) const {
    const double value = at(index);
    // One test covers both cases, since a missing slot arrives as NaN and fails it like a stored
    // NaN or infinity.
    return std::isfinite(value) ? value : 0.0;
}

void SaveArray::set(int index, double value) {
    assert(index >= 0);
    if (index >= size()) {
        slots.resize(static_cast<std::size_t>(index) + 1, 0.0);
    }
    slots[static_cast<std::size_t>(index)] = value;
}

// Goes through `set`, so the array grows as needed; a negative count writes nothing and returns
// `index` unchanged.
int SaveArray::setZeros(int index, int count) {
    for (int slot = 0; slot < count; ++slot) {
        set(index + slot, 0);
    }
    return index + std::max(count, 0);
}

int SaveArray::skip(int index, std::int64_t count) const {
    const std::int64_t target = std::int64_t{index} + std::max<std::int64_t>(count, 0);
    if (target <= size()) {
        return static_cast<int>(target);
    }
    // With 10 slots, index 8 and count 5 give 13, which is cut to 10; an index already at 12 stays
    // 12, so a reader never moves backwards.
    return std::max(index, size());
}

void SaveArray::resize(int newSize) {
    assert(newSize >= 0);
    slots.resize(static_cast<std::size_t>(newSize), 0.0);
}

} // namespace tally
