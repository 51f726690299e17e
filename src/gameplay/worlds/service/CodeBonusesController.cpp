// The saved list of redeemed gift codes.
#include "gameplay/worlds/service/CodeBonusesController.h"

#include "gameplay/worlds/WorldEnvironment.h"
#include "globals/PlayersAccount.h"
#include "saves/SaveArray.h"

namespace tally {
namespace {

/// The save format from which the block holds its list.
constexpr int firstFormatWithCodeList = 2;

} // namespace

int CodeBonusesController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    index = ar.setZeros(index, 4);
    ar.set(index++, static_cast<double>(usedCodes.size()));
    for (const double code : usedCodes) {
        ar.set(index++, code);
    }
    return index;
}

int CodeBonusesController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    if (WorldEnvironment::get().account().currentlyLoadedIntSaveVersion < firstFormatWithCodeList) {
        return index + 5;
    }
    index += 4;
    const auto count = readStoredCount(ar, index++);
    usedCodes.clear();
    for (int code = 0; code < count; ++code) {
        usedCodes.push_back(ar.finiteAt(index++));
    }
    return index;
}

} // namespace tally
