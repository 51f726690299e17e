// The timed bonuses of a world, one per code, stepped on modelled time and saved while they run.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/service/TimedBonus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tally {

/// A bonus, once created for a code, stays (running or not) until a load replaces them all.
class TimedBonusesController final : public SavedWorldParamsController {
public:
    explicit TimedBonusesController(World& world) : SavedWorldParamsController(world) {}

    /// Starts the code's bonus, or stacks onto the one that runs.
    void createBonus(const std::string& code, double coef, double duration);
    /// The multiplier of the code's bonus in the last step, 1 when the code never had one.
    [[nodiscard]] double getBonusOfCode(const std::string& code) const;
    /// Runs every bonus down by the modelled time of the frame.
    void doStep(double dt);
    [[nodiscard]] bool hasActiveBonus() const;
    /// The running bonuses in creation order; the same array, refilled, on every call.
    const std::vector<TimedBonusInfo>& exportBonusesInfo();

    /// Only running bonuses are written; loaded ones run again from their next step.
    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<TimedBonusesController>(world);
    }

    std::map<std::string, std::shared_ptr<TimedBonus>, std::less<>> bonusesDict;
    /// The bonuses in creation order.
    std::vector<std::shared_ptr<TimedBonus>> bonusesAr;

private:
    std::vector<TimedBonusInfo> resAr;
};

} // namespace tally
