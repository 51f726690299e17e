// Dates in the player's local time: reading them off a moment and making moments from them.
#pragma once

#include <cstdint>
#include <string>

namespace tally {

class Clock;

/// A moment as the player's wall clock shows it. Months and days count from 1, the weekday from
/// 0 for Sunday.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;

    bool operator==(const LocalDate&) const = default;
};

/// Local calendar arithmetic in the clock's time zone. Moments are wall-clock milliseconds since
/// 1 January 1970 UTC; a moment that is not finite counts as that instant.
class Calendar {
public:
    explicit Calendar(const Clock& clock) : clock(clock) {}

    [[nodiscard]] LocalDate dateOf(double wallMs) const;
    [[nodiscard]] LocalDate today() const;

    /// 00:00 local time on the given day. Days and months beyond their range carry over, so day 32 of
    /// January is 1 February and 29 February of a common year is 1 March: adding n days to a date is
    /// asking for its day + n.
    [[nodiscard]] double midnight(int year, int month, int day) const;

    /// The same local time of day, whole days later or earlier, whatever clock changes lie between.
    [[nodiscard]] double addDays(double wallMs, int days) const;

    /// How many local midnights lie between the two moments; negative when `to` comes first.
    [[nodiscard]] std::int64_t daysBetween(double fromWallMs, double toWallMs) const;

    /// "Wed Jan 7 2026": weekday and month abbreviated, then the day and the four-digit year.
    [[nodiscard]] static std::string shortEnglish(const LocalDate& date);

private:
    const Clock& clock;
};

} // namespace tally
