// The encodings through which the game stores its state: save strings, number lists, bytes and export texts.
#include "Routines.h"
#include "globals/CharacterTables.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "saves/SaveArray.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace tally {

namespace {

// Width of one number in the byte form. The count in front has the same width, so an array of 3
// values takes 32 bytes and value i starts at byte 8 * (i + 1).
constexpr std::size_t valueBytes = 8;

void appendBigEndian(double value, ByteString& bar) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Highest byte first by shifting, so the result does not depend on the byte order of the
    // machine; the cast keeps the low 8 bits of each shift.
    for (int shift = 56; shift >= 0; shift -= 8) {
        bar.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

// The caller must make sure that 8 bytes exist from `offset` on; there is no bounds check here.
double readBigEndian(const ByteString& bar, std::size_t offset) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < valueBytes; ++i) {
        bits = bits << 8 | bar[offset + i];
    }
    return std::bit_cast<double>(bits);
}

// Wraps modulo 256, which `unshifted` reverses: 200 becomes 277 - 256 = 21, and 21 - 77 wraps back
// to 200.
std::uint8_t shifted(std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte + Routines::byteOffset);
}

// Takes the wide value so that decoders can pass unmasked bits: the subtraction wraps and the cast
// drops everything above the low byte.
std::uint8_t unshifted(std::uint32_t bits) {
    return static_cast<std::uint8_t>(bits - Routines::byteOffset);
}

// Symbols outside the alphabet carry all bits set; unsigned, so that the shifts below stay defined.
const std::array<std::uint32_t, 256>& exportValues() {
    // Built once, on the first call, then shared by later decodes. It has 256 entries so that an
    // unsigned char can index it without a range check.
    static const auto values = [] {
        std::array<std::uint32_t, 256> table{};
        table.fill(~std::uint32_t{0});
        for (std::size_t place = 0; place < Routines::exportAlphabet.size(); ++place) {
            table[static_cast<unsigned char>(Routines::exportAlphabet[place])] = static_cast<std::uint32_t>(place);
        }
        return table;
    }();
    return values;
}

// Derived from the offset so that the two cannot drift apart: 0 + 77 is 0x4d, which gives "4d".
std::string encodedZeroByte() {
    constexpr char digits[] = "0123456789abcdef";
    const std::uint8_t zero = shifted(0);
    return {digits[zero >> 4], digits[zero & 15]};
}

int hexDigitValue(char symbol) {
    if (symbol >= '0' && symbol <= '9') {
        return symbol - '0';
    }
    if (symbol >= 'a' && symbol <= 'f') {
        return symbol - 'a' + 10;
    }
    return -1;
}

// Undoes one pass. The text starts with a dictionary of three characters per symbol, whose last
// two are the pair that the symbol stands for. With "QWERTYUI" the dictionary is 24 characters
// long, and a W in the body (place 1) becomes the characters at 4 and 5.
std::string undoPairPass(std::string_view text, std::string_view symbols) {
    const std::size_t dictionaryLength = std::min(text.size(), 3 * symbols.size());
    const std::string_view dictionary = text.substr(0, dictionaryLength);
    const std::string_view body = text.substr(dictionaryLength);
    std::string expanded;
    expanded.reserve(body.size() * 2);
    for (const char symbol : body) {
        const std::size_t place = symbols.find(symbol);
        if (place == std::string_view::npos) {
            expanded += symbol;
        } else {
            // A dictionary cut short by damage gives what it still has of the pair.
            expanded += dictionary.substr(std::min(dictionary.size(), 3 * place + 1), 2);
        }
    }
    return expanded;
}

// Gives 0 for an empty run or one with a non-digit, so such a run adds no zero bytes.
std::size_t runLength(std::string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    std::size_t length = 0;
    for (const char digit : digits) {
        // Clamping at every digit keeps the product small however many digits follow; once the cap
        // is reached, the value stays there.
        length = std::min(Routines::maxUnpackedHexLength, length * 10 + static_cast<std::size_t>(digit - '0'));
    }
    return length;
}

