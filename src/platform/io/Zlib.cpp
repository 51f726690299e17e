// zlib's streaming interface, so that inflation can stop at the cap instead of trusting a stated size.
#include "platform/io/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace tally {

namespace {

Bytef* input(std::string_view bytes) {
    // zlib's input pointer is not const, though it never writes through it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

} // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    uLong sum = crc32(0L, Z_NULL, 0);
    // zlib takes lengths of 32 bits; a longer input goes in parts.
    while (!bytes.empty()) {
        const std::size_t part = std::min<std::size_t>(bytes.size(), 1U << 30);
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(part));
        bytes.remove_prefix(part);
    }
    return static_cast<std::uint32_t>(sum);
}

std::string zlibCompress(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<uLong>::max()) {
        throw std::length_error("too much to compress");
    }
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, input(bytes), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress");
    }
    out.resize(size);
    return out;
}

std::optional<std::string> zlibInflate(std::string_view stream, std::size_t limit) {
    if (stream.size() > std::numeric_limits<uInt>::max()) {
        return std::nullopt;
    }
    z_stream state{};
    if (inflateInit(&state) != Z_OK) {
        return std::nullopt;
    }
    state.next_in = input(stream);
    state.avail_in = static_cast<uInt>(stream.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&state, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - state.avail_out;
        if (out.size() + produced > limit) {
            status = Z_BUF_ERROR;
            break;
        }
        out.append(chunk.data(), produced);
        if (status == Z_OK && produced == 0 && state.avail_in == 0) {
            status = Z_BUF_ERROR; // the stream ends before its end marker
        }
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

} // namespace tally
