#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/states/NumberState.h"
#include "support/NumberGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tally {
namespace {

/// A task list's key: its sequence and its language.
std::string listKey(std::string_view code, std::string_view language) {
    return fmt::format("{}_{}", code, language);
}

using testing::NumberGame;

/// Solves every task of the list it is in, through taps alone, then closes the all-solved message. Returns how
/// many tasks it solved.
int playToTheEnd(NumberGame& play) {
    int solved = 0;
    for (;;) {
        const auto& world = play.world();
        const std::string where = world.listKey() + " task " + std::to_string(world.taskIndex());
        // The last alternative, when a task has several, spells the board's letters in another order.
        const auto answer = toUtf16(world.gluedAnswers().back());
        play.tapLetters(answer);
        if (!play.isIn<SolvedState>()) {
            ADD_FAILURE() << where << " is not solved by \"" << world.gluedAnswers().back() << "\"; the board reads \""
                          << play.board().buildText() << "\"";
            return solved;
        }
        ++solved;
        play.game.press("TXID_CAP_NEXT");
        if (play.shownMessage().first == "TXID_MSGCAP_CONGRAT!") {
            play.game.press("OK");
            return solved;
        }
        if (!play.isIn<TaskState>()) {
            ADD_FAILURE() << "Next after " << where << " shows no task";
            return solved;
        }
    }
}

TEST(NumbersFullPlay, EveryTaskOfEverySequenceInBothLanguagesIsSolvedThroughTouches) {
    // A small window draws quickly; the game's units and touches are the same at any size.
    NumberGame play({.width = 160, .height = 120});
    play.start();
    ASSERT_EQ(play.world().listKey(), "main_en");
    const std::vector<std::string> codes{"main", "quest_1", "quest_2", "quest_3"};
    int solved = 0;
    for (const std::string language : {"en", "uk"}) {
        for (const auto& code : codes) {
            SCOPED_TRACE(listKey(code, language));
            if (code != "main" || language != "en") {
                ASSERT_NE(play.selector(), nullptr);
                if (code == "main") {
                    play.touch(play.selector()->taskLanguageButton());
                    play.game.press("Українська");
                    ASSERT_EQ(play.selector()->taskLanguage(), language);
                }
                ASSERT_FALSE(play.tile(code).isLocked());
                play.startTile(code);
                ASSERT_EQ(play.world().listKey(), listKey(code, language));
                ASSERT_EQ(play.world().taskIndex(), 0);
            }
            solved += playToTheEnd(play);
            ASSERT_NE(play.selector(), nullptr) << "the all-solved message leads back to the selector";
        }
    }

    EXPECT_EQ(solved, 392);
    EXPECT_EQ(play.bulbs(), 392);
    const auto& balance = play.world().balance();
    for (const auto& code : codes) {
        const auto total = balance.getTotalTasksInSequence(listKey(code, "en"));
        EXPECT_EQ(play.progress(code), total) << code;
        for (const std::string language : {"en", "uk"}) {
            EXPECT_EQ(play.progress(listKey(code, language)), balance.getTotalTasksInSequence(listKey(code, language)))
                << code << "_" << language;
        }
        // The selector is open on the Ukrainian lists.
        EXPECT_EQ(play.tile(code).progressText().getCurrentText(),
                  std::to_string(balance.getTotalTasksInSequence(code + "_uk")) + "/" +
                      std::to_string(balance.getTotalTasksInSequence(code + "_uk")));
    }
}

} // namespace
} // namespace tally