// Replaces each marked run by that many encoded zero bytes: "ax3xb" becomes "a4d4d4db". Characters
// outside the runs are copied unchanged.
std::string expandZeroRuns(std::string_view text) {
    const std::string zero = encodedZeroByte();
    std::string expanded;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t marker = text.find(Routines::hexRunMarker, position);
        // Without a further marker the length is huge and `substr` cuts it to the rest of the
        // text, so the tail is copied before the loop ends.
        expanded.append(text.substr(position, marker - position));
        if (marker == std::string_view::npos) {
            break;
        }
        const std::size_t closing = text.find(Routines::hexRunMarker, marker + 1);
        // A run that is never closed takes its digits up to the end of the text.
        const std::size_t digitsEnd = closing == std::string_view::npos ? text.size() : closing;
        // Copies that still fit under the cap, counting what is already written. The inner `min`
        // keeps the subtraction from wrapping when copied text alone has passed the cap.
        const std::size_t budget =
            (Routines::maxUnpackedHexLength - std::min(Routines::maxUnpackedHexLength, expanded.size())) / zero.size();
        for (std::size_t copies = std::min(runLength(text.substr(marker + 1, digitsEnd - marker - 1)), budget);
             copies > 0; --copies) {
            expanded += zero;
        }
        position = closing == std::string_view::npos ? text.size() : closing + 1;
    }
    return expanded;
}

} // namespace

// A string of two units fills three slots, an empty one just the slot with its length. Units
// without a save code come back from `loadStringFromAr` as blanks.
int Routines::saveString2Ar(SaveArray& ar, int nxtId, std::string_view str) {
    const std::u16string units = toUtf16(str);
    ar.set(nxtId, countOf(units));
    int index = nxtId + 1;
    for (const char16_t unit : units) {
        ar.set(index++, CharacterTables::saveCode(unit));
    }
    return index;
}

int Routines::loadStringFromAr(const SaveArray& ar, int nxtId, std::string& str) {
    // A negative length reads as an empty string, so the returned index never falls behind the
    // length slot.
    const int length = std::max(0, ar.intAt(nxtId));
    const int end = ar.skip(nxtId + 1, length);
    std::u16string units;
    // Only the slots that exist are read, so a damaged length costs no more than the array is long.
    for (int index = nxtId + 1; index < end; ++index) {
        const int code = ar.intAt(index);
        if (code == -1) {
            units += u' ';
        } else if (code >= 0 && code < CharacterTables::westernCount) {
            units += CharacterTables::westernSymbols[static_cast<std::size_t>(code)];
        }
    }
    str = toUtf8(units);
    // Depends on the stored length, not on the units kept, so dropped codes do not misalign the
    // fields that follow.
    return end;
}

int Routines::saveArOfNumbers2Ar(const std::vector<double>& dataAr, SaveArray& ar, int nxtId) {
    ar.set(nxtId, countOf(dataAr));
    int index = nxtId + 1;
    for (const double value : dataAr) {
        ar.set(index++, value);
    }
    return index;
}

int Routines::loadArOfNumbersFromAr(std::vector<double>& dataAr, const SaveArray& ar, int nxtId) {
    const int count = std::max(0, ar.intAt(nxtId));
    const int end = ar.skip(nxtId + 1, count);
    dataAr.clear();
    for (int index = nxtId + 1; index < end; ++index) {
        // Read with `at` rather than `intAt`, as the values may have fractions; only the count is
        // an integer.
        dataAr.push_back(ar.at(index));
    }
    return end;
}

void Routines::writeArray2ByteArray(const SaveArray& ar, ByteString& bar) {
    // Bytes already in `bar` stay in front, so the reservation adds to its present size.
    bar.reserve(bar.size() + valueBytes * (ar.values().size() + 1));
    appendBigEndian(ar.size(), bar);
    for (const double value : ar.values()) {
        appendBigEndian(value, bar);
    }
}

void Routines::readArrayFromByteArray(SaveArray& ar, const ByteString& bar) {
    // Also guards the check below: with at least 8 bytes, `bar.size() / valueBytes - 1` cannot
    // wrap below zero.
    if (bar.size() < valueBytes) {
        throw EndOfDataError("the save bytes end before their count");
    }
    const std::int32_t count = toInt32(readBigEndian(bar, 0));
    // The count is checked against the bytes before anything is allocated for it.
    if (count < 0 || static_cast<std::size_t>(count) > bar.size() / valueBytes - 1) {
        throw EndOfDataError("the save bytes end before the " + std::to_string(count) + " values they announce");
    }
    std::vector<double> values(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = readBigEndian(bar, valueBytes * (i + 1));
    }
    // Assigned only once the whole list is read, so a throw above leaves the old contents in
    // place.
    ar = SaveArray(std::move(values));
}

std::int32_t Routines::calcNonZeroElems(const SaveArray& ar) {
    return static_cast<std::int32_t>(
        std::count_if(ar.values().begin(), ar.values().end(), [](double value) { return value != 0; }));
}

