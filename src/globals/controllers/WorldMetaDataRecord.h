// What the account remembers of one world: whether it is shown and open, and how far it was explored.
#pragma once

#include <cstdint>

namespace tally {

class SaveArray;

struct WorldMetaDataRecord {
    static constexpr int slotCount = 8;

    std::int32_t worldId = 0;
    bool isVisible = false;
    double maxDicoveryPercentage = 0;
    bool isUnlocked = false;

    /// Writes the eight slots of the record; it has no base slot.
    int save2Ar(SaveArray& ar, int nxtId) const;

    /// Only a stored 1 reads as true, so that damaged flags leave a world hidden and locked.
    int loadFromAr(const SaveArray& ar, int nxtId);
};

} // namespace tally
