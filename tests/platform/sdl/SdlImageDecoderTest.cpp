#include "platform/sdl/SdlImageDecoder.h"

#include "platform/display/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace tally {
namespace {

/// The checksum that PNG chunks carry.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

TEST(SdlImageDecoder, ReadsBackWhatThePngWriterWrote) {
    Bitmap picture(3, 2);
    picture.setPixel(0, 0, 0xFF000080);
    picture.setPixel(2, 1, 0x12345678);
    const auto decoded = SdlImageDecoder().decode(encodePng(picture));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, picture);
}

TEST(SdlImageDecoder, RefusesWhatIsNoPictureAndPicturesTooLargeToHold) {
    const SdlImageDecoder decoder;
    EXPECT_FALSE(decoder.decode("").has_value());
    EXPECT_FALSE(decoder.decode("not a picture at all").has_value());

    // A well-formed header that claims 100000 x 100000 pixels: 40 GB that must never be asked for.
    std::string png = encodePng(Bitmap(1, 1));
    const char huge[] = {0, 1, char(0x86), char(0xA0)};
    png.replace(16, 4, huge, 4);
    png.replace(20, 4, huge, 4);
    const std::uint32_t checksum = crc32(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
    }
    EXPECT_FALSE(decoder.decode(png).has_value());
}

} // namespace
} // namespace tally
