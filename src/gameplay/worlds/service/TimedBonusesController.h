// The timed bonuses that run in a world, such as the speed-up of in-game time, and their saved records.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <string>
#include <vector>

namespace tally {

/// A bonus that acts for a while; only "timeSpeed" changes anything, as the in-game clock's multiplier.
struct TimedBonus {
    std::string code;
    double coef = 1;
    double timeLeft = 0;
    double timeElapsed = 0;
};

class TimedBonusesController final : public SavedWorldParamsController {
public:
    explicit TimedBonusesController(World& world) : SavedWorldParamsController(world) {}

    /// Runs the bonuses down by the modelled time of the frame.
    void doStep(double dt);
    /// The coefficient of the running bonus of the code, 1 when none runs.
    [[nodiscard]] double getBonusOfCode(const std::string& code) const;

    int save2Ar(SaveArray& ar, int index) override;
    int loadFromAr(const SaveArray& ar, int index) override;

    /// The running bonuses, in the order they began.
    std::vector<TimedBonus> activeBonuses;
};

} // namespace tally
