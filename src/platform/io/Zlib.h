// The zlib stream format (RFC 1950), for compact save texts and gift codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

/// A generous cap: a few kilobytes are all the game ever inflates, and a tiny input could otherwise
/// unpack into gigabytes.
inline constexpr std::size_t inflateLimitBytes = 16 * 1024 * 1024;

/// The CRC-32 that zlib streams and PNG chunks carry, of the bytes.
[[nodiscard]] std::uint32_t crc32Of(std::string_view bytes);

/// The bytes as one complete zlib stream.
[[nodiscard]] std::string zlibCompress(std::string_view bytes);

/// The bytes of a complete zlib stream; none when the data is not one, is cut short, or would unpack
/// into more than the limit.
[[nodiscard]] std::optional<std::string> zlibInflate(std::string_view stream, std::size_t limit = inflateLimitBytes);

} // namespace tally
