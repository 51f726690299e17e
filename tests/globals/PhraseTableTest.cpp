/*
 * Checks the built-in phrase table, first as raw templates and then as finished rows. The template
 * checks walk over every row and text to see that the font can draw it, that no id or language
 * repeats, and that each language has its expected number of texts. The last check builds rows
 * from a set of addresses and looks for marks that were left unfilled.
 */
#include "globals/PhraseTable.h"

#include "MainConfig.h"
#include "globals/CharacterTables.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tally {
namespace {

/// The characters of a text that the bitmap font can neither draw nor leave blank.
std::string undrawable(std::string_view text) {
    // The lookup goes by UTF-16 unit, so a character outside the basic plane is checked as two
    // surrogates. Returning the characters themselves, not a bool, lets a failed expectation show
    // which ones to add to the font.
    std::u16string missing;
    for (const char16_t unit : toUtf16(text)) {
        if (CharacterTables::glyphFrame(unit) < 0 && !CharacterTables::isWhiteSpace(unit)) {
            missing += unit;
        }
    }
    return toUtf8(missing);
}

TEST(PhraseTable, EveryTextIsDrawnByTheFont) {
    for (const PhraseTemplate& row : builtInPhraseTemplates()) {
        for (const auto& [language, text] : row.texts) {
            EXPECT_EQ(undrawable(text), "") << row.id << " " << language;
        }
    }
}

TEST(PhraseTable, EachIdOnceAndEachLanguageFullyTranslated) {
    std::set<std::string_view> ids;
    std::map<std::string_view, int> rowsPerLanguage;
    for (const PhraseTemplate& row : builtInPhraseTemplates()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id << " twice";
        std::set<std::string_view> languages;
        for (const auto& [language, text] : row.texts) {
            EXPECT_TRUE(languages.insert(language).second) << row.id << " has " << language << " twice";
            ++rowsPerLanguage[language];
        }
    }
    // Every row of a language group carries every language of it, so these counts catch a forgotten text.
    const std::map<std::string_view, int> expected = {
        {"en", 149}, {"uk", 141}, {"ru", 132}, {"de", 119}, {"es", 119}, {"fr", 119}, {"pl", 16},
        {"tr", 15},  {"it", 15},  {"cs", 17},  {"pt", 16},  {"ms", 16},  {"sk", 8},   {"id", 7},
        {"vi", 6},   {"ro", 6},   {"hu", 3},   {"nl", 3},   {"ca", 1},   {"hr", 1},   {"da", 1},
        {"fi", 1},   {"no", 1},   {"sv", 1},   {"ko", 1},   {"ja", 1},   {"zh", 1},   {"ptfun", 1},
    };
    // Comparing whole maps also fails on a language code that is not listed. A phrase added on
    // purpose needs its counts raised here: a new row with only en and uk makes them 150 and 142.
    EXPECT_EQ(rowsPerLanguage, expected);
}

TEST(PhraseTable, BuildAddressesTakeThePlaceOfTheMarks) {
    ServiceAddresses addresses;
    addresses.contactEmail = "help@example.org";
    addresses.translatorSite = "https://example.org/cs";
    const PhraseRows rows = builtInPhraseRows(addresses);

    EXPECT_EQ(rows.at("TXID_MSG_EMAILBODY").at("en"), "(Please, write this email to help@example.org)");
    EXPECT_EQ(rows.at("TXID_LANGTRANSLATORWEBSITE").at("sk"), "https://example.org/cs");
    for (const auto& [id, row] : rows) {
        for (const auto& [language, text] : row) {
            // A brace left in any text counts as a mark that found no address.
            EXPECT_EQ(text.find('{'), std::string::npos) << id << " " << language << ": " << text;
        }
    }
    EXPECT_EQ(rows.at("TXID_CAP_SELECT").at("en"), "COMMUNITY");
    EXPECT_FALSE(rows.at("TXID_LANGTRANSTHANKS").contains("en"));
}

} // namespace
} // namespace tally
