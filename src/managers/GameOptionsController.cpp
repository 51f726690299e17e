// The account's game options: numbers kept under fixed names, saved as a list in the global save array.
#include "managers/GameOptionsController.h"

#include "Routines.h"
#include "platform/Numbers.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

namespace {
// Looks an option up by its name's position in one list and keeps its number at the same position
// in another. The block is saved as the base slots, this many zeros, then the values; loading must
// skip exactly as many slots, or every later number shifts.
constexpr int reservedSlots = 3;
}

double GameOptionsController::getOptionValue(const std::string& code, double defVal) const {
    const int place = placeOf(code);
    return place >= 0 && place < countOf(optionValues) ? optionValues[static_cast<std::size_t>(place)] : defVal;
}

void GameOptionsController::setOptionValue(const std::string& code, double val) {
    const int place = placeOf(code);
    if (place < 0) {
        return;
    }
    if (place >= countOf(optionValues)) {
        // Values loaded from a save can be fewer than the names. The gap is filled with zeros, and
        // a filled place then reads as 0, no longer as the caller's default.
        optionValues.resize(static_cast<std::size_t>(place) + 1, 0.0);
    }
    optionValues[static_cast<std::size_t>(place)] = val;
}

int GameOptionsController::placeOf(const std::string& code) const {
    const auto found = std::ranges::find(optionNames, code);
    return found == optionNames.end() ? -1 : static_cast<int>(found - optionNames.begin());
}

int GameOptionsController::save2Ar(SaveArray& ar, int nxtId) const {
    const int index = ar.setZeros(PlayersDataController::save2Ar(ar, nxtId), reservedSlots);
    return Routines::saveArOfNumbers2Ar(optionValues, ar, index);
}

int GameOptionsController::loadFromAr(const SaveArray& ar, int nxtId) {
    const int index = PlayersDataController::loadFromAr(ar, nxtId) + reservedSlots;
    return Routines::loadArOfNumbersFromAr(optionValues, ar, index);
}

} // namespace tally
