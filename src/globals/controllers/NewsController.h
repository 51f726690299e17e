// The news feed's account data: the read mark that survives restarts.
#pragma once

#include "globals/controllers/PlayersDataController.h"

namespace tally {

class NewsController : public PlayersDataController {
public:
    /// The highest item number that has been shown; -1 while none has, so that every item counts as unread.
    int lastNewsUIDRead = -1;

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;
};

} // namespace tally
