/*
 * Pins down how the array behaves at its edges: reads outside it give a neutral value, writes
 * beyond the end make it grow, and skipping forward never runs past the end.
 */
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tally {
namespace {

TEST(SaveArray, AnswersReadsOutsideTheArray) {
    // 3.9 is cut to 3, not rounded. Infinity has no int value, and converting it directly would be
    // undefined, so intAt() gives 0.
    const SaveArray ar{3.9, std::numeric_limits<double>::infinity(), std::nan("")};
    EXPECT_EQ(ar.intAt(0), 3);
    EXPECT_EQ(ar.intAt(1), 0);
    EXPECT_EQ(ar.finiteAt(2), 0.0);
    // 3 is the first index past the end.
    for (const int outside : {-1, 3, std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(std::isnan(ar.at(outside))) << outside;
        EXPECT_EQ(ar.intAt(outside), 0) << outside;
        EXPECT_EQ(ar.finiteAt(outside), 0.0) << outside;
    }
}

TEST(SaveArray, GrowsOnWriteWithZerosInTheGap) {
    SaveArray ar{1};
    ar.set(3, 7);
    EXPECT_EQ(ar, (SaveArray{1, 0, 0, 7}));
    ar.set(0, 5);
    ar.resize(2);
    EXPECT_EQ(ar, (SaveArray{5, 0}));
}

TEST(SaveArray, SkipStopsAtTheEndWhateverTheCount) {
    const SaveArray ar{0, 0, 0, 0, 0};
    EXPECT_EQ(ar.skip(1, 3), 4);
    EXPECT_EQ(ar.skip(1, 4), 5);
    // 1 + 5 would be 6, so the result is held at the size, 5.
    EXPECT_EQ(ar.skip(1, 5), 5);
    EXPECT_EQ(ar.skip(2, std::numeric_limits<std::int64_t>::max() / 2), 5);
    // A start already past the end stays where it is, and so does one with a negative count.
    EXPECT_EQ(ar.skip(7, 1), 7);
    EXPECT_EQ(ar.skip(2, -9), 2);
}

} // namespace
} // namespace tally