std::string Routines::encodeByteArray2Base64(const ByteString& bar) {
    std::string text;
    text.reserve(bar.size() / 3 * 4 + 3);
    // The mask lets callers pass bits above the low six, as `symbol(c)` does with a whole byte.
    const auto symbol = [&text](unsigned bits) { text += exportAlphabet[bits & 63]; };
    std::size_t i = 0;
    for (; i + 3 <= bar.size(); i += 3) {
        const unsigned a = shifted(bar[i]), b = shifted(bar[i + 1]), c = shifted(bar[i + 2]);
        symbol(a >> 2);
        symbol((a & 3) << 4 | b >> 4);
        symbol((b & 15) << 2 | c >> 6);
        symbol(c);
    }
    // Two leftover bytes give three symbols and one gives two, with the unused low bits zero. A
    // single 0 byte becomes 77, split into 19 and 16, hence "tf".
    if (bar.size() - i == 2) {
        const unsigned a = shifted(bar[i]), b = shifted(bar[i + 1]);
        symbol(a >> 2);
        symbol((a & 3) << 4 | b >> 4);
        symbol((b & 15) << 2);
    } else if (bar.size() - i == 1) {
        const unsigned a = shifted(bar[i]);
        symbol(a >> 2);
        symbol((a & 3) << 4);
    }
    return text;
}

void Routines::decodeBase642ByteArray(std::string_view str, ByteString& bar) {
    const auto value = [&str](std::size_t i) { return exportValues()[static_cast<unsigned char>(str[i])]; };
    const std::size_t whole = str.size() - str.size() % 4;
    std::size_t i = 0;
    for (; i < whole; i += 4) {
        const std::uint32_t p = value(i), q = value(i + 1), s = value(i + 2), t = value(i + 3);
        bar.push_back(unshifted(p << 2 | q >> 4));
        bar.push_back(unshifted((q & 15) << 4 | s >> 2));
        bar.push_back(unshifted((s & 3) << 6 | t));
    }
    const std::size_t rest = str.size() - whole;
    // A single leftover symbol carries only six bits, too few for a byte, and is ignored.
    if (rest >= 2) {
        bar.push_back(unshifted(value(i) << 2 | value(i + 1) >> 4));
    }
    if (rest == 3) {
        bar.push_back(unshifted((value(i + 1) & 15) << 4 | value(i + 2) >> 2));
    }
}

std::string Routines::unpackHexString(std::string_view str) {
    std::string text(str);
    // Last pass first: its dictionary stands at the front, and its expanded body is the text of
    // the pass before, dictionary included. Zero runs come after the passes, since their markers
    // and digits may lie inside pairs.
    for (auto pass = std::rbegin(hexPairSymbols); pass != std::rend(hexPairSymbols); ++pass) {
        text = undoPairPass(text, *pass);
    }
    return expandZeroRuns(text);
}

void Routines::decodeHex2ByteArray(std::string_view str, ByteString& bar) {
    for (std::size_t i = 0; i < str.size(); i += 2) {
        const int high = hexDigitValue(str[i]);
        // An odd last digit counts as the high half of a byte whose low half is 0.
        const int low = i + 1 < str.size() ? hexDigitValue(str[i + 1]) : 0;
        bar.push_back(unshifted(static_cast<std::uint32_t>(high * 16 + low)));
    }
}

// Needs at least two symbols for a number above 0, since dividing by the base has to shrink it.
// With "ab", 5 becomes "bab".
std::string Routines::encodeCode(std::uint32_t num, std::string_view alphabet) {
    const std::u16string symbols = toUtf16(alphabet);
    const auto base = static_cast<std::uint32_t>(symbols.size());
    std::u16string code;
    for (; num > 0; num /= base) {
        code.insert(code.begin(), symbols[num % base]);
    }
    // The loop adds nothing for 0, which is written as the first symbol.
    if (code.empty()) {
        code = symbols.substr(0, 1);
    }
    return toUtf8(code);
}

std::uint32_t Routines::decodeCode(std::string_view cd, std::string_view alphabet) {
    const std::u16string symbols = toUtf16(alphabet);
    const auto base = static_cast<std::uint32_t>(symbols.size());
    std::uint32_t value = 0;
    for (const char16_t symbol : toUtf16(cd)) {
        const std::size_t place = symbols.find(symbol);
        // With "ab", "bab" runs through 1, 2 and 5. Leading first symbols change nothing, and an
        // empty code gives 0.
        value = value * base + (place == std::u16string::npos ? ~std::uint32_t{0} : static_cast<std::uint32_t>(place));
    }
    return value;
}

} // namespace tally
