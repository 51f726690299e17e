// Reads a world save array back into its world over several frames.
#include "gameplay/worlds/service/LoadingController.h"

#include "EnhanceWrapper.h"
#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "platform/loop/Clock.h"
#include "saves/SaveArrayJson.h"

#include <typeinfo>

namespace tally {
namespace {

// Restores a world in two phases: an initialize call resets the read state and has the world read
// its head at once, then repeated doLoadingStep calls walk the object lists under a time limit.
// The lists are stored as a count of lists, then for each list a count followed by its objects,
// and nowReadIndex is the single cursor through them. An exception in a guarded read goes to
// reportFailure, which logs it and stops the load, while finishLoading closes a complete one.
struct FailureDescription {
    double id = 0;
    std::string name;
    std::string message;
};

// Rethrows the stored exception to recover its type. The specific handler stands before the
// general one, so a format error keeps id 1, and whatever does not derive from std::exception gets
// 3.
FailureDescription describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SaveFormatError& error) {
        return {1, "SaveFormatError", error.what()};
    } catch (const std::exception& error) {
        return {2, typeid(error).name(), error.what()};
    } catch (...) {
        return {3, "unknown", "unknown error"};
    }
}

} // namespace

void LoadingController::begin(SaveArray ar, std::optional<SaveArray> backup, std::function<void()> before,
                              std::function<void()> after) {
    ar2Read = std::move(ar);
    nowReadIndex = 0;
    loading = true;
    bkpAr4Loading = std::move(backup);
    preCompletionCallBack = std::move(before);
    afterCompletionCallBack = std::move(after);
    numBigVecs2Fill = 0;
    // With -1 here and both object counters at 0, the first step finds the current list used up,
    // moves on to list 0 and reads its count.
    currentlyFilledBigVectorId = -1;
    numObjectsInVec2Load = 0;
    currentlyCreatedObjectInVec = 0;
    world.prepare2LoadNew();
}

void LoadingController::initializeLoading(SaveArray ar, std::optional<SaveArray> backup, std::function<void()> before,
                                          std::function<void()> after) {
    begin(std::move(ar), std::move(backup), std::move(before), std::move(after));
    try {
        nowReadIndex = world.startLoadingFromAr(ar2Read, 0);
        numBigVecs2Fill = readStoredCount(ar2Read, nowReadIndex);
        ++nowReadIndex;
    } catch (...) {
        reportFailure("ERROR_IN_LOADING_BEGINNING", std::current_exception());
    }
}

void LoadingController::initializeLoadingfromOb(const nlohmann::json& record, std::optional<SaveArray> backup,
                                                std::function<void()> before, std::function<void()> after) {
    SaveArray objects;
    const auto lists = record.find("vectorsObs");
    if (lists != record.end() && lists->is_array()) {
        objects = SaveArray(numbersFromJson(*lists));
    }
    begin(std::move(objects), std::move(backup), std::move(before), std::move(after));
    try {
        world.startLoadingFromOb(record);
        // Checked only now, after begin has stored the backup and inside the try, so that a record
        // without lists takes the same failure path as a bad one.
        if (lists == record.end() || !lists->is_array()) {
            throw SaveFormatError("the save record has no object lists");
        }
        numBigVecs2Fill = readStoredCount(ar2Read, 0);
        // In this form the array holds nothing but the lists: their number is at index 0 and the
        // first list's count at 1.
        nowReadIndex = 1;
    } catch (...) {
        reportFailure("ERROR_IN_LOADING_BEGINNING_OBJECT", std::current_exception());
    }
}

void LoadingController::doLoadingStep() {
    const Clock& clock = WorldEnvironment::get().clock();
    const Milliseconds sliceStart = clock.now();
    Milliseconds spent = 0;
    // A step that begins under the limit runs to its end, so every slice makes progress.
    while (loading && spent < maxTm4LoadFrame) {
        // An empty list needs no special case: its count of 0 makes this true again on the next
        // pass, which moves to the following list.
        if (currentlyCreatedObjectInVec >= numObjectsInVec2Load) {
            ++currentlyFilledBigVectorId;
            if (currentlyFilledBigVectorId >= numBigVecs2Fill) {
                finishLoading();
                return;
            }
            try {
                numObjectsInVec2Load = readStoredCount(ar2Read, nowReadIndex);
            } catch (...) {
                reportFailure("ERROR_IN_LOADING", std::current_exception());
                return;
            }
            ++nowReadIndex;
            currentlyCreatedObjectInVec = 0;
        } else {
            try {
                nowReadIndex = world.loadObjectFromSave(ar2Read, nowReadIndex);
            } catch (...) {
                reportFailure("ERROR_IN_LOADING", std::current_exception());
            }
            ++currentlyCreatedObjectInVec;
        }
        spent = clock.now() - sliceStart;
    }
}

void LoadingController::finishLoading() {
    // The callbacks may start another load, which replaces them; these copies keep this load's alive.
    const auto before = preCompletionCallBack;
    const auto after = afterCompletionCallBack;
    if (before) {
        before();
    }
    world.afterLoadFunction();
    // Stays true through the first callback and afterLoadFunction, so isLoading still reports the
    // load there; react2LoadingFinished and the last callback run with it false.
    loading = false;
    world.react2LoadingFinished();
    if (after) {
        after();
    }
}

void LoadingController::reportFailure(const std::string& errorType, const std::exception_ptr& failure) {
    const auto description = describe(failure);
    // Logged before the stop, while nowReadIndex still belongs to this load. If an object failed
    // to load, it is the index where that object starts, since the new index was never assigned.
    EnhanceWrapper::logEventObject("error_reporting", {{"error_type", errorType},
                                                       {"nowReadIndex", static_cast<double>(nowReadIndex)},
                                                       {"error_ID", description.id},
                                                       {"error_name", description.name},
                                                       {"error_message", description.message},
                                                       {"stack_trace", errorType + ": " + description.message}});
    emergencyStopLoading();
}

void LoadingController::emergencyStopLoading() {
    loading = false;
    // The world is told whether a rollback copy exists; the copy itself stays here until
    // initializeLoadingFromBackup takes it.
    world.emergencyStopLoading(hasBackup());
}

void LoadingController::initializeLoadingFromBackup() {
    if (bkpAr4Loading) {
        // Taken out of the member first, and the new load is given neither a backup nor callbacks.
        // Should it fail too, hasBackup is false and the same copy is not tried again.
        auto copy = std::move(*bkpAr4Loading);
        bkpAr4Loading.reset();
        initializeLoading(std::move(copy));
    }
}

} // namespace tally
