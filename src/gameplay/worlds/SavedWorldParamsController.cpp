// The base of the world's saved service controllers and the bounded reading of stored counts.
#include "gameplay/worlds/SavedWorldParamsController.h"

#include "saves/SaveArray.h"

#include <cmath>
#include <string>

namespace tally {

std::int32_t readStoredCount(const SaveArray& ar, int index, int slotsPerEntry) {
    const double stored = ar.at(index);
    // With 10 slots and the count at index 4, 5 slots are left. At 2 slots per entry a count of 2
    // passes (4 slots) and a count of 3 fails (6 slots).
    const double slotsLeft = static_cast<double>(ar.size()) - static_cast<double>(index) - 1.0;
    // The whole test runs in double, so a huge stored number is refused before the cast below
    // could overflow.
    if (!std::isfinite(stored) || stored < 0 || stored != std::floor(stored) ||
        stored * static_cast<double>(slotsPerEntry) > slotsLeft) {
        throw SaveFormatError("count " + std::to_string(stored) + " at index " + std::to_string(index) +
                              " exceeds the " + std::to_string(slotsLeft) + " slots left");
    }
    return static_cast<std::int32_t>(stored);
}

int SavedWorldParamsController::save2Ar(SaveArray& ar, int index) {
    return ar.setZeros(index, 1);
}

int SavedWorldParamsController::loadFromAr(const SaveArray& /*ar*/, int index) {
    // Steps over the one slot that save2Ar writes, without reading it; a different step would
    // shift everything read after it.
    return index + 1;
}

} // namespace tally
