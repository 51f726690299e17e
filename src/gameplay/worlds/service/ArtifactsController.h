// The world's artifacts: lasting items owned in whole-number quantities, saved as uid and quantity pairs.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"

#include <cstdint>
#include <vector>

namespace tally {

/// One kind of artifact and how many the player owns.
struct OwnedArtifact {
    std::int32_t uid = 0;
    std::int32_t quantity = 0;
};

/// A game hands its artifact list over; this game hands none, so the block is written as two zeros.
class ArtifactsController final : public SavedWorldParamsController {
public:
    explicit ArtifactsController(World& world) : SavedWorldParamsController(world) {}

    int save2Ar(SaveArray& ar, int index) override;
    /// A pair whose uid names no artifact of the list is passed over; artifacts the block does not name keep
    /// their quantity.
    int loadFromAr(const SaveArray& ar, int index) override;

    std::vector<OwnedArtifact> artifacts;
};

} // namespace tally
