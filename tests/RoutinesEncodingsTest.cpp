/*
 * Pins down the encodings in Routines: strings and number lists inside a SaveArray, the array as
 * bytes, the export text, the older packed hex text, and positional codes over an alphabet. Most
 * are written and read back, and exact slots or bytes are compared where the layout itself must
 * not change. Damaged input is covered as well: the string and list readers limit a bad count to
 * the data present, while the byte reader throws and leaves its target alone. The text decoders
 * take foreign symbols without complaint.
 */
#include "Routines.h"
#include "platform/Numbers.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace tally {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(SaveStrings, WriteCodesAndReadBack) {
    struct Case {
        const char* text;
        std::vector<double> slots;
        const char* readBack;
    };
    // The first slot is the length and the rest are codes: "A B" is 3, then 41, -1 and 43. A
    // symbol with no code is stored as -1, the same as a space, so it comes back as a space.
    const Case cases[] = {
        {"", {0}, ""},
        {"A B", {3, 41, -1, 43}, "A B"},
        {"я₽", {2, 295, 374}, "я₽"},
        {"Ĩ一", {2, -1, -1}, "  "},        // a letter drawn with a substitute, and an eastern symbol
        {"\U0001F600", {2, -1, -1}, "  "}, // beyond 16 bits: two units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveArray ar{7};
        // Writing starts at index 1, behind a slot already in use, and returns the next free
        // index. For "A B" that is 1 + 4 = 5.
        EXPECT_EQ(Routines::saveString2Ar(ar, 1, c.text), 1 + countOf(c.slots));
        EXPECT_EQ(std::vector(ar.values().begin() + 1, ar.values().end()), c.slots);

        // The old content shows that reading replaces the string and doesn't append to it.
        std::string read = "stale";
        EXPECT_EQ(Routines::loadStringFromAr(ar, 1, read), ar.size());
        EXPECT_EQ(read, c.readBack);
    }
}

TEST(SaveStrings, DamagedCodesAndLengthsAreBounded) {
    std::string read;
    // The length 4 covers 41, -2, 375 and -5, of which 41 alone gives a letter. The index returned
    // is 0 + 4 + 1 = 5, where the unrelated 99 stands, so whatever is stored next is still found.
    EXPECT_EQ(Routines::loadStringFromAr(SaveArray{4, 41, -2, 375, -5, 99}, 0, read), 5);
    EXPECT_EQ(read, "A") << "codes outside the table add nothing, and the next index is still L + 1 on";

    // A negative length and a missing one both read as an empty string, and the index still moves
    // on by one.
    EXPECT_EQ(Routines::loadStringFromAr(SaveArray{-3, 41}, 0, read), 1);
    EXPECT_EQ(read, "");
    EXPECT_EQ(Routines::loadStringFromAr(SaveArray{}, 0, read), 1);
    EXPECT_EQ(read, "");

    // A length of two billion reads only what is there.
    EXPECT_EQ(Routines::loadStringFromAr(SaveArray{2147483647, 41, 42}, 0, read), 3);
    EXPECT_EQ(read, "Aa");
}

TEST(NumberLists, RoundTripAndBoundedCounts) {
    SaveArray ar;
    EXPECT_EQ(Routines::saveArOfNumbers2Ar({}, ar, 0), 1);
    // The empty list took one slot for its count of 0. This one starts at 1 and takes a count of 3
    // plus three values, so it ends at 5.
    EXPECT_EQ(Routines::saveArOfNumbers2Ar({1.5, -0.0, nan}, ar, 1), 5);
    EXPECT_EQ(ar.size(), 5);

    std::vector<double> list{9, 9};
    EXPECT_EQ(Routines::loadArOfNumbersFromAr(list, ar, 0), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Routines::loadArOfNumbersFromAr(list, ar, 1), 5);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], 1.5);
    // Plain equality can't check these two: -0.0 == 0.0 holds, and NaN equals nothing, itself
    // included.
    EXPECT_TRUE(std::signbit(list[1]));
    EXPECT_TRUE(std::isnan(list[2]));

    // A count of two billion reads only what is there; 4e9 wraps to a negative count, which reads as 0.
    EXPECT_EQ(Routines::loadArOfNumbersFromAr(list, SaveArray{2e9, 1, 2}, 0), 3);
    EXPECT_EQ(list, (std::vector<double>{1, 2}));
    // 4000000000 - 4294967296 = -294967296, so no value is read and the next index is 1.
    EXPECT_EQ(Routines::loadArOfNumbersFromAr(list, SaveArray{4e9, 1, 2}, 0), 1);
    EXPECT_TRUE(list.empty());
}

