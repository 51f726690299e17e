// The world's gift-code checker; here the saved list of the codes this world has redeemed.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <vector>

namespace tally {

class CodeBonusesController final : public SavedWorldParamsController {
public:
    explicit CodeBonusesController(World& world) : SavedWorldParamsController(world) {}

    int save2Ar(SaveArray& ar, int index) override;
    /// Saves of the first format keep five reserved slots and no list.
    int loadFromAr(const SaveArray& ar, int index) override;

    /// The code numbers already redeemed, in order.
    std::vector<double> usedCodes;
};

} // namespace tally
