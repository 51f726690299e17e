/*
 * Holds the packaged English and Ukrainian translation files to their form and to the texts built
 * into the program. The tests read a file from the data folder as raw text, parse it and flatten
 * its phrase groups into one map from id to text. From there they check the file's form and its
 * letters, compare the ids of the two languages, merge both files into a translator, and compare
 * the built-in lessons with the files. A missing file is reported by the parameterised test; the
 * others use the parsed result directly and so rely on both files being present.
 */
#include "MainConfig.h"
#include "globals/CharacterTables.h"
#include "globals/PhraseTable.h"
#include "globals/Translator.h"
#include "platform/Text.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace tally {
namespace {

// Opened as binary so that the line endings reach the comparison with the canonical form
// unchanged. A file that can't be opened gives an empty string, not an exception.
std::string packagedText(const std::string& name) {
    std::ifstream file(DataFolders::ofThisProgram().application / "data" / "translations" / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Every id and text of a file, groups flattened.
std::map<std::string, std::string> phrasesOf(const nlohmann::json& file) {
    // Groups are only a way to arrange the file: an id that stands in two of them keeps the text
    // of the one visited last. A missing "phrases" key or a text that isn't a string throws.
    std::map<std::string, std::string> phrases;
    for (const auto& [group, texts] : file.at("phrases").items()) {
        for (const auto& [id, text] : texts.items()) {
            phrases[id] = text.get<std::string>();
        }
    }
    return phrases;
}

class TranslationFiles : public testing::TestWithParam<const char*> {};

TEST_P(TranslationFiles, AreCanonicalJsonWithDrawableTexts) {
    const std::string text = packagedText(GetParam());
    const std::optional<nlohmann::json> file = parseJson(text);
    ASSERT_TRUE(file && file->is_object()) << GetParam() << " is missing or not JSON";
    // One key a line and every record's keys in order, so that merges of added ids stay trivial.
    EXPECT_EQ(file->dump(2) + "\n", text) << "not in the canonical form";
    for (const char* key : {"lang_code", "lang_selfname", "phrases"}) {
        EXPECT_TRUE(file->contains(key)) << key;
    }
    for (const auto& [id, phrase] : phrasesOf(*file)) {
        EXPECT_TRUE(id.starts_with("TXID_")) << id;
        for (const char16_t unit : toUtf16(phrase)) {
            EXPECT_TRUE(CharacterTables::glyphFrame(unit) >= 0 || CharacterTables::isWhiteSpace(unit))
                << id << " holds U+" << std::hex << static_cast<int>(unit);
        }
    }
}

// The prefix makes this suite "Packaged/TranslationFiles", which lets the plain tests below use
// the bare suite name.
INSTANTIATE_TEST_SUITE_P(Packaged, TranslationFiles, testing::Values("en.json", "uk.json"));

TEST(TranslationFiles, UkrainianNamesEveryIdThatEnglishDoes) {
    const auto english = phrasesOf(*parseJson(packagedText("en.json")));
    const auto ukrainian = phrasesOf(*parseJson(packagedText("uk.json")));
    for (const auto& [id, phrase] : english) {
        EXPECT_TRUE(ukrainian.contains(id)) << id;
    }
    // Together with the loop above, equal sizes mean equal sets of ids, so an id that only the
    // Ukrainian file has fails here.
    EXPECT_EQ(english.size(), ukrainian.size());
}

TEST(TranslationFiles, MergedOverTheBuiltInRowsTheyGiveTheShownTexts) {
    // The translator's callbacks hold this map by reference, so it must be declared before the
    // translator and outlive it.
    std::map<std::string, std::string, std::less<>> params{{"lang", "uk"}};
    Translator translator{{
        .builtInRows = builtInPhraseRows(ServiceAddresses{}),
        .readParam = [&params](std::string_view name, std::string_view) { return params[std::string(name)]; },
        .writeParam = [&params](std::string_view name, std::string_view value) { params[std::string(name)] = value; },
        .systemLanguage = [] { return std::string("uk"); },
        .loadTranslationFiles = [](Translator&) {},
    }};
    translator.addExternatTranslationFromJSON(*parseJson(packagedText("en.json")));
    translator.addExternatTranslationFromJSON(*parseJson(packagedText("uk.json")));

    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_SELECT", "en"), "SELECT");
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_SELECT"), "ВИБРАТИ");
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_START"), "ГРАТИ");
    // The id is replaced inside the surrounding text: "61" stays and the unit's "m" follows it.
    EXPECT_EQ(translator.getLocalizedVersionOfText("61TXID_TIMEUNIT_MIN_SHORT", "en"), "61m");
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_LANGNAME"), "Українська");
    EXPECT_EQ(translator.availableLangs(), (std::vector<std::string>{"en", "uk"}));
}

// A player whose files fail to load reads the built-in lessons; they must teach what the files teach.
TEST(TranslationFiles, AgreeWithTheBuiltInLessons) {
    std::map<std::string, std::map<std::string, std::string>> files{
        {"en", phrasesOf(*parseJson(packagedText("en.json")))}, {"uk", phrasesOf(*parseJson(packagedText("uk.json")))}};
    int lessons = 0;
    for (const PhraseTemplate& row : builtInPhraseTemplates()) {
        if (!row.id.starts_with("TXID_MATH_")) {
            continue;
        }
        ++lessons;
        // Indexing the maps creates an empty text for a lesson that the file lacks, which then
        // shows up as a mismatch.
        for (const auto& [language, text] : row.texts) {
            EXPECT_EQ(text, files[std::string(language)][std::string(row.id)]) << row.id << " in " << language;
        }
    }
    // Without this the test would pass with nothing compared if no built-in id had the prefix.
    EXPECT_GT(lessons, 0);
}

} // namespace
} // namespace tally
