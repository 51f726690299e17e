// The world's one-shot triggers, tested once a second, and the saved list of the ones already done.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/service/Trigger.h"

#include <memory>
#include <vector>

namespace tally {

/// Pending triggers are not saved: the world registers its records again after a load, and a record whose uid
/// is done is passed over, so that each trigger runs once in the life of a saved world.
class TriggerController final : public SavedWorldParamsController {
public:
    explicit TriggerController(World& world) : SavedWorldParamsController(world) {}

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<TriggerController>(world);
    }
    /// Tests the pending triggers, newest first. A check or a result may register or drop triggers: new ones
    /// wait for the next second, dropped ones are not tested.
    void checkTriggers();
    void registerTriggerIfNew(const TriggerRecord& record);
    /// Forgets the pending triggers; the completed ones stay recorded.
    void clear();
    [[nodiscard]] bool isTriggerCompleted(double uid) const;

    std::vector<double> completedTriggersUIDs;
    std::vector<std::shared_ptr<Trigger>> triggers;
};

} // namespace tally
