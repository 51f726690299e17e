#include "globals/Translator.h"

#include "support/ScriptedParams.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace tally {
namespace {

/// A translator over a few rows, with its named parameters in a map.
struct TranslatorFixture {
    // The callbacks given to the translator refer to these members through the fixture's address,
    // so a fixture must stay where it was built and not be copied or moved.
    testing::ScriptedParams params;
    std::string systemLanguage = "en-GB";
    int loads = 0;
    std::optional<Translator> translator;

    explicit TranslatorFixture(std::optional<std::string> storedLanguage = std::nullopt, std::string system = "en-GB")
        : systemLanguage(std::move(system)) {
        // Without a stored language the entry is left out altogether, which differs from storing
        // an empty one. This must happen before the translator is created, since that is when it
        // reads the entry.
        if (storedLanguage) {
            params["lang"] = *storedLanguage;
        }
        translator.emplace(Translator::Setup{
            .builtInRows =
                {
                    {"TXID_CAP_NEWS", {{"en", "NEWS"}, {"de", "NEUIGKEITEN"}, {"uk", "НОВИНИ"}}},
                    {"TXID_SCORE", {{"en", "Score"}}},
                    {"TXID_HINT", {{"en", "Tap TXID_SCORE"}}},
                    {"TXID_EMPTY_UK", {{"en", "text"}, {"uk", ""}}},
                    {"TXID_NO_ENGLISH", {{"de", "nur Deutsch"}}},
                    {"TXID_WORDS", {{"en", "_0_ of _1_"}, {"uk", "_0_ з _1_"}}},
                    {"TXID_LANGNAME", {{"en", "English"}, {"uk", "Українська"}, {"ko", "한국어"}}},
                    {"TXID_LANGTRANSTHANKS", {{"de", "Danke"}}},
                    {"TXID_LANGTRANSLATORWEBSITE", {{"en", ""}}},
                },
            .readParam = params.reader(),
            .writeParam = params.writer(),
            .systemLanguage = [this] { return systemLanguage; },
            .loadTranslationFiles = [this](Translator&) { ++loads; },
        });
    }

    Translator& operator*() { return *translator; }
    Translator* operator->() { return &*translator; }
};

struct CountingText : TranslatedText {
    int updates = 0;
    void updateTextTranslation() override { ++updates; }
};

struct CountingImage : TranslatedImage {
    int updates = 0;
    void updateImTexture() override { ++updates; }
};

TEST(Translator, ReplacesEveryIdAndLeavesWhatHasNoRow) {
    TranslatorFixture fixture;
    // An id runs over capitals, digits and underscores: a lowercase x ends it, but a 1 belongs to
    // it and makes an unknown id. A language without a text falls back to English, while an empty
    // text counts as a translation and stays empty. With neither the language nor English the id
    // itself remains. Inserted text is not searched again, so the hint keeps its TXID_SCORE.
    const struct {
        std::string_view text, language, expected;
    } cases[] = {
        {"TXID_CAP_NEWS", "de", "NEUIGKEITEN"},
        {"TXID_CAP_NEWS", "ko", "NEWS"},
        {"TXID_LANGNAME\nTXID_CAP_NEWS", "uk", "Українська\nНОВИНИ"},
        {"TXID_CAP_NEWSx", "en", "NEWSx"},
        {"TXID_CAP_NEWS1", "en", "TXID_CAP_NEWS1"},
        {"TXID_ left", "en", "TXID_ left"},
        {"5TXID_CAP_NEWS", "en", "5NEWS"},
        {"**TXID_SCORE**", "en", "**Score**"},
        {"TXID_HINT", "en", "Tap TXID_SCORE"},
        {"TXID_EMPTY_UK!", "uk", "!"},
        {"TXID_NO_ENGLISH", "fr", "TXID_NO_ENGLISH"},
        {"TXID_LANGTRANSLATORWEBSITE", "uk", ""},
        {"TXID_LANGTRANSTHANKS", "uk", "TXID_LANGTRANSTHANKS"},
        {"TXID_LANGNAME", "ko", "한국어"},
        {"TXID_LANGNAME", "pl", "English"},
        {"", "en", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixture->getLocalizedVersionOfText(c.text, c.language), c.expected) << c.text << " in " << c.language;
    }
}

TEST(Translator, FillsTheFirstOccurrenceOfEachPlaceholder) {
    TranslatorFixture fixture{"uk"};
    // The first flag tells whether the values are already final: with false the id among them is
    // translated, with true it is put in as it stands. A placeholder without a value stays in the
    // text.
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("TXID_WORDS", {"TXID_CAP_NEWS", "3"}, false),
              "НОВИНИ з 3");
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("TXID_WORDS", {"TXID_CAP_NEWS"}, true),
              "TXID_CAP_NEWS з _1_");
    // The second flag keeps the phrase itself from being translated. The id has no placeholder in
    // it, so the value x goes unused.
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("TXID_WORDS", {"x"}, true, true), "TXID_WORDS");
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("_0_ and _0_", {"a"}, true), "a and _0_");
    // A value that brings in a later placeholder ahead of the phrase's own gets it filled first.
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("_0_ _1_", {"_1_", "b"}, true), "b _1_");
    // A language given in the call takes precedence over the current one, which is uk here.
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("TXID_WORDS", {"1", "2"}, true, false, "en"), "1 of 2");
}

