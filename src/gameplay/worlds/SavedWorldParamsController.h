// The base of the world's service controllers whose blocks make up the world save array.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace tally {

class SaveArray;
class World;

/// A world save array that cannot be read as a world: the loader reports it and stops.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the count at `index` of entries that take `slotsPerEntry` slots each after it. A damaged array may hold
/// any number there, so a count that is not a whole number from 0 to what the rest of the array can hold fails
/// the load instead of sending a reader past the data.
[[nodiscard]] std::int32_t readStoredCount(const SaveArray& ar, int index, int slotsPerEntry = 1);

/// Each controller's block begins with one reserved slot written as 0. An override calls the base first and
/// continues from the index that it returns.
class SavedWorldParamsController {
public:
    explicit SavedWorldParamsController(World& world) : world(world) {}
    virtual ~SavedWorldParamsController() = default;
    SavedWorldParamsController(const SavedWorldParamsController&) = delete;
    SavedWorldParamsController& operator=(const SavedWorldParamsController&) = delete;

    /// Writes the block from `index` and returns the index after it.
    virtual int save2Ar(SaveArray& ar, int index);
    /// Reads the block from `index` and returns the index after it; throws SaveFormatError on a damaged block.
    virtual int loadFromAr(const SaveArray& ar, int index);
    /// A new, empty controller of the same kind and world, into which a block can be read on trial without
    /// touching this one; it sends no reports of what it reads.
    [[nodiscard]] virtual std::unique_ptr<SavedWorldParamsController> trialCopy() const = 0;

protected:
    World& world;
};

} // namespace tally
