// The arithmetic of gift codes: the fields a code number packs, and the calendar's week slots.
#pragma once

#include <cstdint>
#include <string>

namespace tally {

class Calendar;

namespace giftCodes {

/// The modulus of the world and gift fields, so a world's gift list may hold at most this many gifts.
inline constexpr std::uint32_t worldBase = 16;
/// One more than the week slots of a year (0 to 104): its highest value means a code valid at any time.
inline constexpr std::uint32_t weekBase = 106;
inline constexpr std::uint32_t anyTimeSlot = weekBase - 1;
/// Receiver codes of players have at most four digits; anything from here on is a code for everyone.
inline constexpr std::uint32_t everyoneThreshold = 10000;
/// Codes for everyone draw their receiver from here, so that two codes for one gift and week still differ. The
/// top keeps every code number within 32 bits: (top + 1) x worldBase x worldBase x weekBase < 2^32.
inline constexpr std::int32_t randomReceiverLow = 10000;
inline constexpr std::int32_t randomReceiverHigh = 99999;
/// A code is valid while the present lies less than four days from the start of its week slot.
inline constexpr double windowMilliseconds = 345600.0 * 1000;

struct Fields {
    std::uint32_t world = 0;
    std::uint32_t weekSlot = 0;
    std::uint32_t gift = 0;
    std::uint32_t receiver = 0;

    bool operator==(const Fields&) const = default;
};

/// ((receiver x worldBase + gift) x weekBase + weekSlot) x worldBase + world, wrapping at 32 bits.
[[nodiscard]] std::uint32_t compose(const Fields& fields);
[[nodiscard]] Fields split(std::uint32_t codeNumber);

/// The days after 1 January on which a slot starts: 0, 3, 7, 10, 14, ... two slots a week.
[[nodiscard]] std::int32_t slotStartDay(std::uint32_t slot);
/// 00:00 local time on the slot's first day in the year.
[[nodiscard]] double slotStart(const Calendar& calendar, int year, std::uint32_t slot);
/// The last slot that starts on or before the moment's day.
[[nodiscard]] std::uint32_t slotOf(const Calendar& calendar, double wallMs);
/// Whether the moment lies within the window of the slot in its year, or of the same day in the year before or
/// after, so that slots near 1 January serve both sides of it.
[[nodiscard]] bool isWithinSlotWindow(const Calendar& calendar, double wallMs, std::uint32_t slot);

/// The gift-code alphabet as text.
[[nodiscard]] std::string alphabet();

} // namespace giftCodes
} // namespace tally
