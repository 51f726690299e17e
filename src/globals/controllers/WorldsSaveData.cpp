// The account's record of the worlds: which was played last, and which are shown, open and how far explored.
#include "globals/controllers/WorldsSaveData.h"

#include "platform/Numbers.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

namespace {
constexpr int reservedSlots = 3;
}

void WorldsSaveData::updateWorldsRecord(int wid, double perc) {
    WorldMetaDataRecord& record = recordOf(wid);
    record.maxDicoveryPercentage = std::max(record.maxDicoveryPercentage, perc);
    record.isUnlocked = true;
    record.isVisible = true;
}

bool WorldsSaveData::isWorldUnlockedInRecords(int wid) {
    return recordOf(wid).isUnlocked;
}

void WorldsSaveData::setWorldUnlockedInRecords(int wid) {
    recordOf(wid).isUnlocked = true;
}

WorldMetaDataRecord& WorldsSaveData::recordOf(int wid) {
    const auto found = std::ranges::find(worldRecords, wid, &WorldMetaDataRecord::worldId);
    if (found != worldRecords.end()) {
        return *found;
    }
    return worldRecords.emplace_back(WorldMetaDataRecord{.worldId = wid});
}

int WorldsSaveData::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index++, lastPlayedWorldUID);
    index = ar.setZeros(index, reservedSlots);
    ar.set(index++, countOf(worldRecords));
    for (const WorldMetaDataRecord& record : worldRecords) {
        index = record.save2Ar(ar, index);
    }
    return index;
}

int WorldsSaveData::loadFromAr(const SaveArray& ar, int nxtId) {
    int index = PlayersDataController::loadFromAr(ar, nxtId);
    lastPlayedWorldUID = ar.intAt(index);
    index += 1 + reservedSlots;
    const int count = ar.intAt(index++);
    worldRecords.clear();
    // The stored count is checked against the data, not trusted: a damaged copy can name billions of records.
    for (int read = 0; read < count && ar.holds(index); ++read) {
        index = worldRecords.emplace_back().loadFromAr(ar, index);
    }
    return index;
}

} // namespace tally
