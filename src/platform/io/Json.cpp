// JSON over nlohmann::json, with the nesting checked by a scan of its own before the parser recurses.
#include "platform/io/Json.h"

namespace tally {

namespace {

// Reading guards the recursive parser with a flat scan: `parseJson` runs `nestsWithin` first and
// parses only text that passes. The scan counts open brackets of either kind and skips those
// inside strings, so with a limit of 2, `[[1]]` passes and `[[[` stops at the third bracket.
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, int nestingLimit) {
    if (!nestsWithin(text, nestingLimit)) {
        return std::nullopt;
    }
    // The null callback and the false turn exceptions off, so bad text yields a discarded value
    // instead of a throw.
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

std::string toJsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace tally
