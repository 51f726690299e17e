/*
 * Checks the general helpers in Routines: short number and time texts, random picks, geometry,
 * colours, lookups and the building of images. Most tests are tables of inputs with exact results,
 * chosen at the points where a form, a unit or an index changes. Random picks take their generator
 * as an argument, so ScriptedRandom can feed them fixed draws and make the results certain.
 */
#include "Routines.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/loop/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tally {
namespace {

TEST(NumberText, ShortFormsAcrossTheRanges) {
    // About three significant digits are kept and trailing zeros dropped, so 1500 is "1.5K". The
    // suffix is chosen before rounding: 999999 is 999.999 thousands and shows as "1000K", not
    // "1M". Below 1 there are three decimals, so 0.0004 vanishes and 0.0005 becomes 0.001. 1e93 is
    // past the last suffix and falls back to an exponent, and -0.0 loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {0.0004, "0"},   {0.0005, "0.001"}, {0.1234, "0.123"}, {0.9995, "1"},     {1.234, "1.23"},
        {12.345, "12.3"},  {123.45, "123"}, {999.995, "1000"}, {1000, "1K"},      {1500, "1.5K"},    {12345, "12.3K"},
        {999999, "1000K"}, {1e6, "1M"},     {2.5e9, "2.5B"},   {1e15, "1000T"},   {1.5e15, "1.5Qa"}, {1e30, "1000Oc"},
        {1e90, "1NV"},     {1e92, "100NV"}, {1e93, "1e93"},    {-1500, "-1.5K"},  {-0.0, "0"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Routines::showNumberInAAFormat(number), text) << number;
    }
}

TEST(TimeText, CountdownBySize) {
    // The form is chosen before rounding, so 9.96 still has a decimal and shows as "10.0". From 10
    // seconds on, fractions are cut: 59.9 gives "0:59". A year is 365.25 days, or 31557600
    // seconds, so 365 days are still 0 years. One hundred such years give "ages".
    const std::pair<double, const char*> cases[] = {
        {5, "5.0"},
        {9.96, "10.0"},
        {0.25, "0.3"},
        {-0.25, "-0.3"},
        {0.15, "0.1"}, // the double below 0.15 is no tie
        {10, "0:10"},
        {59.9, "0:59"},
        {61, "1:01"},
        {3599, "59:59"},
        {3600, "1TXID_TIMEUNIT_HOUR_SHORT 0TXID_TIMEUNIT_MIN_SHORT"},
        {5400, "1TXID_TIMEUNIT_HOUR_SHORT 30TXID_TIMEUNIT_MIN_SHORT"},
        {86400, "1TXID_TIMEUNIT_DAY_SHORT 0TXID_TIMEUNIT_HOUR_SHORT"},
        {31536000, "0TXID_TIMEUNIT_YEAR_SHORT 365TXID_TIMEUNIT_DAY_SHORT"},
        {31557600, "1TXID_TIMEUNIT_YEAR_SHORT 0TXID_TIMEUNIT_DAY_SHORT"},
        {3155760000, "ages"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Routines::convertSeconds2SmallTimeString(seconds), text) << seconds;
    }
}

TEST(TimeText, LargestUnit) {
    // The unit is chosen first and the number is shortened after: 0.9996 s is 999.6 ms and becomes
    // "1K" of them. The week starts at 657450 seconds, which is 1/48 of the 31557600-second year
    // and not seven days, so one second less still shows 7.61 days.
    const std::pair<double, const char*> cases[] = {
        {0.25, "250TXID_TIMEUNIT_MS"},     {0.9996, "1KTXID_TIMEUNIT_MS"},  {1, "1TXID_TIMEUNIT_SEC"},
        {59, "59TXID_TIMEUNIT_SEC"},       {60, "1TXID_TIMEUNIT_MIN"},      {90, "1.5TXID_TIMEUNIT_MIN"},
        {657449, "7.61TXID_TIMEUNIT_DAY"}, {657450, "1TXID_TIMEUNIT_WEEK"}, {1e10, "316TXID_TIMEUNIT_YEAR"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Routines::convertSeconds2MostSignificantTimeString(seconds), text) << seconds;
    }
}