ByteString bytesOf(const SaveArray& ar) {
    ByteString bar;
    Routines::writeArray2ByteArray(ar, bar);
    return bar;
}

// Builds the bytes without help from Routines, highest byte first, so tests can state counts that
// don't fit the data. The cast keeps the low 8 bits after each shift: 1.0 starts with 0x3F, 0xF0
// and goes on with six zeros.
ByteString bigEndian(std::initializer_list<double> values) {
    ByteString bar;
    for (const double value : values) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 56; shift >= 0; shift -= 8) {
            bar.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    return bar;
}

TEST(SaveBytes, LayoutIsCountThenBigEndianValues) {
    // The count is itself stored as a double, so 0x40 and seven zeros appear twice: once as the
    // count 2 and once as the value 2.
    EXPECT_EQ(bytesOf(SaveArray{1, 2}), (ByteString{0x40, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, //
                                                    0x40, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(SaveArray{}), ByteString(8, 0));
}

TEST(SaveBytes, SpecialValuesComeBackUnchanged) {
    SaveArray read;
    // 1e-310 is a subnormal double, which would be lost if small values were flushed to zero on
    // the way.
    Routines::readArrayFromByteArray(read, bytesOf(SaveArray{nan, infinity, -infinity, -0.0, 1e-310}));
    ASSERT_EQ(read.size(), 5);
    EXPECT_TRUE(std::isnan(read.at(0)));
    EXPECT_EQ(read.at(1), infinity);
    EXPECT_EQ(read.at(2), -infinity);
    EXPECT_TRUE(std::signbit(read.at(3)) && read.at(3) == 0);
    EXPECT_EQ(read.at(4), 1e-310);
}

TEST(SaveBytes, CountIsCutAndTrailingBytesIgnored) {
    SaveArray read{7, 7, 7};
    // The count 2.9 is cut to 2, so 5 and 6 are read and 8 is left over. The three old values are
    // replaced.
    Routines::readArrayFromByteArray(read, bigEndian({2.9, 5, 6, 8}));
    EXPECT_EQ(read, (SaveArray{5, 6}));
    // A NaN count is taken as 0 and does not throw, unlike the negative counts in the next test.
    Routines::readArrayFromByteArray(read, bigEndian({nan}));
    EXPECT_TRUE(read.empty());
}

TEST(SaveBytes, CountBeyondTheDataFailsBeforeAnythingChanges) {
    // The first two are too short to hold the 8-byte count. The others hold a count that is
    // negative or larger than the number of values behind it.
    const ByteString damaged[] = {
        {},
        ByteString(7, 0),
        bigEndian({3, 1, 2}),
        bigEndian({-1}),
        bigEndian({2147483647, 1}),
        bigEndian({4294967295.0}), // wraps to -1
    };
    for (const ByteString& bar : damaged) {
        SaveArray read{7};
        EXPECT_THROW(Routines::readArrayFromByteArray(read, bar), EndOfDataError) << bar.size() << " bytes";
        // The old 7 must survive, which requires the count to be checked before the target is
        // cleared or resized.
        EXPECT_EQ(read, SaveArray{7});
    }
}

TEST(SaveBytes, CalcNonZeroElemsCountsNaNButNoZero) {
    // 1, NaN and 2 are counted, as NaN differs from 0 in a comparison, while -0.0 equals it.
    EXPECT_EQ(Routines::calcNonZeroElems(SaveArray{0, 1, nan, -0.0, 2}), 3);
}

ByteString randomBytes(std::size_t count, std::mt19937& engine) {
    ByteString bar(count);
    for (auto& byte : bar) {
        byte = static_cast<std::uint8_t>(engine());
    }
    return bar;
}

TEST(ExportText, LengthsAndRoundTrip) {
    // There is no padding: 1 byte takes 2 symbols, 2 take 3, 3 take 4, and 4 take 4 + 2 = 6.
    const std::size_t lengths[] = {0, 2, 3, 4, 6};
    for (std::size_t n = 0; n <= 4; ++n) {
        EXPECT_EQ(Routines::encodeByteArray2Base64(ByteString(n, 0)).size(), lengths[n]);
    }
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 engine{905};
    for (std::size_t n = 0; n < 40; ++n) {
        const ByteString bar = randomBytes(n, engine);
        const std::string text = Routines::encodeByteArray2Base64(bar);
        EXPECT_EQ(text.find_first_not_of(Routines::exportAlphabet), std::string::npos);
        // Decoding appends to what is there, so the comparison skips this first byte.
        ByteString decoded{0xAB};
        Routines::decodeBase642ByteArray(text, decoded);
        EXPECT_EQ(ByteString(decoded.begin() + 1, decoded.end()), bar) << n << " bytes";
    }
}

TEST(ExportText, OddLengthsAndForeignSymbolsDecodeWithoutChecks) {
    ByteString bar;
    Routines::decodeBase642ByteArray("mOvUa", bar);
    // Four symbols of 6 bits make 3 bytes. The fifth adds 6 bits, too few for another byte.
    EXPECT_EQ(bar.size(), 3u) << "a last lone symbol is ignored";
    bar.clear();
    Routines::decodeBase642ByteArray("??\xff!\n", bar);
    EXPECT_EQ(bar.size(), 3u);
}

// Packs text as the old export form did: one pass replaces each given pair by a symbol of its set and puts the
// pass's dictionary in front; symbols without a pair get a triple that is never used.
std::string packPass(std::string text, std::string_view symbols, std::vector<std::string> pairs) {
    std::string dictionary;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::string pair = i < pairs.size() ? pairs[i] : "00";
        dictionary += symbols[i] + pair;
        // The size check in the condition keeps the "00" filler from being replaced in the text.
        // Filler triples are still written, so the dictionary always has three characters per
        // symbol and needs no length of its own.
        for (std::size_t at = 0; i < pairs.size() && (at = text.find(pair, at)) != std::string::npos;) {
            text.replace(at, 2, 1, symbols[i]);
        }
    }
    return dictionary + text;
}

TEST(OldExportText, UnpacksPairsAndZeroRunsToTheBytes) {
    // The bytes 1, 0 × 5, 2, 1, 0 × 2: after the offset "4e", "4d" × 5, "4f", "4e", "4d4d".
    const std::string hex = "4e" + std::string("x5x") + "4f4e4d4d";
    std::string packed = packPass(hex, Routines::hexPairSymbols[0], {"4e", "4f"});
    // A later pass packs the whole text so far, including the dictionary of the pass before.
    // Unpacking therefore has to undo the passes in reverse order.
    packed = packPass(packed, Routines::hexPairSymbols[1], {"Q4", "x5"});
    packed = packPass(packed, Routines::hexPairSymbols[2], {"OW"});

    const std::string unpacked = Routines::unpackHexString(packed);
    // The run "x5x" has become "4d" five times. Bytes are stored with an offset of 0x4d, so "4d"
    // is 0, "4e" is 1 and "4f" is 2.
    EXPECT_EQ(unpacked, "4e4d4d4d4d4d4f4e4d4d");
    ByteString bar;
    Routines::decodeHex2ByteArray(unpacked, bar);
    EXPECT_EQ(bar, (ByteString{1, 0, 0, 0, 0, 0, 2, 1, 0, 0}));
}

// Puts a zero-filled dictionary of the right length for each symbol set in front of the body,
// which leaves the zero runs as the thing under test.
std::string unpackRunsOnly(const std::string& body) {
    std::string text = body;
    for (const std::string_view symbols : Routines::hexPairSymbols) {
        text.insert(0, 3 * symbols.size(), '0');
    }
    return Routines::unpackHexString(text);
}

TEST(OldExportText, ZeroRunEdges) {
    EXPECT_EQ(unpackRunsOnly("4ex3"), "4e4d4d4d") << "an unclosed run takes the rest as its length";
    EXPECT_EQ(unpackRunsOnly("x2ax4e"), "4e") << "a length that is no number counts 0";
    // The length doesn't fit any ordinary integer, yet the output stops at exactly the limit.
    EXPECT_EQ(unpackRunsOnly("x99999999999999999999x").size(), Routines::maxUnpackedHexLength);
    // The limit holds for the runs together and not for each run alone. The 2 extra characters
    // allow for the plain "4e" after them.
    EXPECT_LE(unpackRunsOnly("x9999999xx9999999xx9999999x4e").size(), Routines::maxUnpackedHexLength + 2);
    EXPECT_EQ(Routines::unpackHexString("QW"), "") << "a dictionary cut short leaves no body";
}

TEST(OldExportText, HexDigitsDecodeWithoutChecks) {
    ByteString bar;
    Routines::decodeHex2ByteArray("4e4", bar);
    // The lone last "4" counts as the high digit, giving 0x40. Taking off the offset 0x4d gives
    // -13, which wraps to 243 in a byte.
    EXPECT_EQ(bar, (ByteString{1, static_cast<std::uint8_t>(0x40 - Routines::byteOffset)}));
    bar.clear();
    Routines::decodeHex2ByteArray("G!", bar);
    // Both symbols are foreign and count as -1, so the value is -1 * 16 - 1 = -17. Minus 77 that
    // is -94, which wraps to 162.
    EXPECT_EQ(bar, ByteString{static_cast<std::uint8_t>(-17 - Routines::byteOffset)});
}

TEST(PositionalCode, DecimalDigitsWriteTheUsualNumbers) {
    // Zero must still write one digit, not an empty text.
    EXPECT_EQ(Routines::encodeCode(0, "0123456789"), "0");
    EXPECT_EQ(Routines::encodeCode(905, "0123456789"), "905");
    EXPECT_EQ(Routines::decodeCode("905", "0123456789"), 905u);
    EXPECT_EQ(Routines::decodeCode("", "0123456789"), 0u);
    // 4294967297 is 2^32 + 1, so the 32-bit result wraps to 1.
    EXPECT_EQ(Routines::decodeCode("4294967297", "0123456789"), 1u);
}

TEST(PositionalCode, RoundTripsOverAnyAlphabet) {
    // The bases are 2, 35 and 8. The Cyrillic letters take two bytes each in UTF-8, so digits must
    // be counted by letters, not bytes. 34 and 35 are the last one-digit and the first two-digit
    // number in base 35.
    const std::string alphabets[] = {"AB", "QWERTYUPASDFGHJKLZXCVBNM123456789IO", "абвгґдеє"};
    for (const std::string& alphabet : alphabets) {
        for (const std::uint32_t n : {0u, 1u, 34u, 35u, 123456789u, 4294967295u}) {
            EXPECT_EQ(Routines::decodeCode(Routines::encodeCode(n, alphabet), alphabet), n) << alphabet;
        }
    }
}

} // namespace
} // namespace tally
