// The account's record of the worlds: which was played last, and which are shown, open and how far explored.
#pragma once

#include "globals/controllers/PlayersDataController.h"
#include "globals/controllers/WorldMetaDataRecord.h"

#include <vector>

namespace tally {

/// Every operation that names a world works on its record, creating one (hidden, locked, unexplored) when the
/// world has none yet; so merely asking about a world makes the next save write a record for it.
class WorldsSaveData final : public PlayersDataController {
public:
    void setCurrentlyPlayedWorldUID(int wid) { lastPlayedWorldUID = wid; }

    /// -1 until a world has been started.
    [[nodiscard]] int getLastPlayedWorldUID() const { return lastPlayedWorldUID; }

    /// Keeps the best percentage seen, and makes the world open and shown.
    void updateWorldsRecord(int wid, double perc);

    [[nodiscard]] bool isWorldUnlockedInRecords(int wid);
    void setWorldUnlockedInRecords(int wid);

    [[nodiscard]] const std::vector<WorldMetaDataRecord>& records() const { return worldRecords; }

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;

private:
    WorldMetaDataRecord& recordOf(int wid);

    int lastPlayedWorldUID = -1;
    std::vector<WorldMetaDataRecord> worldRecords;
};

} // namespace tally
