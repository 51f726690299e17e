// The world's artifacts: lookups and counts, the in-game buy with a world resource, and the owned quantities
// in the save array.
#pragma once

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/service/ArtifactObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tally {

/// A game hands its artifact list over and keeps the same objects; this game hands none, so the block is written
/// as two zeros. Lookups answer with the first match in list order.
class ArtifactsController final : public SavedWorldParamsController {
public:
    using Artifacts = std::vector<std::shared_ptr<ArtifactObject>>;

    explicit ArtifactsController(World& world) : SavedWorldParamsController(world) {}

    void initArtifactsAr(Artifacts list) { artifacts = std::move(list); }
    [[nodiscard]] std::shared_ptr<ArtifactObject> findArtifactOfUID(std::int32_t uid) const;
    [[nodiscard]] std::shared_ptr<ArtifactObject> findArtifactOfCode(const std::string& code) const;
    /// -1 when no artifact has the code.
    [[nodiscard]] std::int32_t findIdOfArtifactOfCode(const std::string& code) const;
    [[nodiscard]] std::int32_t countOwnedArtifacts() const;
    [[nodiscard]] std::int32_t countArtifactsOfCode(const std::string& code) const;
    /// Whether the world holds the artifact's price in its resource.
    [[nodiscard]] bool canAfford(const ArtifactObject& artifact) const;
    /// Pays the price in the artifact's resource and adds one; true when it was bought.
    bool buyArtifact(ArtifactObject& artifact);

    /// Every artifact back to not owned.
    void clearQuantities();

    /// Only owned artifacts are written, as uid and quantity pairs.
    int save2Ar(SaveArray& ar, int index) override;
    /// A pair whose uid names no artifact of the list is passed over; artifacts the block does not name keep
    /// their quantity.
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<ArtifactsController>(world);
    }

    Artifacts artifacts;
};

} // namespace tally
