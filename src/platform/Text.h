// Conversions between UTF-8, in which all text is held, and the 16-bit units in which characters are counted.
#pragma once

#include <string>
#include <string_view>

namespace tally {

/// Malformed input becomes U+FFFD.
[[nodiscard]] std::u16string toUtf16(std::string_view text);

/// An unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view text);

/// The same text with every malformed sequence replaced by U+FFFD.
[[nodiscard]] std::string toValidUtf8(std::string_view text);

} // namespace tally
