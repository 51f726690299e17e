/*
 * Checks the turning of moments, in milliseconds since 1970 UTC, into local dates and back. The
 * calendar takes its UTC offset from a clock, so the tests choose the time zone by choosing the
 * clock: a fixed offset, or one that changes with the season. Expected values sit at the edges,
 * such as the new year, month ends and the days when clocks change, where plain division by 24
 * hours goes wrong. The last test looks at the real system clock, whose values can only be
 * bounded.
 */
#include "platform/loop/Calendar.h"

#include "platform/loop/Clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace tally {
namespace {

constexpr double hour = 3'600'000.0;
constexpr double day = 24 * hour;

/// Two hours east of UTC in winter, three in summer, switching at fixed moments of 2026.
class SummerTimeClock final : public Clock {
public:
    static constexpr double summerStart = 1'774'746'000'000.0; // 2026-03-29 01:00 UTC
    static constexpr double summerEnd = 1'792'890'000'000.0;   // 2026-10-25 01:00 UTC

    [[nodiscard]] Milliseconds now() const override { return 0; }
    [[nodiscard]] double wallMilliseconds() const override { return summerStart; }
    [[nodiscard]] int utcOffsetMinutes(double wallMs) const override {
        // The start belongs to summer and the end does not. The offset follows the moment asked
        // about and not the present one.
        return wallMs >= summerStart && wallMs < summerEnd ? 180 : 120;
    }
};

TEST(Calendar, ReadsTheLocalDateOfAMoment) {
    const ManualClock kyiv(0, 120);
    const Calendar calendar(kyiv);
    // 2025-12-31 23:30 UTC is already the new year two hours east.
    const double moment = 1'767'223'800'000.0;
    // Weekdays count from Sunday as 0, so Thursday is 4.
    EXPECT_EQ(calendar.dateOf(moment),
              (LocalDate{.year = 2026, .month = 1, .day = 1, .hour = 1, .minute = 30, .weekday = 4}));
    EXPECT_EQ(Calendar::shortEnglish(calendar.dateOf(moment)), "Thu Jan 1 2026");

    const ManualClock west(0, -300);
    // Five hours west the same moment is 18:30 on December 31.
    EXPECT_EQ(Calendar(west).dateOf(moment).day, 31);
    EXPECT_EQ(Calendar(west).dateOf(-1).year, 1969);
    // NaN reads as a date in 1969 here, as the moment 0 would five hours west of UTC.
    EXPECT_EQ(Calendar(west).dateOf(std::numeric_limits<double>::quiet_NaN()).year, 1969);
}

TEST(Calendar, MidnightCarriesDaysAndMonthsOver) {
    const ManualClock utc(0, 0);
    const Calendar calendar(utc);
    struct Case {
        int year, month, day;
        LocalDate expected;
    };
    // Months and days outside their range carry over: December 32 is January 1 of the next year,
    // month 14 is the next February, month 0 the last December, and day 0 the last day of the
    // month before. February 29 moves to March 1 unless the year is a leap year.
    for (const auto& [year, month, day, expected] : {
             Case{2026, 12, 32, {.year = 2027, .month = 1, .day = 1, .weekday = 5}},
             Case{2027, 2, 29, {.year = 2027, .month = 3, .day = 1, .weekday = 1}},
             Case{2028, 2, 29, {.year = 2028, .month = 2, .day = 29, .weekday = 2}},
             Case{2026, 1, 0, {.year = 2025, .month = 12, .day = 31, .weekday = 3}},
             Case{2026, 14, 1, {.year = 2027, .month = 2, .day = 1, .weekday = 1}},
             Case{2026, 0, 1, {.year = 2025, .month = 12, .day = 1, .weekday = 1}},
             Case{2026, 1, 1 + 365, {.year = 2027, .month = 1, .day = 1, .weekday = 5}},
         }) {
        EXPECT_EQ(calendar.dateOf(calendar.midnight(year, month, day)), expected) << year << "-" << month << "-" << day;
    }
}

TEST(Calendar, DaysStayWholeAcrossAClockChange) {
    const SummerTimeClock clock;
    const Calendar calendar(clock);
    const double beforeChange = calendar.midnight(2026, 3, 28);
    const double afterChange = calendar.midnight(2026, 3, 30);
    // The first midnight is at +2 hours and the second at +3, so the two days last 47 hours.
    EXPECT_EQ(afterChange - beforeChange, 2 * day - hour);
    EXPECT_EQ(calendar.dateOf(afterChange).hour, 0);
    // Adding days keeps the time of day: 15:00 on the 28th becomes 15:00 on the 30th, although
    // only 47 hours pass.
    EXPECT_EQ(calendar.addDays(beforeChange + 15 * hour, 2), afterChange + 15 * hour);
    EXPECT_EQ(calendar.addDays(afterChange, -2), beforeChange);

    // One millisecond before midnight is still the 29th, so one day lies between.
    EXPECT_EQ(calendar.daysBetween(beforeChange, afterChange - 1), 1);
    // Calendar days are counted, with a sign: 47 hours divided by 24 would give only one whole
    // day.
    EXPECT_EQ(calendar.daysBetween(afterChange, beforeChange), -2);
    // October 25 lasts 25 hours, so almost 49 hours pass here, yet the end is still on the 25th
    // and the answer is 1.
    EXPECT_EQ(calendar.daysBetween(calendar.midnight(2026, 10, 24), calendar.midnight(2026, 10, 26) - 1), 1);
}

TEST(SystemClock, IsMonotonicAndNearTheWallClock) {
    const SystemClock clock;
    const Milliseconds first = clock.now();
    EXPECT_GE(clock.now(), first);
    // 1.7e12 milliseconds falls in late 2023, so a clock counting seconds would fail.
    EXPECT_GT(clock.wallMilliseconds(), 1.7e12);
    const int offset = clock.utcOffsetMinutes(clock.wallMilliseconds());
    // Local times reach at most 14 hours from UTC.
    EXPECT_LE(std::abs(offset), 14 * 60);
    // A moment that is not finite must still give a usable offset, the same as the present one.
    EXPECT_EQ(clock.utcOffsetMinutes(std::numeric_limits<double>::infinity()), offset);
}

} // namespace
} // namespace tally
