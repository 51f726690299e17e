/*
 * Checks the SDL image decoder on PNGs encoded in memory, whole, cut short or altered byte by
 * byte. Decoding the pixels and reading the size alone are tested separately, and a refusal shows
 * as an empty optional.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include "platform/display/PngWriter.h"
#include "platform/io/Zlib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace tally {
namespace {

TEST(SdlImageDecoder, ReadsBackWhatThePngWriterWrote) {
    Bitmap picture(3, 2);
    picture.setPixel(0, 0, 0xFF000080);
    // Four different byte values, so that any swapped channels would show.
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
    // Width and height start at bytes 16 and 20, after the 8-byte signature and the chunk's length
    // and type.
    png.replace(16, 4, huge, 4);
    png.replace(20, 4, huge, 4);
    // Covers the chunk's 4-byte type and 13 bytes of data; left stale, it could cause the refusal
    // instead of the size.
    const std::uint32_t checksum = crc32Of(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
    }
    EXPECT_FALSE(decoder.decode(png).has_value());
    EXPECT_FALSE(decoder.size(png).has_value());
}

TEST(SdlImageDecoder, TellsAPicturesSizeFromItsHeaderAloneAndOnlyWhenTheHeaderIsWhole) {
    const SdlImageDecoder decoder;
    const std::string png = encodePng(Bitmap(3, 2));
    EXPECT_EQ(decoder.size(png), (ImageDecoder::Size{3, 2}));

    // The pixels cut off: the header still tells the size, though decoding fails.
    const std::string cut = png.substr(0, 40);
    // The header chunk ends at byte 33, so these 40 bytes hold it whole.
    EXPECT_EQ(decoder.size(cut), (ImageDecoder::Size{3, 2}));
    EXPECT_FALSE(decoder.decode(cut).has_value());

    std::string wrongWidth = png;
    wrongWidth[19] = 4; // the checksum no longer holds
    // The 28-byte piece stops one byte before the header's data ends.
    for (const std::string& broken :
         {std::string(), std::string("not a picture at all"), png.substr(0, 28), wrongWidth}) {
        EXPECT_FALSE(decoder.size(broken).has_value()) << broken.size() << " bytes";
    }
}

} // namespace
} // namespace tally
