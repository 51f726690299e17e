// Reading and writing JSON text without exceptions reaching the caller.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace tally {

/// Deeper documents are refused before parsing; nothing the game reads nests anywhere near this.
inline constexpr int jsonNestingLimit = 128;

/// The document, or none when the text is not JSON or nests deeper than the limit.
[[nodiscard]] std::optional<nlohmann::json> parseJson(std::string_view text, int nestingLimit = jsonNestingLimit);

/// Compact JSON text. Malformed UTF-8 in strings becomes U+FFFD, and numbers that JSON cannot hold
/// (NaN, the infinities) become null, so a reader must take null where it expects a number.
[[nodiscard]] std::string toJsonText(const nlohmann::json& value);

} // namespace tally
