// The running timed bonuses and their saved records.
#include "gameplay/worlds/service/TimedBonusesController.h"

#include "Routines.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {
namespace {

/// A record is at least an empty code's one slot and its five numbers.
constexpr int shortestRecord = 6;

} // namespace

void TimedBonusesController::doStep(double dt) {
    for (auto& bonus : activeBonuses) {
        bonus.timeLeft -= dt;
        bonus.timeElapsed += dt;
    }
    std::erase_if(activeBonuses, [](const TimedBonus& bonus) { return bonus.timeLeft <= 0; });
}

double TimedBonusesController::getBonusOfCode(const std::string& code) const {
    const auto found = std::ranges::find(activeBonuses, code, &TimedBonus::code);
    return found == activeBonuses.end() ? 1.0 : found->coef;
}

int TimedBonusesController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    index = ar.setZeros(index, 4);
    ar.set(index++, static_cast<double>(activeBonuses.size()));
    for (const auto& bonus : activeBonuses) {
        index = Routines::saveString2Ar(ar, index, bonus.code);
        ar.set(index++, bonus.coef);
        ar.set(index++, bonus.timeLeft);
        ar.set(index++, bonus.timeElapsed);
        index = ar.setZeros(index, 2);
    }
    return index;
}

int TimedBonusesController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    index += 4;
    const auto count = readStoredCount(ar, index++, shortestRecord);
    activeBonuses.clear();
    for (int record = 0; record < count; ++record) {
        TimedBonus bonus;
        index = Routines::loadStringFromAr(ar, index, bonus.code);
        bonus.coef = ar.finiteAt(index++);
        bonus.timeLeft = ar.finiteAt(index++);
        bonus.timeElapsed = ar.finiteAt(index++);
        index += 2;
        activeBonuses.push_back(std::move(bonus));
    }
    return index;
}

} // namespace tally
