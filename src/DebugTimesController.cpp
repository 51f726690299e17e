/*
 * Measures nested phases with a stack of open ones, and sums calls and milliseconds under each
 * phase number. A begin pushes and an end pops, so the two must pair up in nesting order. Writing
 * and clearing the sums wait until the stack is empty, which keeps either from happening halfway
 * through an outer phase.
 */
#include "DebugTimesController.h"

#include "platform/io/DebugLog.h"

#include <fmt/format.h>

namespace tally {
namespace {

constexpr Milliseconds writeInterval = 5000;

} // namespace

DebugTimesController::DebugTimesController(const Clock& clock, DebugLog& log, bool isConsoleShowing)
    : clock(clock),
      log(log),
      isConsoleShowing(isConsoleShowing),
      startedAt(clock.now()),
      lastWritten(startedAt),
      lastReset(startedAt) {}

void DebugTimesController::prepare2LogTimeOfFunction(int phase, const std::string& name) {
    auto& aggregate = sums[phase];
    aggregate.name = name;
    open.push_back({phase, clock.now()});
}

void DebugTimesController::copleteLogTimeOfFunction() {
    // An end without a matching begin is ignored.
    if (open.empty()) {
        return;
    }
    const auto now = clock.now();
    const auto phase = open.back();
    open.pop_back();
    auto& aggregate = sums[phase.phase];
    ++aggregate.calls;
    // Nested time counts twice: 3 ms inside a phase of 10 ms adds 3 to the inner sum and 10 to the
    // outer one.
    aggregate.total += now - phase.startedAt;
    if (!open.empty()) {
        return;
    }
    const double runSeconds = static_cast<double>(now - startedAt) / 1000.0;
    if (enableAfterSeconds >= 0 && runSeconds > enableAfterSeconds) {
        logEnabled = true;
        // Back to -1, so the delayed switch works once and a later setLogEnabled(false) holds.
        enableAfterSeconds = -1;
    }
    if (isConsoleShowing && logEnabled && now - lastWritten >= writeInterval) {
        lastWritten = now;
        writeSums();
    }
    // Comes after the writing, so when both fall due together the sums reach the log before they
    // are cleared.
    if (resetEverySeconds >= 0 && static_cast<double>(now - lastReset) / 1000.0 > resetEverySeconds) {
        lastReset = now;
        sums.clear();
    }
}

void DebugTimesController::writeSums() {
    for (const auto& [phase, aggregate] : sums) {
        const double average = aggregate.calls > 0 ? static_cast<double>(aggregate.total) / aggregate.calls : 0;
        log.write(fmt::format("phase {}: {} ms in {} calls, {:.2f} ms each: {}", phase, aggregate.total,
                              aggregate.calls, average, aggregate.name));
    }
}

} // namespace tally
