// Every translation id that the game's code can show has an English and a Ukrainian text that the font can draw,
// and the Ukrainian one is written in Ukrainian.
#include "MainConfig.h"
#include "globals/CharacterTables.h"
#include "globals/PhraseTable.h"
#include "globals/Translator.h"
#include "platform/Text.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"
#include "support/LatinWords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tally {
namespace {

// The ids are gathered from the string literals of the sources rather than from the running game: most texts
// appear only on a page, a message or a task that a test would have to reach first, and an id added anywhere is
// held to this at once, with no list to keep up by hand.

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The ids in a text, found as the translator finds them: "TXID_" and the longest run of id characters.
void collectIds(std::string_view text, std::set<std::string>& ids) {
    constexpr std::string_view prefix = "TXID_";
    for (auto at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1)) {
        auto end = at + prefix.size();
        while (end < text.size() && isIdCharacter(text[end])) {
            ++end;
        }
        ids.emplace(text.substr(at, end - at));
    }
}

/// The ids inside the string literals of C++ code; comments and character literals are passed over, so that an
/// id named in a comment or a quote mark in '"' neither adds nor hides one.
std::set<std::string> idsInLiterals(std::string_view code) {
    std::set<std::string> ids;
    std::size_t at = 0;
    const auto skipPast = [&](std::string_view closing) {
        const auto end = code.find(closing, at);
        at = end == std::string_view::npos ? code.size() : end + closing.size();
    };
    while (at < code.size()) {
        const char c = code[at];
        const bool afterWordCharacter = at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) != 0);
        if (code.substr(at, 2) == "//") {
            skipPast("\n");
        } else if (code.substr(at, 2) == "/*") {
            skipPast("*/");
        } else if (c == 'R' && code.substr(at + 1, 1) == "\"" && !afterWordCharacter) {
            const auto open = code.find('(', at);
            if (open == std::string_view::npos) {
                break;
            }
            const std::string closing = ")" + std::string(code.substr(at + 2, open - at - 2)) + "\"";
            at = open + 1;
            const auto end = code.find(closing, at);
            collectIds(code.substr(at, end - at), ids);
            at = end == std::string_view::npos ? code.size() : end + closing.size();
        } else if (c == '"' || (c == '\'' && !afterWordCharacter)) {
            // A quote right after a letter or digit separates digits, as in 1'000 or 0xFF'FF.
            auto end = at + 1;
            while (end < code.size() && code[end] != c) {
                end += code[end] == '\\' ? 2 : 1;
            }
            if (c == '"') {
                collectIds(code.substr(at + 1, end - at - 1), ids);
            }
            at = end + 1;
        } else {
            ++at;
        }
    }
    return ids;
}

/// Every id of the game's sources, with a place that names it.
std::map<std::string, std::string> shownIds() {
    const std::filesystem::path sources = TALLYWORD_SOURCE_TREE;
    std::map<std::string, std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto name = entry.path().filename().string();
        const auto extension = entry.path().extension();
        // The phrase table and the translator name ids to give them texts or to find them, not to show them.
        if ((extension != ".cpp" && extension != ".h") || name.starts_with("PhraseTable") ||
            name.starts_with("Translator.")) {
            continue;
        }
        for (const auto& id : idsInLiterals(contentsOf(entry.path()))) {
            ids.emplace(id, std::filesystem::relative(entry.path(), sources).string());
        }
    }
    // A texture key rather than a text: the start page registers this row itself.
    ids.erase("TXID_IM_GAMENAME");
    return ids;
}

/// Ids that the code builds from a prefix, which no literal holds whole, with the ids they come to.
const std::map<std::string, std::vector<std::string>, std::less<>> idsOfPrefixes = {};

/// Ids whose empty entry is meant: no translator credit, website or note for the language.
const std::set<std::string, std::less<>> mayBeEmpty = {"TXID_LANGTRANSCOMMENT", "TXID_LANGTRANSLATORWEBSITE",
                                                       "TXID_LANGTRANSTHANKS"};

TEST(ShownTexts, LiteralsAreReadAsTheCompilerReadsThem) {
    const std::string code = "char q = '\"'; // \"TXID_COMMENTED\"\n"
                             "int n = 1'000; f(\"a TXID_ONE: TXID_TWO\\n\", \"x\\\"TXID_THREE.\");\n"
                             "/* \"TXID_BLOCK\" */ auto raw = R\"-(TXID_FOUR\")-\"; g(u8\"TXID_FIVE\");";
    EXPECT_EQ(idsInLiterals(code),
              (std::set<std::string>{"TXID_FIVE", "TXID_FOUR", "TXID_ONE", "TXID_THREE", "TXID_TWO"}));
}

TEST(ShownTexts, EveryShownIdHasEnglishAndUkrainianTextsThatTheFontDraws) {
    auto ids = shownIds();
    ASSERT_TRUE(ids.contains("TXID_CAP_START")) << "the sources were not found in " << TALLYWORD_SOURCE_TREE;
    for (const auto& [id, place] : std::map(ids)) {
        if (id.ends_with('_')) {
            const auto composed = idsOfPrefixes.find(id);
            ASSERT_NE(composed, idsOfPrefixes.end()) << place << " builds ids from " << id << ": list what it makes";
            ids.erase(id);
            for (const auto& whole : composed->second) {
                ids.emplace(whole, place);
            }
        }
    }

    // The texts as the translator holds them once the packaged files have been merged over the built-in rows.
    std::map<std::string, std::string, std::less<>> params;
    Translator translator{{
        .builtInRows = builtInPhraseRows(ServiceAddresses{}),
        .readParam = [&params](std::string_view name, std::string_view) { return params[std::string(name)]; },
        .writeParam = [&params](std::string_view name, std::string_view value) { params[std::string(name)] = value; },
        .systemLanguage = [] { return std::string("en"); },
        .loadTranslationFiles = [](Translator&) {},
    }};
    const auto folder = DataFolders::ofThisProgram().application / "data" / "translations";
    for (const char* file : {"en.json", "uk.json"}) {
        const auto parsed = parseJson(contentsOf(folder / file));
        ASSERT_TRUE(parsed) << file;
        translator.addExternatTranslationFromJSON(*parsed);
    }

    for (const auto& [id, place] : ids) {
        const auto row = translator.allPhrases().find(id);
        if (row == translator.allPhrases().end()) {
            ADD_FAILURE() << id << " (" << place << ") has no text at all";
            continue;
        }
        for (const char* language : {"en", "uk"}) {
            const auto text = row->second.find(language);
            if (text == row->second.end()) {
                ADD_FAILURE() << id << " (" << place << ") has no " << language << " text";
                continue;
            }
            EXPECT_TRUE(!text->second.empty() || mayBeEmpty.contains(id)) << id << " has an empty " << language;
            if (std::string_view(language) == "uk") {
                for (const auto& word : testing::latinWordsOf(text->second)) {
                    EXPECT_TRUE(testing::namesInLatinLetters().contains(word))
                        << "uk " << id << " holds the English word \"" << word << "\"";
                }
            }
            for (const char16_t unit : toUtf16(text->second)) {
                EXPECT_TRUE(CharacterTables::glyphFrame(unit) >= 0 || CharacterTables::isWhiteSpace(unit))
                    << language << " " << id << " holds U+" << std::hex << static_cast<int>(unit);
            }
        }
    }
}

} // namespace
} // namespace tally
