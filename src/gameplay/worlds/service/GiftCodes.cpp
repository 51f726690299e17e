// Packing code numbers and placing week slots on the local calendar.
#include "gameplay/worlds/service/GiftCodes.h"

#include "globals/CharacterTables.h"
#include "platform/Text.h"
#include "platform/loop/Calendar.h"

#include <cmath>

namespace tally::giftCodes {

namespace {
// Packs the four fields of a gift code into one number and back, and maps week slots to local days
// and moments to slots. compose and split must mirror each other, and the slot functions share the
// same rhythm of seven days with a second start on day three.
constexpr double dayMilliseconds = 86400000.0;
constexpr int daysPerWeek = 7;
// The second slot of a week starts three days after the first.
constexpr int secondSlotOffset = 3;
} // namespace

std::uint32_t compose(const Fields& fields) {
    // Receiver 1, gift 2, slot 3 and world 4 give 1 * 16 + 2 = 18, then 18 * 106 + 3 = 1911, then
    // 1911 * 16 + 4 = 30580.
    return ((fields.receiver * worldBase + fields.gift) * weekBase + fields.weekSlot) * worldBase + fields.world;
}

Fields split(std::uint32_t codeNumber) {
    Fields fields;
    // Fields come off in the reverse of the packing order, each by the base it was packed with:
    // 30580 % 16 = 4, and 1911 is left for the slot.
    fields.world = codeNumber % worldBase;
    codeNumber /= worldBase;
    fields.weekSlot = codeNumber % weekBase;
    codeNumber /= weekBase;
    fields.gift = codeNumber % worldBase;
    fields.receiver = codeNumber / worldBase;
    return fields;
}

std::int32_t slotStartDay(std::uint32_t slot) {
    const auto week = static_cast<std::int32_t>(slot / 2);
    return daysPerWeek * week + (slot % 2 == 1 ? secondSlotOffset : 0);
}

double slotStart(const Calendar& calendar, int year, std::uint32_t slot) {
    // Adding days through the calendar keeps the start at local midnight across clock changes.
    return calendar.midnight(year, 1, 1 + slotStartDay(slot));
}

std::uint32_t slotOf(const Calendar& calendar, double wallMs) {
    const int year = calendar.dateOf(wallMs).year;
    const auto day = static_cast<std::int64_t>(std::floor((wallMs - calendar.midnight(year, 1, 1)) / dayMilliseconds));
    // Day 9 is 2 days into its week and gives slot 2; day 10 is 3 days in and gives slot 3.
    if (day % daysPerWeek >= secondSlotOffset) {
        return static_cast<std::uint32_t>(2 * ((day - secondSlotOffset) / daysPerWeek) + 1);
    }
    return static_cast<std::uint32_t>(2 * (day / daysPerWeek));
}

bool isWithinSlotWindow(const Calendar& calendar, double wallMs, std::uint32_t slot) {
    const int year = calendar.dateOf(wallMs).year;
    const LocalDate start = calendar.dateOf(slotStart(calendar, year, slot));
    // On 30 December slot 0 maps to 1 January of the same year, far outside the window, but the
    // next year's 1 January is two days away and matches.
    for (const int candidate : {year, year - 1, year + 1}) {
        if (std::abs(wallMs - calendar.midnight(candidate, start.month, start.day)) < windowMilliseconds) {
            return true;
        }
    }
    return false;
}

std::string alphabet() {
    return toUtf8(CharacterTables::alphabet4Gifts);
}

} // namespace tally::giftCodes
