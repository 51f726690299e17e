/*
 * Checks the sequence catalogue: which sequences show as locked, the text that tells what opens
 * them, the task counts per list and the positions in the token alphabet. The lock tests change
 * progress through a map that the catalogue reads by callback, so each change counts at the next
 * query.
 */
#include "gameplay/numbers/NumbersBallanser.h"

#include "globals/Translator.h"

#include <gtest/gtest.h>

#include <map>

namespace tally {
namespace {

/// A catalogue whose progress parameters live in a map, read as the account reads them.
struct CatalogueFixture {
    std::map<std::string, std::int32_t> params;
    std::shared_ptr<NumbersBallanser> catalogue = Ballanser::create<NumbersBallanser>();

    CatalogueFixture() {
        // The callback captures this, so a fixture must stay where it was built; in a copy it
        // would still read the first one's map. A missing parameter is stored with its fallback,
        // an existing one is left alone.
        catalogue->readIntParam = [this](const std::string& name, std::int32_t fallback) {
            return params.try_emplace(name, fallback).first->second;
        };
    }

    // The code must name a known sequence, since the lookup gives nullptr for others and the
    // result is dereferenced.
    bool shownLocked(std::string_view code) const {
        return catalogue->isSequenceShownLocked(*catalogue->findSequenceObOfCode(code));
    }
};

TEST(NumbersBallanser, OpensQuestsAsTheMainSequenceProgresses) {
    CatalogueFixture fixture;
    EXPECT_FALSE(fixture.shownLocked("main"));
    EXPECT_TRUE(fixture.shownLocked("quest_1"));
    EXPECT_EQ(fixture.params.at("main"), 0) << "the read stores its default";

    // Checks both sides of the limit: 9 solved tasks leave quest_1 locked, 10 open it.
    fixture.params["main"] = 9;
    EXPECT_TRUE(fixture.shownLocked("quest_1"));
    fixture.params["main"] = 10;
    EXPECT_FALSE(fixture.shownLocked("quest_1"));
    fixture.params["main"] = 25;
    EXPECT_FALSE(fixture.shownLocked("quest_2"));
    EXPECT_TRUE(fixture.shownLocked("quest_3"));

    // With the main progress back at 0, quest_3 can owe its open state to its own 4 alone.
    fixture.params["main"] = 0;
    fixture.params["quest_3"] = 4;
    EXPECT_FALSE(fixture.shownLocked("quest_3")) << "a sequence with a solved task stays open";
    EXPECT_FALSE(fixture.catalogue->processUnlockConditionOb(std::nullopt));
    EXPECT_FALSE(fixture.catalogue->processUnlockConditionOb(UnlockCondition{"", 0}));
}

TEST(NumbersBallanser, TellsWhatOpensASequence) {
    // The sequence name has no row here, so its key appears unchanged in the expected text.
    Translator translator({
        .builtInRows = {{"TXID_SEQ_UNLOCK_COND", {{"en", "Solve _0_ tasks of _1_"}}}},
        .readParam = [](std::string_view, std::string_view fallback) { return std::string(fallback); },
        .writeParam = [](std::string_view, std::string_view) {},
        .systemLanguage = [] { return std::string("en"); },
        .loadTranslationFiles = [](Translator&) {},
    });
    const auto catalogue = Ballanser::create<NumbersBallanser>();
    EXPECT_EQ(catalogue->buildUnlockConditionStringFromOb(catalogue->findSequenceObOfCode("quest_1")->unlockCondition),
              "Solve 10 tasks of TXID_SEQNM_NATURAL");
    EXPECT_EQ(catalogue->buildUnlockConditionStringFromOb(std::nullopt), "");
    EXPECT_EQ(catalogue->buildUnlockConditionStringFromOb(UnlockCondition{"", 3}), "");
}

TEST(NumbersBallanser, HoldsEveryListUnderItsKey) {
    const auto catalogue = Ballanser::create<NumbersBallanser>();
    for (const TaskList& list : builtInTaskLists()) {
        EXPECT_EQ(catalogue->getTotalTasksInSequence(list.key), static_cast<std::int32_t>(list.tasks.size()));
    }
    EXPECT_EQ(catalogue->allTasks.size(), 10u);
    // "main" is a known sequence code but not the key of a task list, so it counts no tasks.
    EXPECT_EQ(catalogue->getTotalTasksInSequence("main"), 0);
    EXPECT_EQ(catalogue->getTotalTasksInSequence("main_de"), 0);
    EXPECT_EQ(catalogue->findSequenceObOfCode("bonus"), nullptr);
    EXPECT_TRUE(catalogue->entitiesClasses.empty());
    EXPECT_EQ(catalogue->getDeltaTillNextGift(0), 1e18);
}

TEST(NumbersBallanser, TokenAlphabetHasItsFixedIndexes) {
    const auto catalogue = Ballanser::create<NumbersBallanser>();
    const std::u16string& alphabet = catalogue->alphabet4LetterTokens;
    // The last index, 60, belongs to the straight apostrophe. The curly one and the capital A are
    // absent, so a phrase must be spelt without them to find its tokens.
    EXPECT_EQ(alphabet.size(), 61u);
    EXPECT_EQ(alphabet.find(u'-'), 26u);
    EXPECT_EQ(alphabet.find(u'а'), 27u);
    EXPECT_EQ(alphabet.find(u'я'), 59u);
    EXPECT_EQ(alphabet.find(u'\''), 60u);
    EXPECT_EQ(alphabet.find(u'\u2019'), std::u16string::npos);
    EXPECT_EQ(alphabet.find(u'A'), std::u16string::npos);
}

} // namespace
} // namespace tally
