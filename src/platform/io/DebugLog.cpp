// The debug log's ring of lines.
#include "platform/io/DebugLog.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstdio>

namespace tally {

// Splits incoming text into lines, keeps the newest in a bounded deque and passes each to the
// listeners once it is stored. A capacity of 0 becomes 1, since write would otherwise pop from an
// empty deque.
DebugLog::DebugLog(std::size_t capacity, bool echo) : capacity(std::max<std::size_t>(capacity, 1)), echo(echo) {}

void DebugLog::write(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        // A trailing break yields one more, empty line: "a\n" is kept as "a" and "", and an empty
        // text as one empty line.
        const std::size_t end = text.find('\n', start);
        std::string line = toValidUtf8(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (echo) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (kept.size() == capacity) {
            kept.pop_front();
        }
        kept.push_back(line);
        lineWritten.emit(line);
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

std::vector<std::string> DebugLog::lines() const {
    return {kept.begin(), kept.end()};
}

std::string DebugLog::text() const {
    std::string all;
    for (const auto& line : kept) {
        all += line;
        all += '\n';
    }
    return all;
}

void DebugLog::clear() {
    kept.clear();
}

Subscription DebugLog::onLine(std::function<void(const std::string&)> listener) {
    return lineWritten.connect(std::move(listener));
}

} // namespace tally
