/*
 * Converts text between UTF-8 and UTF-16, putting U+FFFD where the input is malformed rather than
 * reporting an error. toUtf16 passes its input through toValidUtf8 first, because the unchecked
 * converter after it does no validation. toUtf8 joins surrogate pairs itself, so only valid
 * characters reach its unchecked append.
 */
#include "platform/Text.h"

#include <utf8.h>

#include <iterator>

namespace tally {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string toValidUtf8(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), replacementCharacter);
    return valid;
}

std::u16string toUtf16(std::string_view text) {
    const std::string valid = toValidUtf8(text);
    std::u16string units;
    units.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isLeadSurrogate(character) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
            // U+1F600 comes as D83D DE00: 0x10000 + (0x3D << 10) + 0x200. The ++i consumes the
            // trail unit, which the next pass would otherwise replace as unpaired.
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (isLeadSurrogate(character) || isTrailSurrogate(character)) {
            character = replacementCharacter;
        }
        utf8::unchecked::append(character, std::back_inserter(bytes));
    }
    return bytes;
}

} // namespace tally
