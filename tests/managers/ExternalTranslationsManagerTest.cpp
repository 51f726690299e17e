/*
 * Checks that translation files from a folder are merged into a translator bit by bit, in turns of
 * an event loop. Each test writes files into a temporary application folder, starts the
 * translator, whose construction sets the reading off, and then lets the loop settle. Until then
 * the built-in rows answer. An empty loop at the end shows that the reading left no work behind.
 */
#include "managers/ExternalTranslationsManager.h"

#include "globals/Translator.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/EventLoop.h"
#include "support/LoopTurns.h"
#include "support/ScriptedParams.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tally {
namespace {

// The stored language is Polish while the system's is English, so lookups without a language ask
// for Polish. The translator is declared last and is destroyed before the loop and files it reads
// through.
struct LoaderFixture {
    TemporaryFolders temporary;
    Files files{temporary.folders};
    ManualClock clock;
    EventLoop loop{clock};
    testing::ScriptedParams params{{{"lang", "pl"}}};
    std::optional<Translator> translator;

    void put(const std::string& name, std::string_view text) {
        TemporaryFolders::put(temporary.folders.application / "data" / "translations" / name, text);
    }

    // Without a reader of its own, a test gets the default one over the fixture's files and loop.
    Translator& start(std::function<void(Translator&)> reader = {}) {
        translator.emplace(Translator::Setup{
            .builtInRows = {{"TXID_CAP_NEWS", {{"en", "NEWS"}}}},
            .readParam = params.reader(),
            .writeParam = params.writer(),
            .systemLanguage = [] { return std::string("en"); },
            .loadTranslationFiles = reader ? std::move(reader) : ExternalTranslationsManager::readerOf(files, loop),
        });
        return *translator;
    }

    void settle() { testing::runTurns(loop); }
};

TEST(ExternalTranslationsManager, MergesEveryReadableFileOfTheFolderInLaterTurns) {
    LoaderFixture f;
    f.put("en.json", R"({"lang_code": "en", "lang_selfname": "English", "phrases": {"g": {"TXID_CAP_NEWS": "News"}}})");
    f.put("broken.json", R"({"lang_code": "de", )");
    f.put("notes.txt", "not a translation");
    f.put("sub/uk.json", R"({"lang_code": "uk", "lang_selfname": "Українська", "phrases": {"TXID_CAP_NEWS": "!"}})");
    f.put("pl.json", R"({"lang_code": "pl", "lang_selfname": "Polski", "phrases": {"TXID_CAP_NEWS": "WIADOMOŚCI"}})");
    auto& translator = f.start();
    // No turn has run yet, so the built-in "NEWS" still answers; the file's "News" replaces it
    // later.
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS", "en"), "NEWS");

    f.settle();
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS", "en"), "News");
    // The phrase "!" in the Ukrainian file stands for no translation, so the English text is
    // given. The file itself lies in a subfolder, and its language is listed below, so subfolders
    // are read too.
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS", "uk"), "News");
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS"), "WIADOMOŚCI");
    EXPECT_EQ(translator.availableLangs(), (std::vector<std::string>{"en", "uk", "pl"}));
    EXPECT_FALSE(f.loop.timeToNextWork().has_value());
}

TEST(ExternalTranslationsManager, ReadsTheFolderAgainOnRequest) {
    LoaderFixture f;
    f.put("en.json", R"({"lang_code": "en", "lang_selfname": "English", "phrases": {"TXID_CAP_NEWS": "News"}})");
    auto& translator = f.start();
    f.settle();
    // Overwrites the same file; the new phrase must replace the one merged before.
    f.put("en.json", R"({"lang_code": "en", "lang_selfname": "English", "phrases": {"TXID_CAP_NEWS": "Latest"}})");
    translator.reloadOuterTranslations();
    f.settle();
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS", "en"), "Latest");
}

TEST(ExternalTranslationsManager, AMissingFolderReadsNothing) {
    LoaderFixture f;
    auto& translator = f.start();
    // With no folder, nothing is queued at all, and the Polish lookup falls back to the built-in
    // English.
    EXPECT_FALSE(f.loop.timeToNextWork().has_value());
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS"), "NEWS");
}

// Whoever tells the player something at start waits for this, or speaks English to everyone.
TEST(ExternalTranslationsManager, SaysWhetherItsFilesAreStillOnTheirWay) {
    LoaderFixture f;
    f.put("pl.json", R"({"lang_code": "pl", "lang_selfname": "Polski", "phrases": {"TXID_CAP_NEWS": "WIADOMOŚCI"}})");
    // The test holds the manager itself and hands it to the reader, so it can ask about progress
    // while the translator loads.
    const auto manager = std::make_shared<ExternalTranslationsManager>(f.files, f.loop);
    EXPECT_FALSE(manager->isReading());
    auto& translator = f.start(ExternalTranslationsManager::readerOf(manager));
    // Reading counts as begun as soon as the translator is constructed, before the loop has taken
    // a turn.
    EXPECT_TRUE(manager->isReading());
    f.settle();
    EXPECT_FALSE(manager->isReading());
    EXPECT_EQ(translator.getLocalizedVersionOfText("TXID_CAP_NEWS"), "WIADOMOŚCI");

    manager->loadTranslationsFromDirectory("data/nowhere", translator);
    EXPECT_FALSE(manager->isReading()) << "a missing folder would keep everyone waiting";
}

TEST(ExternalTranslationsManager, StopsWhenTheTranslatorGoesMidway) {
    LoaderFixture f;
    f.put("a.json", R"({"lang_code": "en", "lang_selfname": "English", "phrases": {}})");
    f.put("b.json", R"({"lang_code": "en", "lang_selfname": "English", "phrases": {}})");
    f.start();
    f.loop.runDue();
    f.loop.runDue();
    // After two turns the translator goes while the loop may still hold reading work. The
    // remaining turns must notice that it is gone, touch nothing of it and queue no more.
    f.translator.reset();
    f.settle();
    EXPECT_FALSE(f.loop.timeToNextWork().has_value());
}

} // namespace
} // namespace tally
