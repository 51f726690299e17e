// The base of every account data controller whose block is part of the global save array.
#pragma once

namespace tally {

class SaveArray;

/// Each block opens with one reserved slot, which this base writes as 0 and reads past, so that a controller
/// can later grow a version mark there without moving the blocks behind it.
class PlayersDataController {
public:
    PlayersDataController() = default;
    PlayersDataController(const PlayersDataController&) = delete;
    PlayersDataController& operator=(const PlayersDataController&) = delete;
    virtual ~PlayersDataController() = default;

    /// Writes the block from `nxtId` and returns the index behind it.
    virtual int save2Ar(SaveArray& ar, int nxtId) const;

    /// Reads the block from `nxtId` and returns the index behind it. Never fails, whatever the array holds.
    virtual int loadFromAr(const SaveArray& ar, int nxtId);
};

} // namespace tally
