// Testing one trigger.
#include "gameplay/worlds/service/Trigger.h"

namespace tally {

// Turns the check's answer into completion; a missing check counts as not yet. wasCompleted is set
// before the result runs, so the result already sees it.
void Trigger::checkCompletionCondition() {
    const std::int32_t answer = checkCompletionFunction ? checkCompletionFunction() : 0;
    if (answer == doneWithResult) {
        wasCompleted = true;
        if (resultFunction) {
            resultFunction();
        }
    } else if (answer == doneWithoutResult) {
        wasCompleted = true;
    }
}

} // namespace tally