// Stands in for the generator by returning the given draws in order and starting over at the end.
// The list must not be empty, since its size is the divisor in next. The draws used here lie from
// 0 to just under 1, and the seed passed to Random plays no part in next.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> draws) : Random(0), draws(std::move(draws)) {}
    double next() override { return draws[drawn++ % draws.size()]; }

private:
    std::vector<double> draws;
    std::size_t drawn = 0;
};

TEST(RandomPicks, IntegersCoverBothBoundsInEitherOrder) {
    // From 3 to 5 there are 3 values. The draws give 3 + 0, then 3 + 1 from 1.5 cut down, then 3 +
    // 2 from just under 3, whichever bound is passed first.
    ScriptedRandom random{{0, 0.5, 0.999999}};
    EXPECT_EQ(Routines::randomIntNumberFromToIncl(5, 3, random), 3);
    EXPECT_EQ(Routines::randomIntNumberFromToIncl(5, 3, random), 4);
    EXPECT_EQ(Routines::randomIntNumberFromToIncl(5, 3, random), 5);
    EXPECT_EQ(Routines::randomIntNumberFromToIncl(7, 7, random), 7);
    ScriptedRandom half{{0.5}};
    // The lower bound is written as a subtraction because 2147483648 doesn't fit an int. The span
    // is 2^32 values, and half of it added to the lower bound gives 0.
    EXPECT_EQ(Routines::randomIntNumberFromToIncl(-2147483647 - 1, 2147483647, half), 0) << "the span needs 33 bits";
}

TEST(RandomPicks, WeightsDecideTheIndex) {
    ScriptedRandom random{{0, 0.25, 0.2499, 0.99}};
    // -1 means that nothing can be picked: the list is empty or its weights add up to 0. Callers
    // must check for it before using the index.
    EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({}, random), -1);
    EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({0}, random), -1);
    EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({5}, random), 0);
    EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({0, 0}, random), -1);
    // Four picks go through the whole script, wherever the calls above left it. Index 1 must come
    // up each time, as its neighbours weigh nothing.
    for (int draw = 0; draw < 4; ++draw) {
        EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({0, 3, 0}, random), 1);
    }
    // The weights add up to 4, so index 0 owns draws below 1/4. A draw of exactly 0.25 already
    // belongs to index 1.
    ScriptedRandom quarters{{0, 0.2499, 0.25, 0.99}};
    const int expected[] = {0, 0, 1, 1};
    for (const int index : expected) {
        EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({1, 3}, quarters), index);
    }
    // A walk that rounding carries past the end still lands on a weight that can be picked.
    ScriptedRandom almostOne{{0.9999999999999999}};
    // The last entry weighs 0, so the fallback must be index 3 and not simply the end of the list.
    EXPECT_EQ(Routines::getRandomIndexFromWeightedAr({0.1, 0.2, 0.3, 0.4, 0}, almostOne), 3);
}

TEST(Geometry, DistancesAndRectangles) {
    EXPECT_DOUBLE_EQ(Routines::getDistBetweenPoints(0, 0, 3, 4), 5);
    // A distance equal to the limit counts as smaller, since 3, 4 gives exactly 5.
    EXPECT_TRUE(Routines::isDistBetweenPointsSmallerThan(0, 0, 3, 4, 5));
    EXPECT_FALSE(Routines::isDistBetweenPointsSmallerThan(0, 0, 3, 4, 4.999));

    Routines::Rect rect{.left = 10, .right = 30, .top = 1, .bottom = 2};
    Routines::scaleRect(rect, 0.5, 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 30);
    // A negative factor turns the edges round, so they are swapped to keep left below right: 10
    // and 30 become -30 and -10.
    Routines::scaleRect(rect, -1, -1);
    EXPECT_EQ(rect.left, -30);
    EXPECT_EQ(rect.right, -10);
    EXPECT_EQ(rect.top, -2);
    EXPECT_EQ(rect.bottom, -1);

    Routines::Rect turned{.left = 0, .right = 10, .top = 0, .bottom = 20};
    // A quarter turn takes (x, y) to (-y, x), so heights 0 to 20 become x from -20 to 0. The
    // tolerance is needed because the cosine of pi / 2 is not exactly 0 in doubles.
    Routines::rotateRect(turned, std::numbers::pi / 2);
    EXPECT_NEAR(turned.left, -20, 1e-9);
    EXPECT_NEAR(turned.right, 0, 1e-9);
    EXPECT_NEAR(turned.top, 0, 1e-9);
    EXPECT_NEAR(turned.bottom, 10, 1e-9);
}

