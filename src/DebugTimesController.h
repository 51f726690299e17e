// A profiler of nested phases that writes its sums to the debug log while the console is shown.
#pragma once

#include "platform/loop/Clock.h"

#include <map>
#include <string>
#include <vector>

namespace tally {

class DebugLog;

class DebugTimesController {
public:
    /// `isConsoleShowing` is the build's switch; without it nothing is ever written.
    DebugTimesController(const Clock& clock, DebugLog& log, bool isConsoleShowing);

    void prepare2LogTimeOfFunction(int phase, const std::string& name);
    /// Ends the innermost open phase; at the end of an outermost one the sums go to the log, at most every
    /// five seconds.
    void copleteLogTimeOfFunction();

    void setLogEnabled(bool enabled) { logEnabled = enabled; }
    /// Switches logging on once the program has run longer than this.
    void enableLoggingAfter(double seconds) { enableAfterSeconds = seconds; }
    /// Clears the sums when more than this has passed since they were last cleared.
    void resetAggregatesSumsEvery(double seconds) { resetEverySeconds = seconds; }

    struct Aggregate {
        std::string name;
        int calls = 0;
        Milliseconds total = 0;
    };
    [[nodiscard]] const std::map<int, Aggregate>& aggregates() const { return sums; }

private:
    void writeSums();

    const Clock& clock;
    DebugLog& log;
    bool isConsoleShowing;
    bool logEnabled = true;
    double enableAfterSeconds = -1;
    double resetEverySeconds = -1;
    Milliseconds startedAt;
    Milliseconds lastWritten;
    Milliseconds lastReset;
    struct OpenPhase {
        int phase;
        Milliseconds startedAt;
    };
    std::vector<OpenPhase> open;
    std::map<int, Aggregate> sums;
};

} // namespace tally
