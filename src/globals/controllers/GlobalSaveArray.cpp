// Writing and reading the global save array: the account data controllers' blocks, one after the other.
#include "globals/controllers/GlobalSaveArray.h"

#include "globals/controllers/PlayersDataController.h"
#include "platform/Numbers.h"
#include "saves/SaveArray.h"

#include <algorithm>

namespace tally {

namespace {
constexpr int closingZeros = 5;
}

void writeGlobalSaveArray(DataControllers controllers, SaveArray& ar) {
    ar.set(0, countOf(controllers));
    int index = 1;
    for (const auto& controller : controllers) {
        index = controller->save2Ar(ar, index);
    }
    ar.setZeros(index, closingZeros);
}

void readGlobalSaveArray(DataControllers controllers, const SaveArray& ar) {
    const int blocks = std::clamp(ar.intAt(0), 0, countOf(controllers));
    int index = 1;
    for (const auto& controller : controllers.first(static_cast<std::size_t>(blocks))) {
        index = controller->loadFromAr(ar, index);
    }
}

} // namespace tally
