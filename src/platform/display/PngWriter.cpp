// The few PNG chunks a picture needs, compressed with zlib.
#include "platform/display/PngWriter.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace tally {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void appendChunk(std::string& out, const char type[4], const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    appendBigEndian(out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(data.size() + 4))));
}

} // namespace

std::string encodePng(const Bitmap& picture) {
    if (picture.isEmpty()) {
        return {};
    }
    // Every row starts with filter type 0: plain bytes. Screenshots are flat colour and compress well
    // enough without the other filters.
    const auto rowBytes = static_cast<std::size_t>(picture.pitch());
    std::vector<Bytef> raw((rowBytes + 1) * static_cast<std::size_t>(picture.height()));
    for (int row = 0; row < picture.height(); ++row) {
        Bytef* at = raw.data() + static_cast<std::size_t>(row) * (rowBytes + 1);
        at[0] = 0;
        std::memcpy(at + 1, picture.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        return {};
    }

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height()));
    header += std::string{8, 6, 0, 0, 0}; // 8 bits, RGBA, deflate, adaptive filtering, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace tally
