// The fixed tables that tie characters to their codes in save strings and to their frames in the bitmap font.
#pragma once

#include <string>
#include <string_view>

namespace tally {

/// The western symbols give every character that a save string can hold its code; the western symbols followed by
/// the eastern ones give every character that the font can draw its frame. Stored saves depend on the order of the
/// western table and the baked font on both, so the art is baked from these same tables.
struct CharacterTables {
    static const std::u16string_view westernSymbols;
    static const std::u16string_view easternSymbols;
    static const std::u16string_view whiteSpaces;
    /// Letters without a glyph of their own, each drawn with the symbol at the same place in the substitutes.
    static const std::u16string_view notFoundBahasaSymbols;
    static const std::u16string_view subststitutes4BahasaS;
    static const std::u16string_view alphabet4Gifts;
    static const std::u16string_view separatorSymbols;

    static constexpr int westernCount = 375;
    static constexpr int easternCount = 1740;
    static constexpr int symbolCount = westernCount + easternCount;

    /// The western symbols followed by the eastern ones: frame n of the font shows symbol n.
    [[nodiscard]] static std::u16string allSymbols();
    /// The symbol at an index of the combined table.
    [[nodiscard]] static char16_t symbolAt(int index);
    /// The character's index in the western table, or -1.
    [[nodiscard]] static int saveCode(char16_t character);
    /// The character's index in the combined table, else its substitute's, else -1.
    [[nodiscard]] static int glyphFrame(char16_t character);
    [[nodiscard]] static bool isWhiteSpace(char16_t character);
};

} // namespace tally