TEST(Colour, HsvToRgb) {
    // Channels are rounded to the nearest whole number: 255 * 0.24 = 61.2 gives 0x3D, and 255 *
    // 0.76 = 193.8 gives 0xC2. A hue of 360 equals 0, while 361 is out of range and gives 0.
    EXPECT_EQ(Routines::convertHSV2Color(0, 76, 100), 0xFF3D3Du);
    EXPECT_EQ(Routines::convertHSV2Color(0, 24, 100), 0xFFC2C2u);
    EXPECT_EQ(Routines::convertHSV2Color(360, 76, 100), 0xFF3D3Du);
    EXPECT_EQ(Routines::convertHSV2Color(361, 76, 100), 0u);
    EXPECT_EQ(Routines::convertHSV2RGB(120, 100, 100), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Routines::convertHSV2RGB(210, 50, 80), (std::array<int, 3>{102, 153, 204}));
}

TEST(Lookups, KeysRecordsAndSymbols) {
    const std::vector<std::string> keys{"en", "uk"};
    EXPECT_EQ(Routines::selectValueByKey({"English", "Українська"}, keys, "uk"), "Українська");
    // An unknown key falls back to the first value, so the default language must stand first.
    EXPECT_EQ(Routines::selectValueByKey({"English", "Українська"}, keys, "de"), "English");
    EXPECT_EQ(Routines::selectNumValueByKey({1, 2}, keys, "de"), 1);

    const nlohmann::json record{{"count", 0}, {"name", ""}};
    // A value that is present wins even if it is 0 or empty. The default is for a missing key
    // alone.
    EXPECT_EQ(Routines::getObjectPropertyValue(record, "count", 7), 0);
    EXPECT_EQ(Routines::getObjectPropertyValue(record, "name", "x"), "");
    EXPECT_EQ(Routines::getObjectPropertyValue(record, "missing", 7), 7);

    EXPECT_FALSE(Routines::doesStringHaveSomethingExcept("", "ab"));
    // The comparison goes by set of letters, so order and repeats don't matter.
    EXPECT_FALSE(Routines::doesStringHaveSomethingExcept("баба", "аб"));
    EXPECT_TRUE(Routines::doesStringHaveSomethingExcept("abc", "ab"));
}

TEST(Builders, ImagePivotFollowsTheAlignmentsAndNotTheArtsAnchor) {
    // The region is 8 by 4 in an atlas of scale 2, so the image measures 4 by 2. Centring puts the
    // pivot at (2, 1) and the bottom right corner at (4, 2), while the art's own anchor (1, 1) has
    // no effect.
    const auto atlas = std::make_shared<const Atlas>("art", Bitmap(8, 8), 2.0);
    const auto texture = std::make_shared<const Texture>(Texture{"box", atlas, {0, 0, 8, 4}, {1, 1}, {}});
    DisplayContainer parent;
    // A child that is already there shows that the new image is added after it, at index 1.
    parent.addChild(std::make_shared<Image>());

    const auto centred = Routines::buildImageFromTexture(texture, &parent, 10, 20);
    EXPECT_EQ(centred->pivotX(), 2);
    EXPECT_EQ(centred->pivotY(), 1);
    EXPECT_EQ(centred->x(), 10);
    EXPECT_EQ(centred->y(), 20);
    EXPECT_EQ(parent.childAt(1), centred);

    const auto corner = Routines::buildImageFromTexture(texture, nullptr, 0, 0, Routines::HorizontalAlign::right,
                                                        Routines::VerticalAlign::bottom);
    EXPECT_EQ(corner->pivotX(), 4);
    EXPECT_EQ(corner->pivotY(), 2);
    // Without a horizontal alignment the pivot stays at 0 on both axes, not just on x.
    const auto loose = Routines::buildImageFromTexture(texture, nullptr, 0, 0, std::nullopt);
    EXPECT_EQ(loose->pivotX(), 0);
    EXPECT_EQ(loose->pivotY(), 0);
    EXPECT_EQ(Routines::buildImageFromTexture(nullptr, &parent)->nativeWidth(), 0) << "missing art draws nothing";
}

} // namespace
} // namespace tally
