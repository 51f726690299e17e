// The running timed bonuses of a world and their saved records.
#include "gameplay/worlds/service/TimedBonusesController.h"

#include "saves/SaveArray.h"

#include <algorithm>
#include <string>

namespace tally {
namespace {

/// A record is at least an empty code's one slot and its five numbers.
constexpr int shortestRecord = 6;

} // namespace

void TimedBonusesController::createBonus(const std::string& code, double coef, double duration) {
    // A new code gets a null pointer here, which is filled at once. The map and the list share the
    // same object, so a bonus has to enter both.
    auto& bonus = bonusesDict[code];
    if (!bonus) {
        bonus = std::make_shared<TimedBonus>();
        bonus->code = code;
        bonusesAr.push_back(bonus);
    }
    bonus->addValue(coef, duration);
}

// Reads the blended multiplier, not coef. A bonus of 3 with 1 second left in a 4-second step gives
// 1 + 2 * 1 / 4 = 1.5, and 1 from the following step on.
double TimedBonusesController::getBonusOfCode(const std::string& code) const {
    const auto found = bonusesDict.find(code);
    return found == bonusesDict.end() ? 1.0 : found->second->calculatedCoef;
}

void TimedBonusesController::doStep(double dt) {
    for (const auto& bonus : bonusesAr) {
        bonus->doStep(dt);
    }
}

bool TimedBonusesController::hasActiveBonus() const {
    return std::ranges::any_of(bonusesAr, [](const auto& bonus) { return bonus->isActive; });
}

const std::vector<TimedBonusInfo>& TimedBonusesController::exportBonusesInfo() {
    resAr.clear();
    for (const auto& bonus : bonusesAr) {
        if (bonus->isActive) {
            resAr.push_back(bonus->exportPropsObject());
        }
    }
    return resAr;
}

int TimedBonusesController::save2Ar(SaveArray& ar, int index) {
    index = SavedWorldParamsController::save2Ar(ar, index);
    index = ar.setZeros(index, 4);
    // The slot is kept free because the number of running bonuses is known only after the loop has
    // skipped the ended ones.
    const int countIndex = index++;
    int count = 0;
    for (const auto& bonus : bonusesAr) {
        if (bonus->isActive) {
            index = bonus->save2Ar(ar, index);
            ++count;
        }
    }
    ar.set(countIndex, count);
    return index;
}

int TimedBonusesController::loadFromAr(const SaveArray& ar, int index) {
    index = SavedWorldParamsController::loadFromAr(ar, index);
    index += 4;
    const auto count = readStoredCount(ar, index++, shortestRecord);
    // Records are gathered in local containers, so a record that throws leaves the present bonuses
    // in place.
    std::map<std::string, std::shared_ptr<TimedBonus>, std::less<>> dict;
    std::vector<std::shared_ptr<TimedBonus>> bonuses;
    for (int record = 0; record < count; ++record) {
        auto bonus = std::make_shared<TimedBonus>();
        index = bonus->loadFromAr(ar, index);
        // The index is one past the record's last slot, so being equal to the size is still valid.
        if (index > ar.size()) {
            throw SaveFormatError("timed bonus record " + std::to_string(record) + " runs past the end of the array");
        }
        // The flag has no slot in the record; being saved at all means that the bonus was running.
        bonus->isActive = true;
        // One code runs as one bonus; a second record of it cannot come from a save of ours and is passed over.
        if (dict.emplace(bonus->code, bonus).second) {
            // The map took a copy of the pointer, so this one can be moved into the list, which
            // keeps the saved order.
            bonuses.push_back(std::move(bonus));
        }
    }
    bonusesDict = std::move(dict);
    bonusesAr = std::move(bonuses);
    return index;
}

} // namespace tally
