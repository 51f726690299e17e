// Look-ups in the character tables.
#include "globals/CharacterTables.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace tally {
namespace {

constexpr int none = -1;

// Every symbol lies in the 16-bit plane, so one slot per unit answers any look-up in constant time.
using IndexTable = std::array<std::int16_t, 0x10000>;

IndexTable makeFrameTable() {
    IndexTable table{};
    table.fill(none);
    int index = 0;
    for (const auto part : {CharacterTables::westernSymbols, CharacterTables::easternSymbols}) {
        for (const char16_t symbol : part) {
            table[symbol] = static_cast<std::int16_t>(index++);
        }
    }
    const auto letters = CharacterTables::notFoundBahasaSymbols;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        table[letters[i]] = table[CharacterTables::subststitutes4BahasaS[i]];
    }
    return table;
}

const IndexTable& frameTable() {
    static const IndexTable table = makeFrameTable();
    return table;
}

} // namespace

std::u16string CharacterTables::allSymbols() {
    std::u16string symbols{westernSymbols};
    symbols += easternSymbols;
    return symbols;
}

char16_t CharacterTables::symbolAt(int index) {
    assert(index >= 0 && index < symbolCount);
    return index < westernCount ? westernSymbols[index] : easternSymbols[index - westernCount];
}

int CharacterTables::saveCode(char16_t character) {
    const int frame = frameTable()[character];
    // A substitute's frame is no code of the letter itself: the letter could not be read back.
    return frame >= 0 && frame < westernCount && westernSymbols[frame] == character ? frame : none;
}

int CharacterTables::glyphFrame(char16_t character) {
    return frameTable()[character];
}

bool CharacterTables::isWhiteSpace(char16_t character) {
    return whiteSpaces.find(character) != std::u16string_view::npos;
}

} // namespace tally
