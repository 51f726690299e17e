/*
 * Pins down the character tables: their sizes, the ranges that make up the eastern table, and the
 * save codes and glyph frames of sample characters. Frames count through the western table first
 * and go on into the eastern one, so a symbol added or moved shifts the frames behind it and fails
 * these tests.
 */
#include "globals/CharacterTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tally {
namespace {

using Tables = CharacterTables;

bool within(char16_t c, char16_t first, char16_t last) {
    return c >= first && c <= last;
}
bool isIdeograph(char16_t c) {
    return within(c, u'\u4E00', u'\u9FFF');
}
bool isHangul(char16_t c) {
    return within(c, u'\uAC00', u'\uD7A3');
}
bool isKana(char16_t c) {
    return within(c, u'\u3041', u'\u30FF');
}

TEST(CharacterTables, HoldEverySymbolOnceAndNoBlank) {
    const auto all = Tables::allSymbols();
    ASSERT_EQ(Tables::westernSymbols.size(), 375u);
    ASSERT_EQ(Tables::easternSymbols.size(), 1740u);
    ASSERT_EQ(all.size(), 2115u);
    // A set drops repeats, so equal sizes prove that no symbol occurs twice.
    EXPECT_EQ(std::set<char16_t>(all.begin(), all.end()).size(), all.size());
    EXPECT_EQ(all.find(u' '), std::u16string::npos);
    EXPECT_EQ(all.find(u'\\'), std::u16string::npos);
    for (int i = 0; i < Tables::symbolCount; ++i) {
        // The two look-ups have to undo each other. The assertion stops at the first mismatch, as
        // one shifted symbol would otherwise report nearly the whole table.
        ASSERT_EQ(Tables::glyphFrame(Tables::symbolAt(i)), i);
    }
}

TEST(CharacterTables, EasternTableHasItsMakeUp) {
    const auto eastern = Tables::easternSymbols;
    const auto count = [&](auto predicate) { return std::count_if(eastern.begin(), eastern.end(), predicate); };
    EXPECT_EQ(count(isIdeograph), 1060);
    EXPECT_EQ(count(isHangul), 532);
    EXPECT_EQ(count([](char16_t c) { return within(c, u'\u30A0', u'\u30FF'); }), 74);
    EXPECT_EQ(count([](char16_t c) { return within(c, u'\u3041', u'\u309F'); }), 61);
    EXPECT_NE(eastern.find(u'ー'), std::u16string_view::npos);
    for (const char16_t sign : std::u16string_view(u"！，？（）％：＆、。々")) {
        // A sign that is missing fails here too, because npos is the largest value of its type.
        EXPECT_LT(eastern.find(sign), 1177u);
    }
    // These two letters split the table. Before them come 1177 symbols without Hangul and then 525
    // Hangul; after them come 29 ideographs or kana and 7 more Hangul, which makes the 532 counted
    // above.
    EXPECT_EQ(eastern.substr(1702, 2), u"əƏ");
    const auto head = eastern.substr(0, 1177);
    EXPECT_TRUE(std::none_of(head.begin(), head.end(), isHangul));
    const auto hangul = eastern.substr(1177, 525);
    EXPECT_TRUE(std::all_of(hangul.begin(), hangul.end(), isHangul));
    const auto tail = eastern.substr(1704);
    EXPECT_TRUE(std::all_of(tail.begin(), tail.begin() + 29, [](char16_t c) { return isIdeograph(c) || isKana(c); }));
    EXPECT_TRUE(std::all_of(tail.begin() + 29, tail.end(), isHangul));
    for (const char16_t c : std::u16string_view(u"한국어日本語中文")) {
        EXPECT_GE(Tables::glyphFrame(c), Tables::westernCount) << static_cast<int>(c);
    }
}

TEST(CharacterTables, GiveSaveCodesAndGlyphFrames) {
    struct Case {
        char16_t character;
        int saveCode;
        int frame;
    };
    // A character may have a frame and no save code, as ạ does, or neither, as Ẹ. Eastern symbols
    // have frames only: the first is 0 + 375 and the last 1739 + 375 = 2114.
    const Case cases[] = {
        {u'A', 41, 41},
        {u'я', 295, 295},
        {u'₽', 374, 374},
        {u'"', 338, 338},
        {u'ạ', -1, 173},
        {u'Ỉ', -1, 152},
        {u'ỉ', -1, 153},
        {u'Ự', -1, 81},
        {u' ', -1, -1},
        {u'\u00A0', -1, -1},
        {u'Ẹ', -1, -1},
        {Tables::easternSymbols.front(), -1, 375},
        {Tables::easternSymbols.back(), -1, 2114},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tables::saveCode(c.character), c.saveCode) << static_cast<int>(c.character);
        EXPECT_EQ(Tables::glyphFrame(c.character), c.frame) << static_cast<int>(c.character);
    }
    EXPECT_TRUE(Tables::isWhiteSpace(u' '));
    EXPECT_TRUE(Tables::isWhiteSpace(u'\u200B'));
    EXPECT_FALSE(Tables::isWhiteSpace(u'\u00A0'));
}

TEST(CharacterTables, SubstitutesAreWesternAndGiftAlphabetIsComplete) {
    ASSERT_EQ(Tables::notFoundBahasaSymbols.size(), 92u);
    ASSERT_EQ(Tables::subststitutes4BahasaS.size(), 92u);
    for (const char16_t substitute : Tables::subststitutes4BahasaS) {
        EXPECT_GE(Tables::saveCode(substitute), 0);
    }
    std::u16string gifts{Tables::alphabet4Gifts};
    // Sorting leaves the order of the alphabet free, while a missing, repeated or additional sign
    // still fails. Zero is not part of it.
    std::sort(gifts.begin(), gifts.end());
    EXPECT_EQ(gifts, u"123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Tables::separatorSymbols.size(), 34u);
}

} // namespace
} // namespace tally
