// Runs the loop for a number of turns without moving the clock, for reports that arrive in later turns.
#pragma once

#include "platform/loop/EventLoop.h"

namespace tally::testing {

/// Enough turns, by default, for the scripted services' reports and for those that they bring on to arrive.
inline void runTurns(EventLoop& loop, int turns = 20) {
    for (int turn = 0; turn < turns; ++turn) {
        loop.runDue();
    }
}

} // namespace tally::testing
