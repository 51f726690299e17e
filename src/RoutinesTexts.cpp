// Short texts of large numbers and of durations, with translation ids standing for the unit names.
#include "Routines.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tally {

namespace {

// Group g stands for 10^(3g).
constexpr std::array<std::string_view, 30> bigNumbersEndings = {
    "K", "M",  "B",  "T",  "Qa",  "Qi",  "Sx",  "Sp",  "Oc", "N",  //
    "D", "UD", "DD", "TD", "QaD", "QiD", "SxD", "SpD", "OD", "ND", //
    "V", "UV", "DV", "TV", "QaV", "QiV", "SxV", "SpV", "OV", "NV",
};

struct TimeUnit {
    double seconds;
    std::string_view id;
};

// A week is a quarter of a month of 30.4375 days, so that twelve months make a year of 365.25 days.
constexpr std::array<TimeUnit, 7> timeUnits = {{
    {1, "TXID_TIMEUNIT_SEC"},
    {60, "TXID_TIMEUNIT_MIN"},
    {3600, "TXID_TIMEUNIT_HOUR"},
    {86400, "TXID_TIMEUNIT_DAY"},
    {657450, "TXID_TIMEUNIT_WEEK"},
    {2629800, "TXID_TIMEUNIT_MONTH"},
    {31557600, "TXID_TIMEUNIT_YEAR"},
}};

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double day = 86400;
constexpr double countdownYear = 365.25;

/// The shortest decimal text that reads back as the same number, without an exponent.
std::string shortest(double value) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

/// The nearest tenth of the exact value, a tie going away from zero.
std::string oneDecimal(double value) {
    // Only quarters with an odd tenth are exact ties in binary; printf would round those to even.
    const double quarters = std::fabs(value) * 4;
    if (quarters == std::floor(quarters) && std::fmod(quarters, 2) == 1) {
        value = std::copysign(std::floor(std::fabs(value) * 10) + 1, value) / 10;
    }
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1f", value);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

} // namespace

std::string Routines::showNumberInAAFormat(double n) {
    if (std::isnan(n)) {
        return "0";
    }
    if (std::isinf(n)) {
        return n < 0 ? "-inf" : "inf";
    }
    if (n < 0) {
        return "-" + showNumberInAAFormat(-n);
    }
    if (n < 1) {
        if (n < 0.00049999999) {
            return "0";
        }
        return shortest(std::floor(1000 * n + 0.5) / 1000).substr(0, 5);
    }
    if (n < 1000) {
        return convertSmallNumber2String(n);
    }
    // Taking the group from this product, not from log10, is what makes 10^15 read 1000T.
    const int group = std::max(1, static_cast<int>(std::floor(std::log(n) * 0.4342944819032518 / 3)));
    const std::string mantissa = convertSmallNumber2String(n / std::pow(10.0, 3 * group));
    if (group <= countOf(bigNumbersEndings)) {
        return mantissa + std::string(bigNumbersEndings[static_cast<std::size_t>(group - 1)]);
    }
    return mantissa + "e" + std::to_string(3 * group);
}

std::string Routines::convertSmallNumber2String(double n) {
    std::string text = shortest(std::floor(100 * n + 0.5) / 100).substr(0, 4);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Routines::convertSeconds2SmallTimeString(double sec) {
    if (sec < 10) {
        return oneDecimal(sec);
    }
    if (sec < hour) {
        const std::string seconds = whole(std::fmod(sec, minute));
        return whole(sec / minute) + ":" + (seconds.size() < 2 ? "0" : "") + seconds;
    }
    if (sec < day) {
        return whole(sec / minute / minute) + "TXID_TIMEUNIT_HOUR_SHORT " + whole(std::fmod(sec / minute, minute)) +
               "TXID_TIMEUNIT_MIN_SHORT";
    }
    if (sec < 365 * day) {
        return whole(sec / hour / 24) + "TXID_TIMEUNIT_DAY_SHORT " + whole(std::fmod(sec / hour, 24)) +
               "TXID_TIMEUNIT_HOUR_SHORT";
    }
    if (sec < 100 * countdownYear * day) {
        return whole(sec / day / countdownYear) + "TXID_TIMEUNIT_YEAR_SHORT " +
               whole(std::fmod(sec / day, countdownYear)) + "TXID_TIMEUNIT_DAY_SHORT";
    }
    return "ages";
}

std::string Routines::withoutFirstSpace(std::string text) {
    if (const auto space = text.find(' '); space != std::string::npos) {
        text.erase(space, 1);
    }
    return text;
}

std::string Routines::convertSeconds2MostSignificantTimeString(double sec) {
    if (sec < 1) {
        return showNumberInAAFormat(std::floor(sec / 0.001 + 0.5)) + "TXID_TIMEUNIT_MS";
    }
    std::size_t unit = 0;
    while (sec > timeUnits[unit].seconds && unit + 1 < timeUnits.size() && sec >= timeUnits[unit + 1].seconds) {
        ++unit;
    }
    const TimeUnit& chosen = timeUnits[unit];
    return showNumberInAAFormat(std::floor(sec / chosen.seconds * 100 + 0.5) / 100) + std::string(chosen.id);
}

} // namespace tally