TEST(Translator, SkippingShowsIdsButStillFillsAndSelects) {
    TranslatorFixture fixture{"uk"};
    auto text = std::make_shared<CountingText>();
    fixture->registerText(text);
    // Switching the mode changes what is shown on screen, so registered texts are refreshed
    // although the language stays the same.
    fixture->toggleTranslationSkip();
    EXPECT_EQ(text->updates, 1);
    EXPECT_EQ(fixture->getLocalizedVersionOfText("TXID_CAP_NEWS"), "TXID_CAP_NEWS");
    EXPECT_EQ(fixture->getLocalizedVersionOfText(""), "");
    // While skipping, ids among the values stay untranslated too, even though the flag asks for
    // translation. Placeholders are still filled, so the layout of a phrase can be checked by its
    // ids.
    EXPECT_EQ(fixture->getLocalizedVersionOfPhraseWithParams("TXID_WORDS _0_", {"TXID_SCORE"}, false),
              "TXID_WORDS TXID_SCORE");
    EXPECT_EQ(fixture->selectPhraseOfLanguage({{"en", "a"}, {"uk", "б"}}), "б");
    // With no text for the current language or English, the selection is empty, whereas the
    // variant below returns the caller's own default.
    EXPECT_EQ(fixture->selectPhraseOfLanguage({{"de", "a"}}), "");
    EXPECT_EQ(fixture->getLocalizedVersionOfTextFromObjectWithTranslations({{"de", "a"}}, "none"), "none");
}

TEST(Translator, SettlesTheLanguageAtTheFirstStart) {
    // A stored language wins if it is not empty, even pl, which has no file loaded here. Otherwise
    // the part of the system language before the dash or underscore decides, so uk-UA gives uk.
    // German falls to English although some rows have German texts, because those alone do not
    // make it an available language.
    const struct {
        std::optional<std::string> stored;
        std::string system, expected;
    } cases[] = {
        {std::nullopt, "uk", "uk"}, {std::nullopt, "uk-UA", "uk"}, {std::nullopt, "de-DE", "en"},
        {std::nullopt, "", "en"},   {"", "uk_UA", "uk"},           {"pl", "uk", "pl"},
    };
    for (const auto& c : cases) {
        TranslatorFixture fixture{c.stored, c.system};
        EXPECT_EQ(fixture->getCurrentLanguage(), c.expected) << c.system;
        // The choice is written back, so the next start finds it stored and no longer depends on
        // the system.
        EXPECT_EQ(fixture.params["lang"], c.expected);
        EXPECT_EQ(fixture->lastUsedLangCode(), c.expected);
        EXPECT_EQ(fixture.loads, 1);
    }
}

TEST(Translator, ChangingTheLanguageRefreshesRegisteredObjectsOnce) {
    TranslatorFixture fixture;
    auto text = std::make_shared<CountingText>();
    auto gone = std::make_shared<CountingText>();
    auto image = std::make_shared<CountingImage>();
    fixture->registerText(text);
    // Registering the same object twice must not make it refresh twice.
    fixture->registerText(text);
    fixture->registerText(gone);
    fixture->registerMultilangImage(image);
    // The test gives up its last reference without unregistering, so the refresh has to cope with
    // a text whose owner has let it go.
    gone.reset();
    const int writesBefore = fixture.params.writes;

    // Choosing the current language again does nothing, not even a write of the parameter. Passing
    // true, as further down, forces the refresh.
    fixture->changeLanguage("en");
    EXPECT_EQ(text->updates, 0);
    EXPECT_EQ(fixture.params.writes, writesBefore);

    fixture->changeLanguage("uk");
    EXPECT_EQ(text->updates, 1);
    EXPECT_EQ(image->updates, 1);
    EXPECT_EQ(fixture.params["lang"], "uk");

    fixture->changeLanguage("uk", true);
    EXPECT_EQ(text->updates, 2);
    EXPECT_EQ(image->updates, 2);

    fixture->unregisterText(*text);
    fixture->unregisterAllImages();
    // The available languages are en and uk, so the one after uk wraps round to en.
    fixture->changeLang2Next();
    EXPECT_EQ(fixture->getCurrentLanguage(), "en");
    EXPECT_EQ(text->updates, 2);
    EXPECT_EQ(image->updates, 2);
}

