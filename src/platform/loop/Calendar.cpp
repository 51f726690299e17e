// Civil-date conversions over the clock's time-zone offsets.
#include "platform/loop/Calendar.h"

#include "platform/loop/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace tally {

namespace {

constexpr double msPerMinute = 60'000.0;
constexpr double msPerDay = 86'400'000.0;
// About the year 9900 either way: beyond any save, and within the years that the calendar types hold.
constexpr double limitMs = 2.5e14;
// Bounds years and months before they are combined: months stop at 119,988 either way, so the sums
// fit an int and the year stays within the ±32,767 that chrono's year can hold.
constexpr int limitYear = 9999;

// The finite test comes first because clamp would pass NaN through, and converting NaN to an
// integer day later is undefined.
double sane(double wallMs) {
    return std::isfinite(wallMs) ? std::clamp(wallMs, -limitMs, limitMs) : 0.0;
}

std::int64_t civilDayNumber(int year, int month, int day) {
    using namespace std::chrono;
    // Carry months into years first; days then carry through sys_days arithmetic.
    const int monthIndex = std::clamp(month, -limitYear * 12, limitYear * 12) - 1;
    const int clampedYear = std::clamp(year, -limitYear, limitYear);
    // Division truncates towards zero, so negative indices are shifted by 11 to round down. Month
    // 0 has index -1, giving -12 / 12 = -1 year and month 12 of the year before; month 13 has
    // index 12, giving one year and month 1.
    const int yearsCarried = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int carriedYear = std::clamp(clampedYear + yearsCarried, -2 * limitYear, 2 * limitYear);
    const int carriedMonth = monthIndex - yearsCarried * 12 + 1;
    const sys_days first = std::chrono::year{carriedYear} / carriedMonth / 1;
    // The day is added as a plain number, so day 0 is the last day of the previous month and day
    // 32 of January lands on 1 February.
    return first.time_since_epoch().count() + static_cast<std::int64_t>(day) - 1;
}

} // namespace

LocalDate Calendar::dateOf(double wallMs) const {
    using namespace std::chrono;
    const double moment = sane(wallMs);
    const double local = moment + clock.utcOffsetMinutes(moment) * msPerMinute;
    // Floor rather than truncation keeps moments before 1970 right: at offset 0, -1 ms is day -1
    // with 86,399,999 ms gone, which reads 23:59:59.999 on 31 December 1969.
    const double dayNumber = std::floor(local / msPerDay);
    const auto msOfDay = static_cast<std::int64_t>(local - dayNumber * msPerDay);
    const sys_days days{std::chrono::days{static_cast<std::int64_t>(dayNumber)}};
    const year_month_day ymd{days};
    return LocalDate{
        .year = static_cast<int>(ymd.year()),
        .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
        .day = static_cast<int>(static_cast<unsigned>(ymd.day())),
        .hour = static_cast<int>(msOfDay / 3'600'000),
        .minute = static_cast<int>(msOfDay / 60'000 % 60),
        .second = static_cast<int>(msOfDay / 1000 % 60),
        .millisecond = static_cast<int>(msOfDay % 1000),
        .weekday = static_cast<int>(weekday{days}.c_encoding()),
    };
}

LocalDate Calendar::today() const {
    return dateOf(clock.wallMilliseconds());
}

double Calendar::midnight(int year, int month, int day) const {
    const double localMidnight = static_cast<double>(civilDayNumber(year, month, day)) * msPerDay;
    // The offset depends on the moment being sought; two rounds settle it, also next to a clock change.
    double guess = localMidnight - clock.utcOffsetMinutes(localMidnight) * msPerMinute;
    // Suppose the offset goes from +600 to +660 at 16:00 UTC on the eve of the wanted day. The
    // first round reads +660 and lands on 13:00 UTC; there the offset is still +600, so this round
    // gives 14:00 UTC, the true midnight.
    guess = localMidnight - clock.utcOffsetMinutes(guess) * msPerMinute;
    return guess;
}

double Calendar::addDays(double wallMs, int days) const {
    const LocalDate date = dateOf(wallMs);
    const double timeOfDay = ((date.hour * 60.0 + date.minute) * 60.0 + date.second) * 1000.0 + date.millisecond;
    // The sum may leave the month, which midnight() carries: 30 January plus 3 days asks for day
    // 33, or 2 February.
    return midnight(date.year, date.month, date.day + days) + timeOfDay;
}

// Compares calendar dates, not elapsed time: 23:59 to 00:01 the next day is 1, and a day of 23 or
// 25 hours still counts once.
std::int64_t Calendar::daysBetween(double fromWallMs, double toWallMs) const {
    const LocalDate from = dateOf(fromWallMs);
    const LocalDate to = dateOf(toWallMs);
    return civilDayNumber(to.year, to.month, to.day) - civilDayNumber(from.year, from.month, from.day);
}

std::string Calendar::shortEnglish(const LocalDate& date) {
    static constexpr std::array<const char*, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A LocalDate can be filled in by hand, so both indices are clamped to stay inside the tables;
    // the day and year print as given.
    const auto weekday = static_cast<std::size_t>(std::clamp(date.weekday, 0, 6));
    const auto month = static_cast<std::size_t>(std::clamp(date.month, 1, 12) - 1);
    return fmt::format("{} {} {} {:04}", weekdays[weekday], months[month], date.day, date.year);
}

} // namespace tally
