// The debug log's ring of lines.
#include "platform/io/DebugLog.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstdio>

namespace tally {

DebugLog::DebugLog(std::size_t capacity, bool echo) : capacity(std::max<std::size_t>(capacity, 1)), echo(echo) {}

void DebugLog::write(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = toValidUtf8(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (echo) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (kept.size() == capacity) {
            kept.pop_front();
        }
        kept.push_back(line);
        // A copy, since a listener may subscribe or unsubscribe while it hears the line.
        const auto current = listeners;
        for (const auto& listener : current) {
            if (listener->active) {
                listener->call(line);
            }
        }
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
    auto entry = std::make_shared<Listener>(Listener{std::move(listener)});
    listeners.push_back(entry);
    // The log outlives the console in the game; the weak pointer covers tests that end in another order.
    auto alive = std::weak_ptr<Listener>(entry);
    return Subscription([this, alive] {
        if (const auto entry = alive.lock()) {
            // The function itself stays, since it may be the one running now.
            entry->active = false;
            std::erase(listeners, entry);
        }
    });
}

} // namespace tally
