// Looking up, counting, buying and saving the world's artifacts.
#include "gameplay/worlds/service/ArtifactsController.h"

#include "gameplay/worlds/World.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

// Keeps the owned quantities in the shared objects of one list, so a purchase or a load is seen at
// once by whoever holds the same object. Games look artifacts up by code, loading matches them by
// uid, and buying turns a world resource into quantity. The list must be in place before a save is
// loaded, because stored pairs are matched against it.
std::shared_ptr<ArtifactObject> ArtifactsController::findArtifactOfUID(std::int32_t uid) const {
    const auto found = std::ranges::find_if(artifacts, [uid](const auto& artifact) { return artifact->uid == uid; });
    return found == artifacts.end() ? nullptr : *found;
}

std::shared_ptr<ArtifactObject> ArtifactsController::findArtifactOfCode(const std::string& code) const {
    const auto id = findIdOfArtifactOfCode(code);
    return id < 0 ? nullptr : artifacts[static_cast<std::size_t>(id)];
}

std::int32_t ArtifactsController::findIdOfArtifactOfCode(const std::string& code) const {
    const auto found =
        std::ranges::find_if(artifacts, [&code](const auto& artifact) { return artifact->code == code; });
    return found == artifacts.end() ? -1 : static_cast<std::int32_t>(found - artifacts.begin());
}

std::int32_t ArtifactsController::countOwnedArtifacts() const {
    std::int32_t total = 0;
    for (const auto& artifact : artifacts) {
        // Counts pieces, not kinds: quantities 2, 0 and 3 give 5.
        total += artifact->quantity;
    }
    return total;
}

std::int32_t ArtifactsController::countArtifactsOfCode(const std::string& code) const {
    const auto artifact = findArtifactOfCode(code);
    return artifact ? artifact->quantity : 0;
}

bool ArtifactsController::canAfford(const ArtifactObject& artifact) const {
    // A comparison with a price that is not a number is false, so such an artifact stays
    // unaffordable even if it names a resource. Holding exactly the price is enough.
    return !artifact.alternativeCurrency.empty() &&
           world.getResourceVal(artifact.alternativeCurrency) >= artifact.alternativeCurrencyPrice;
}

bool ArtifactsController::buyArtifact(ArtifactObject& artifact) {
    if (!canAfford(artifact)) {
        return false;
    }
    // The price is paid as a negative receipt. The check above has already made sure that a
    // resource is named and that it covers a real price.
    world.receiveResource(artifact.alternativeCurrency, -artifact.alternativeCurrencyPrice);
    ++artifact.quantity;
    return true;
}

void ArtifactsController::clearQuantities() {
    for (const auto& artifact : artifacts) {
        artifact->quantity = 0;
    }
}

int ArtifactsController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    // The number of pairs is known only after the loop, so its slot is kept free here and filled
    // at the end. Quantities 2, 0 and 1 store the count 2, followed by four numbers.
    const int countSlot = index++;
    double count = 0;
    for (const auto& artifact : artifacts) {
        if (artifact->quantity > 0) {
            ar.set(index++, artifact->uid);
            ar.set(index++, artifact->quantity);
            ++count;
        }
    }
    ar.set(countSlot, count);
    return index;
}

int ArtifactsController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    const auto count = readStoredCount(ar, index++, 2);
    for (int pair = 0; pair < count; ++pair) {
        // Both slots are read before the lookup, so the index also moves past a pair with an
        // unknown uid; otherwise the pairs after it would be read shifted.
        const auto uid = ar.intAt(index++);
        const auto quantity = ar.intAt(index++);
        if (const auto artifact = findArtifactOfUID(uid)) {
            artifact->quantity = quantity;
        }
    }
    return index;
}

} // namespace tally
