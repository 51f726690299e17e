// A one-shot world trigger: a condition tested once a second and the action that runs when it is met.
#pragma once

#include <cstdint>
#include <functional>

namespace tally {

class TriggerController;

/// What a world declares of a trigger; the uid names it in saves, so it must stay the same across versions.
struct TriggerRecord {
    std::int32_t uid = 0;
    /// Answers 1 when done with its result, 2 when done without, anything else while not yet.
    std::function<std::int32_t()> checkCompletionFunction;
    std::function<void()> resultFunction;
};

class Trigger {
public:
    static constexpr std::int32_t doneWithResult = 1;
    static constexpr std::int32_t doneWithoutResult = 2;

    Trigger(const TriggerRecord& record, TriggerController& controller)
        : checkCompletionFunction(record.checkCompletionFunction),
          resultFunction(record.resultFunction),
          uid(record.uid),
          controller(controller) {}

    /// Runs the check, and on its first answer 1 also the result.
    void checkCompletionCondition();

    std::function<std::int32_t()> checkCompletionFunction;
    std::function<void()> resultFunction;
    std::int32_t uid = 0;
    bool wasCompleted = false;
    TriggerController& controller;
};

} // namespace tally
