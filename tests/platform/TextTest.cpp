/*
 * Checks conversion between UTF-8 and UTF-16, with U+FFFD for malformed input, and the wrapping of
 * doubles to 32 bits.
 */
#include "platform/Text.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tally {
namespace {

TEST(Text, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("aї😀"), u"aї😀");
    EXPECT_EQ(toUtf8(u"aї😀"), "aї😀");
    EXPECT_EQ(toUtf16("a\xFFz\xD1"), u"a\uFFFDz\uFFFD");
    // One unit of the pair is a lone surrogate.
    EXPECT_EQ(toUtf8(std::u16string_view(u"😀").substr(0, 1)), "\uFFFD");
}

TEST(Numbers, ToInt32CutsAndWraps) {
    EXPECT_EQ(toInt32(-3.7), -3);
    EXPECT_EQ(toInt32(2147483648.0), std::numeric_limits<int>::min());
    // This is -2^32 - 5, so wrapping leaves -5.
    EXPECT_EQ(toInt32(-4294967301.0), -5);
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace tally