TEST(Translator, AnUpdateMayUnregisterTextsDuringTheRefresh) {
    TranslatorFixture fixture;
    struct SelfRemoving : TranslatedText {
        Translator* translator = nullptr;
        int updates = 0;
        // Empties the list of registered texts while the refresh is going through it. The second
        // text must still get its update, so the refresh may not walk over the live list, where
        // removal would invalidate its position.
        void updateTextTranslation() override {
            ++updates;
            translator->unregisterAllTexts();
        }
    };
    auto first = std::make_shared<SelfRemoving>();
    first->translator = &*fixture;
    auto second = std::make_shared<CountingText>();
    fixture->registerText(first);
    fixture->registerText(second);
    fixture->changeLanguage("uk");
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1);
}

TEST(Translator, MergesATranslationFile) {
    TranslatorFixture fixture{"pl"};
    auto text = std::make_shared<CountingText>();
    fixture->registerText(text);

    // Phrases are collected at whatever depth they are nested, and the group names play no part. A
    // value that is not a string is passed over, so TXID_NUMBER gets no row and later shows as its
    // id.
    fixture->addExternatTranslationFromJSON(nlohmann::json::parse(R"({
        "lang_code": "en", "lang_selfname": "English",
        "phrases": {"GROUP_a": {"TXID_CAP_NEWS": "News", "deeper": {"TXID_NEW": "new"}, "TXID_NUMBER": 5},
                    "TXID_TOP": "top"}})"));
    EXPECT_EQ(fixture->getLocalizedVersionOfText("TXID_CAP_NEWS TXID_NEW TXID_TOP TXID_NUMBER", "en"),
              "News new top TXID_NUMBER");
    // A file replaces only the texts of its own language; the German text of the same row stays.
    EXPECT_EQ(fixture->getLocalizedVersionOfText("TXID_CAP_NEWS", "de"), "NEUIGKEITEN");
    // The English file names no thanks, which sets the English text to empty. Ukrainian falls back
    // to that empty text, where before the merge the id would have remained.
    EXPECT_EQ(fixture->getLocalizedVersionOfText("TXID_LANGTRANSTHANKS", "uk"), "");
    // The file was for English while the current language is pl, so nothing on screen had to
    // change. The Polish file that follows does trigger a refresh.
    EXPECT_EQ(text->updates, 0);

    fixture->addExternatTranslationFromJSON(
        nlohmann::json::parse(R"({"lang_code": "pl", "lang_selfname": "Polszczyzna", "phrases": {}})"));
    // English was available already and is not listed twice; a new language goes to the end.
    EXPECT_EQ(fixture->availableLangs(), (std::vector<std::string>{"en", "uk", "pl"}));
    EXPECT_EQ(fixture->langNames().at("pl"), "Polszczyzna");
    EXPECT_EQ(fixture->getCurrentLanguage(), "pl");
    EXPECT_EQ(text->updates, 1);
}

TEST(Translator, PassesOverFilesThatAreNotTranslations) {
    TranslatorFixture fixture;
    // In turn: an array, a plain string, an object without the language's own name, and a language
    // code that is a number. Each is ignored as a whole and adds no language.
    for (const auto* text : {R"([1, 2])", R"("text")", R"({"lang_code": "de", "phrases": {}})",
                             R"({"lang_code": 7, "lang_selfname": "x", "phrases": {}})"}) {
        fixture->addExternatTranslationFromJSON(nlohmann::json::parse(text));
    }
    EXPECT_EQ(fixture->availableLangs(), (std::vector<std::string>{"en", "uk"}));
}

TEST(Translator, AFileClearsBuiltInCreditsItDoesNotName) {
    TranslatorFixture fixture;
    // Phrases of the wrong type do not disqualify the file: the language is still added, only
    // without any phrases. Its translator's credit is then present but empty.
    fixture->addExternatTranslationFromJSON(
        nlohmann::json::parse(R"({"lang_code": "de", "lang_selfname": "Deutsch", "phrases": "none"})"));
    EXPECT_EQ(fixture->langTranslatorsNames().at("de"), "");
    EXPECT_EQ(fixture->availableLangs().back(), "de");
}

TEST(Translator, ReloadingSettlesOnTheStoredLanguage) {
    TranslatorFixture fixture{"en"};
    // The parameter is changed behind the translator's back, so only a reload that reads it again
    // can arrive at uk. The second load is the reload's own, after the one at the start.
    fixture.params["lang"] = "uk";
    fixture->reloadOuterTranslations();
    EXPECT_EQ(fixture->lastUsedLangCode(), "uk");
    EXPECT_EQ(fixture.loads, 2);
}

TEST(Translator, ARegisteredRowReplacesTheOldOne) {
    TranslatorFixture fixture{"uk"};
    // Unlike a file, this replaces the whole row. The Ukrainian text goes with the old row, and
    // the lookup falls back to the new English one.
    fixture->registerTranslationObject("TXID_CAP_NEWS", {{"en", "TEX_NEWS_EN"}});
    EXPECT_EQ(fixture->getLocalizedVersionOfText("TXID_CAP_NEWS"), "TEX_NEWS_EN");
}

} // namespace
} // namespace tally
