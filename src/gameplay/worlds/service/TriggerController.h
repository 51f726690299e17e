// The world's one-shot triggers; here the saved list of the ones already done.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <vector>

namespace tally {

/// Remembers which triggers have run, so that each runs once in the life of a saved world. No world of this
/// game registers a trigger, so the checks find nothing pending.
class TriggerController final : public SavedWorldParamsController {
public:
    explicit TriggerController(World& world) : SavedWorldParamsController(world) {}

    void checkTriggers() {}
    /// Forgets the pending triggers; the completed ones stay recorded.
    void clear() {}

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;

    std::vector<double> completedTriggersUIDs;
};

} // namespace tally
