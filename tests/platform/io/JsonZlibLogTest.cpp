/*
 * Covers three small helpers: JSON parsing and writing, zlib compression, and the in-memory debug
 * log. Bad input to the parser or to inflate comes back as an empty optional, and the limits on
 * nesting and inflated size are tried on both sides.
 */
#include "platform/io/DebugLog.h"
#include "platform/io/Json.h"
#include "platform/io/Zlib.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tally {
namespace {

TEST(Json, ParsesWithoutThrowingAndRefusesDeepNesting) {
    EXPECT_EQ((*parseJson(R"({"news": [{"intuid": 3, "t": "a[{"}]})"))["news"][0]["intuid"], 3);
    for (const char* broken : {"", "{", "[1,]", "{\"a\" 1}", "\"\xFF\""}) {
        EXPECT_FALSE(parseJson(broken).has_value()) << broken;
    }
    // Two hundred nested arrays are too deep for the default limit but pass when the limit is
    // exactly 200, so the limit itself is allowed.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_FALSE(parseJson(deep).has_value());
    EXPECT_TRUE(parseJson(deep, 200).has_value());
    EXPECT_TRUE(parseJson(R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", 2).has_value())
        << "brackets inside strings do not nest";
}

TEST(Json, WritesWhatItCannotHoldAsReplacements) {
    const nlohmann::json value = {{"name", "Pla\xFFyer"}, {"n", std::numeric_limits<double>::infinity()}};
    // Keys come out in sorted order, so n precedes name. Infinity has no JSON form and becomes
    // null; the stray byte becomes U+FFFD.
    EXPECT_EQ(toJsonText(value), "{\"n\":null,\"name\":\"Pla\uFFFDyer\"}");
}

TEST(Zlib, RoundTripsAndRefusesDamagedOrOversizedStreams) {
    const std::string text(10000, 'a');
    const std::string stream = zlibCompress(text);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]) & 0x0F, 8) << "a zlib header, deflate method";
    EXPECT_LT(stream.size(), 100U);
    EXPECT_EQ(zlibInflate(stream), text);
    EXPECT_EQ(zlibInflate(zlibCompress("")), "");

    // Takes away the four checksum bytes at the end and one byte of the compressed data.
    EXPECT_FALSE(zlibInflate(stream.substr(0, stream.size() - 5)).has_value()) << "cut short";
    std::string flipped = stream;
    // Damages only the checksum: the data still inflates, but its sum no longer matches.
    flipped[stream.size() - 1] ^= 0x40;
    EXPECT_FALSE(zlibInflate(flipped).has_value()) << "checksum";
    EXPECT_FALSE(zlibInflate("not zlib").has_value());
    EXPECT_FALSE(zlibInflate(stream, 9999).has_value());
    EXPECT_TRUE(zlibInflate(stream, 10000).has_value());
}

TEST(DebugLog, KeepsTheLatestLinesAndTellsListeners) {
    DebugLog log(3);
    std::vector<std::string> heard;
    // Declared before it is assigned, so the handler can capture it and cancel it later.
    Subscription listening;
    listening = log.onLine([&](const std::string& line) {
        heard.push_back(line);
        if (heard.size() == 2) {
            listening.cancel(); // from inside its own call
        }
    });
    log.write("one");
    // One write becomes two lines. The listener cancels itself on "two", so it misses "three" from
    // the same write; with room for three lines, "four" later pushes out "one".
    log.write("two\nthree");
    log.write("four");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"two", "three", "four"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(log.text(), "two\nthree\nfour\n");
}

} // namespace
} // namespace tally
