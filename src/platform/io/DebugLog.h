// The lines that the program writes about itself, kept for the on-screen console.
#pragma once

#include "platform/display/Signal.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

/// Keeps the latest lines, dropping the oldest beyond its capacity, so that a long run costs no more
/// memory than a short one. Lines also go to stderr when echo is on.
class DebugLog {
public:
    explicit DebugLog(std::size_t capacity = 1000, bool echo = false);

    /// One line per call; a text with line breaks becomes several lines.
    void write(std::string_view text);

    /// Oldest first.
    [[nodiscard]] std::vector<std::string> lines() const;
    /// Every kept line, each ended by a line break, for the clipboard.
    [[nodiscard]] std::string text() const;
    void clear();

    /// The console listens so that it can show new lines while it is open.
    [[nodiscard]] Subscription onLine(std::function<void(const std::string&)> listener);

private:
    std::size_t capacity;
    bool echo;
    std::deque<std::string> kept;
    Signal<const std::string&> lineWritten;
};

} // namespace tally
