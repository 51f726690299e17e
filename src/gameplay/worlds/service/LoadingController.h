// Reads a world save array back into its world: the own values and the controller blocks at once, then the
// world objects in slices of at most 30 ms a frame, with a rollback copy and a failure stop.
#pragma once

#include "saves/SaveArray.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tally {

class World;

class LoadingController final {
public:
    static constexpr std::int32_t maxTm4LoadFrame = 30;

    explicit LoadingController(World& world) : world(world) {}

    void initializeLoading(SaveArray ar, std::optional<SaveArray> backup = std::nullopt,
                           std::function<void()> before = {}, std::function<void()> after = {});
    void initializeLoadingfromOb(const nlohmann::json& record, std::optional<SaveArray> backup = std::nullopt,
                                 std::function<void()> before = {}, std::function<void()> after = {});
    /// One slice; the world's frame calls it while a load runs.
    void doLoadingStep();
    /// Loads the rollback copy, when this load has one, without a copy of its own.
    void initializeLoadingFromBackup();
    void emergencyStopLoading();

    [[nodiscard]] bool isLoading() const { return loading; }
    [[nodiscard]] const SaveArray& getCurrentlyLoadedArray() const { return ar2Read; }
    [[nodiscard]] bool hasBackup() const { return bkpAr4Loading.has_value(); }
    [[nodiscard]] std::int32_t readIndex() const { return nowReadIndex; }

private:
    void begin(SaveArray ar, std::optional<SaveArray> backup, std::function<void()> before,
               std::function<void()> after);
    void finishLoading();
    /// Sends the failure to analytics and stops the load.
    void reportFailure(const std::string& errorType, const std::exception_ptr& failure);

    World& world;
    bool loading = false;
    std::int32_t nowReadIndex = 0;
    std::optional<SaveArray> bkpAr4Loading;
    SaveArray ar2Read;
    std::int32_t numBigVecs2Fill = 0;
    std::int32_t currentlyFilledBigVectorId = -1;
    std::int32_t numObjectsInVec2Load = 0;
    std::int32_t currentlyCreatedObjectInVec = 0;
    std::function<void()> preCompletionCallBack;
    std::function<void()> afterCompletionCallBack;
};

} // namespace tally
