// The icon codes of small buttons and the numbers of their icons; the frame shown is the number less one.
#include "gui/buttons/SmallButton.h"

#include <algorithm>
#include <utility>

namespace tally {

namespace {

// Maps icon codes to one-based icon numbers, which setIconByCode() turns into frames by taking one
// off. Codes are unique but numbers are not: "buy" and "sell" share 67, so a number cannot be
// turned back into a code.
constexpr std::pair<std::string_view, int> iconNumbers[] = {
    {"idea", 20},           {"todo", 22},     {"download", 80}, {"upload", 81},   {"unselected_radio", 12},
    {"selected_radio", 13}, {"twitter", 75},  {"facebook", 76}, {"discord", 98},  {"reddit", 54},
    {"fandom", 53},         {"upgrade", 40},  {"buy", 67},      {"ruby", 68},     {"close", 74},
    {"upg_p1", 43},         {"upg_p10", 44},  {"upg_max", 45},  {"upg_next", 46}, {"selected", 8},
    {"unselected", 9},      {"settings", 10}, {"sell", 67},     {"empty", 7},     {"sound_on", 3},
    {"sound_off", 4},       {"music_on", 5},  {"music_off", 6}, {"menu", 11},     {"bonus", 21},
    {"langselect", 56},     {"info", 91},     {"recycle", 87},  {"gdpr", 88},     {"exclamation", 1},
    {"question", 77},       {"photo", 79},    {"edit", 78},     {"lang_en", 100}, {"lang_ru", 101},
    {"lang_uk", 102},       {"lang_es", 103}, {"lang_it", 104}, {"lang_de", 105}, {"lang_fr", 106},
    {"lang_pt", 107},       {"lang_pl", 108}, {"lang_cs", 109}, {"lang_zh", 110}, {"lang_nl", 111},
    {"lang_ro", 112},       {"lang_dk", 113}, {"lang_se", 114}, {"lang_ko", 115}, {"lang_jp", 116},
    {"lang_no", 117},       {"lang_fi", 118}, {"lang_tr", 119},
};

// Adding or removing a row fails to compile until this count is changed too. It does not notice a
// repeated code.
static_assert(std::size(iconNumbers) == 58);

} // namespace

std::optional<int> SmallButton::iconNumberOfCode(std::string_view code) {
    // The search compares whole codes, with case, from the top, so the first of two equal codes
    // would win. An unknown code gives no number, which callers must test before use.
    const auto found = std::find_if(std::begin(iconNumbers), std::end(iconNumbers),
                                    [code](const auto& row) { return row.first == code; });
    if (found == std::end(iconNumbers)) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace tally
