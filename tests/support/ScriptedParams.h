// The player's named settings held in memory, read and written the way the account reads and writes them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tally::testing {

struct ScriptedParams {
    std::map<std::string, std::string, std::less<>> values;
    int writes = 0;

    /// A missing or empty setting reads as the fallback, which is stored, as the account does.
    [[nodiscard]] std::function<std::string(std::string_view name, std::string_view fallback)> reader() {
        return [this](std::string_view name, std::string_view fallback) {
            auto& value = values[std::string(name)];
            if (value.empty()) {
                value = fallback;
            }
            return value;
        };
    }

    [[nodiscard]] std::function<void(std::string_view name, std::string_view value)> writer() {
        return [this](std::string_view name, std::string_view value) {
            values[std::string(name)] = value;
            ++writes;
        };
    }

    std::string& operator[](const std::string& name) { return values[name]; }
};

} // namespace tally::testing
