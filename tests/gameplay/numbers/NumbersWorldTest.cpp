/*
 * Plays the numbers game through the NumberGame harness and checks what a player would see. A test
 * writes progress to the account and calls start(), which picks either the sequence selector or a
 * task from that progress; taps, drags and button presses then move the game on, and the test
 * reads the state, the board, the HUD and the account. Progress is kept under the bare sequence
 * code ("main") and under the code with a language ("main_en"), and the latter picks the task that
 * opens. Progress therefore has to be stored before start().
 */
#include "gameplay/numbers/states/HintStates.h"
#include "gameplay/numbers/states/NumberState.h"
#include "globals/LinkEncoding.h"
#include "globals/Translator.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/pages/numbers/HintsScreen.h"
#include "support/NumberGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tally {
namespace {

using testing::NumberGame;

// Converts the last glued answer to UTF-16, so that indexing and substr in the tests count letters
// and not UTF-8 bytes, of which a Cyrillic letter takes two. The world must have a task with an
// answer, as back() on an empty list is undefined.
std::u16string lastAnswerOf(const NumbersWorld& world) {
    return toUtf16(world.gluedAnswers().back());
}

// Opens the page as a player does and returns a reference to the object the HUD holds, so a test
// can go on asking and touching the page after a hint has been chosen. The reference cast throws
// std::bad_cast if the page is of another class.
HintsScreen& openHints(NumberGame& play) {
    play.game.press("idea");
    auto page = MainHUD::hud->getPageOfClass(PageClass::of<HintsScreen>());
    EXPECT_TRUE(page && page->isVisible());
    return dynamic_cast<HintsScreen&>(*page);
}

// The stored task language wins if it names a known one; otherwise the interface language decides.
// So "uk" with a stored "en" gives main_en, while "uk" with a stored "xx" gives main_uk. A new
// player skips the selector and lands in task 0.
TEST(NumbersWorld, ANewPlayerStartsTheMainSequenceInAValidTaskLanguage) {
    struct Case {
        std::string interfaceLanguage;
        std::optional<std::string> storedTaskLanguage;
        std::string list;
    };
    for (const auto& [interface, stored, list] :
         {Case{"en", std::nullopt, "main_en"}, Case{"uk", std::nullopt, "main_uk"}, Case{"uk", "en", "main_en"},
          Case{"uk", "xx", "main_uk"}, Case{"en", "", "main_en"}}) {
        SCOPED_TRACE(interface + " " + stored.value_or("(none)"));
        NumberGame play;
        // Both languages must be in place before start(), since the start is what chooses the list
        // and writes the chosen language back to the account.
        Translator::translator->changeLanguage(interface);
        // No value leaves the parameter unwritten, which is a different case from a stored value
        // that names no language.
        if (stored) {
            PlayersAccount::account->setParamOfName("tasksLanguage", *stored);
        }
        play.start();
        EXPECT_EQ(play.world().listKey(), list);
        EXPECT_EQ(play.world().taskIndex(), 0);
        EXPECT_TRUE(play.isIn<TaskState>());
        EXPECT_EQ(play.selector(), nullptr);
        // Dropping the five characters of "main_" leaves the language code, so "main_uk" expects
        // "uk" to be stored.
        EXPECT_EQ(PlayersAccount::account->getParamOfName("tasksLanguage", "?"), list.substr(5));
    }
}

// The two counters start apart on purpose: main at 7 and main_en at 4. Solving task 4 makes five
// solved tasks, which lifts main_en to 5 but leaves main at 7, because a solve never lowers a
// counter that is already higher.
TEST(NumbersWorld, ASolveRaisesOnlyLowerProgressPaysABulbAndNextShowsTheFollowingTask) {
    NumberGame play;
    play.setProgress("main", 7);
    play.setProgress("main_en", 4);
    play.start();
    ASSERT_NE(play.selector(), nullptr);
    EXPECT_TRUE(play.isIn<LevelSelectState>());
    EXPECT_FALSE(play.board().isVisible());
    EXPECT_FALSE(play.game.isShown("idea"));

    play.startTile("main");
    EXPECT_EQ(play.selector(), nullptr);
    // The index counts from zero, so a progress of 4 opens the fifth task.
    ASSERT_EQ(play.world().taskIndex(), 4);
    // Every slot but the last filled right is no solve.
    const auto answer = lastAnswerOf(play.world());
    play.tapLetters(answer.substr(0, answer.size() - 1));
    EXPECT_TRUE(play.isIn<TaskState>());
    EXPECT_EQ(play.progress("main_en"), 4);
    // Only the last letter turns the board into a solved one; the progress, the bulb and the
    // hidden hint button follow from this single tap.
    play.tapLetters(answer.substr(answer.size() - 1));
    EXPECT_TRUE(play.isIn<SolvedState>());
    EXPECT_EQ(play.progress("main_en"), 5);
    EXPECT_EQ(play.progress("main"), 7);
    EXPECT_EQ(play.bulbs(), 1);
    EXPECT_FALSE(play.game.isShown("idea"));

    play.game.press("TXID_CAP_NEXT");
    EXPECT_EQ(play.world().taskIndex(), 5);
    EXPECT_TRUE(play.isIn<TaskState>());
    EXPECT_TRUE(play.game.isShown("idea"));
}

// A tap sends a token from home to the leftmost slot that is free, whatever letter belongs there,
// and a tap on a placed token sends it home.
TEST(NumbersWorld, TapsMoveTokensBetweenHomeAndTheFirstFreeSlot) {
    NumberGame play;
    play.start();
    auto& board = play.board();
    // The answer's second letter is tapped first, so it lands in slot 0 only because that slot is
    // free, not because the letter is right there.
    const auto first = play.homeToken(lastAnswerOf(play.world())[1]);
    play.tap(*first);
    EXPECT_EQ(first->place(), board.letterSlots()[0]);
    const auto second = play.homeToken(lastAnswerOf(play.world())[0]);
    play.tap(*second);
    EXPECT_EQ(second->place(), board.letterSlots()[1]);
    play.tap(*first);
    EXPECT_TRUE(first->isAtHome);
    // The freed slot is the first free one again.
    play.tap(*first);
    EXPECT_EQ(first->place(), board.letterSlots()[0]);
    // Held still for a second, a press is a tap all the same: the long tap means nothing on the board.
    const auto held = play.homeToken(lastAnswerOf(play.world())[2]);
    // The position is taken before the press and used for the release too, so the finger does not
    // move and only the length of the press is put to the test.
    const auto at = play.pixelsAt(*held);
    play.game.device().press(at);
    play.game.advance(1000);
    play.game.device().release(at);
    play.game.advance(300);
    EXPECT_EQ(held->place(), board.letterSlots()[2]);
}

// The cases sit on both sides of the limits: 10 pixels sideways is still a tap and 10.5 is a drag,
// while 9.5 pixels vertically is a tap and 10 already a drag. The horizontal limit includes 10 and
// the vertical one does not.
TEST(NumbersWorld, APressTurnsIntoADragOnlyBeyondItsThreshold) {
    struct Case {
        double dx;
        double dy;
        bool isTap;
    };
    NumberGame play;
    play.start();
    for (const auto& [dx, dy, isTap] :
         {Case{10, 0, true}, Case{0, 9.5, true}, Case{0, 10, false}, Case{-10.5, 0, false}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        const auto token = play.board().letterTokens().front();
        ASSERT_TRUE(token->isAtHome);
        const auto at = play.pixelsAt(*token);
        // A frame runs after the press and another after the move, so the game handles the three
        // events in separate frames.
        play.game.device().press(at);
        play.game.advance(NumberGame::frame);
        play.game.device().move({at.x + dx, at.y + dy});
        play.game.advance(NumberGame::frame);
        play.game.device().release({at.x + dx, at.y + dy});
        play.game.advance(300);
        // A tap puts the token into a slot; a drop this far from every slot sends it home.
        EXPECT_EQ(token->isAtHome, !isTap);
        // The tap left the token in a slot. Tapping it again sends it home, which the next case
        // needs because it starts from the same token and asserts that it is at home.
        if (isTap) {
            play.tap(*token);
        }
    }
}

// Covers the ways a drop can end: into a free slot, onto a taken one from home, onto a taken one
// from another slot, and nowhere near a slot.
TEST(NumbersWorld, ADragDropsIntoTheNearestSlotSwapsWithATokenFromASlotAndFallsBackHome) {
    NumberGame play;
    play.start();
    auto& board = play.board();
    const auto& slots = board.letterSlots();
    ASSERT_GE(slots.size(), 3U);
    // The token rides 75 units times its scale above the finger, so the finger ends that far below the slot.
    const auto dragOnto = [&](const std::shared_ptr<LetterToken>& token, const LetterPlace& slot) {
        const double lift = 75 * token->scaleY();
        // The extra 20 units leave the token slightly below the slot, so the drop has to find the
        // nearest slot and cannot rely on an exact hit.
        play.game.drag(play.pixelsAt(*token), play.game.pixelsOf({slot.x(), slot.y() + lift + 20}));
    };
    const auto a = board.letterTokens()[0];
    const auto b = board.letterTokens()[1];
    dragOnto(a, *slots[2]);
    EXPECT_EQ(a->place(), slots[2]);
    // From home onto a taken slot: the occupant goes home.
    dragOnto(b, *slots[2]);
    EXPECT_EQ(b->place(), slots[2]);
    EXPECT_TRUE(a->isAtHome);
    // From a slot onto a taken slot: the two swap.
    play.tap(*a);
    ASSERT_EQ(a->place(), slots[0]);
    dragOnto(b, *slots[0]);
    EXPECT_EQ(b->place(), slots[0]);
    EXPECT_EQ(a->place(), slots[2]);
    // Far from every slot: home.
    play.game.drag(play.pixelsAt(*b), play.game.pixelsOf({5, 5 + 75 * b->scaleY()}));
    EXPECT_TRUE(b->isAtHome);
    // The token counts as home at once, but its coordinates are compared with its base position
    // only after 300 ms more of game time.
    play.game.advance(300);
    EXPECT_EQ(b->x(), b->baseX);
    EXPECT_EQ(b->y(), b->baseY);
}

// Follows the balance through both hints: 4 bulbs are too few for the letter hint at 5, 4 + 20 =
// 24 are too few for the word hint at 25, the letter hint leaves 19, 6 more make 25, a discard
// keeps them, and the word hint takes it to 0.
TEST(NumbersWorld, PaidHintsFillTheChosenSlotOrWordAndTheirDiscardCostsNothing) {
    NumberGame play;
    play.setProgress("main", 4);
    play.setProgress("main_en", 3);
    play.start();
    play.startTile("main");
    auto& board = play.board();
    auto& hud = play.world().numbersHud();
    const auto& slots = board.letterSlots();
    play.giveBulbs(4);

    // Too few bulbs: a message, and the page stays.
    play.touch(openHints(play).letterButton());
    EXPECT_EQ(play.shownMessage().first, "TXID_HINTS_NOTENOUGH");
    EXPECT_EQ(play.shownMessage().second, "TXID_HINTS_NEEDED: 5");
    EXPECT_TRUE(play.isIn<TaskState>());
    play.game.press("TXID_MSGANS_OK");
    play.game.key(27);
    EXPECT_FALSE(MainHUD::hud->getPageOfClass(PageClass::of<HintsScreen>())->isVisible());

    play.giveBulbs(20);
    auto& hints = openHints(play);
    EXPECT_EQ(hints.balanceRead(), 24);
    play.touch(hints.wordButton());
    EXPECT_EQ(play.shownMessage().second, "TXID_HINTS_NEEDED: 25");
    play.game.press("TXID_MSGANS_OK");
    play.touch(hints.letterButton());
    ASSERT_TRUE(play.isIn<HintOpenLetterState>());
    EXPECT_FALSE(hints.isVisible());
    EXPECT_EQ(hud.hintLine().getUntranslatedText(), "TXID_CAP_HINT_LETTER_SELECT");
    EXPECT_TRUE(hud.hintsDiscardButton().isVisible());
    // A token at home chooses no slot.
    play.tap(*board.letterTokens().front());
    EXPECT_TRUE(play.isIn<HintOpenLetterState>());
    // The tap on an empty slot is what chooses it and pays; until then the state stays and no bulb
    // is spent.
    play.tap(*slots[1]);
    ASSERT_NE(slots[1]->occupant(), nullptr);
    EXPECT_EQ(slots[1]->occupant()->letter, slots[1]->correctLetter);
    EXPECT_EQ(play.bulbs(), 19);
    EXPECT_TRUE(play.isIn<TaskState>());
    EXPECT_FALSE(hud.hintsDiscardButton().isVisible());
    EXPECT_EQ(hud.hintLine().getUntranslatedText(), "");

    play.giveBulbs(6);
    play.touch(openHints(play).wordButton());
    ASSERT_TRUE(play.isIn<HintOpenWordState>());
    // The text is kept before the discard, so that the check shows the letters already on the
    // board stayed as they were.
    const std::string before = board.buildText();
    play.touch(hud.hintsDiscardButton());
    EXPECT_TRUE(play.isIn<TaskState>());
    EXPECT_EQ(play.bulbs(), 25);
    EXPECT_EQ(board.buildText(), before);
    EXPECT_EQ(hud.hintLine().getUntranslatedText(), "");

    // The word hint on the token in slot 1 fills that slot's whole word.
    play.touch(openHints(play).wordButton());
    play.tap(*slots[1]->occupant());
    EXPECT_EQ(play.bulbs(), 0);
    const auto text = toUtf16(board.buildText());
    const auto phrase = board.taskPhrase();
    // Without a space in the phrase find() gives npos and substr takes the whole phrase, so a task
    // of one word works as well.
    const auto firstWord = phrase.substr(0, phrase.find(u' '));
    // Only the beginning of the board is compared, as the hint fills one word and the slots after
    // it may stay empty.
    EXPECT_EQ(text.substr(0, firstWord.size()), firstWord);
}

// The price is checked against the balance at the moment of the choice. With 5 bulbs the first
// letter hint takes everything, so the second choice on a page opened earlier must be refused.
TEST(NumbersWorld, AHintIsPaidFromTheBulbsThereAreWhenItIsChosenNeverFromThoseThereWere) {
    NumberGame play;
    play.setProgress("main", 4);
    play.setProgress("main_en", 3);
    play.start();
    play.startTile("main");
    const auto& slots = play.board().letterSlots();
    play.giveBulbs(5);

    // The hints page opened again while a paid hint waits for its slot still reads five bulbs.
    play.touch(openHints(play).letterButton());
    ASSERT_TRUE(play.isIn<HintOpenLetterState>());
    auto& hints = openHints(play);
    // Choosing the slot pays for the first hint while the page opened a line above still holds the
    // balance it read before.
    play.tap(*slots[0]);
    ASSERT_EQ(play.bulbs(), 0);
    play.touch(hints.letterButton());
    EXPECT_EQ(play.shownMessage().first, "TXID_HINTS_NOTENOUGH");
    EXPECT_EQ(hints.balanceRead(), 0);
    EXPECT_TRUE(play.isIn<TaskState>());
    // Were the refused hint still waiting for its slot, this tap would choose one and pay again.
    play.tap(*slots[1]);
    EXPECT_EQ(play.bulbs(), 0);
}

// Runs both ways of asking in fresh games: with a share sheet the request goes out with a picture
// and a link and no browser opens, without one the browser opens exactly one page that quotes the
// request and the task.
TEST(NumbersWorld, AskingFriendsClosesTheHintsAndSharesTheScreenOrElseTheTaskAsText) {
    for (const bool hasShareSheet : {true, false}) {
        SCOPED_TRACE(hasShareSheet ? "share sheet" : "no share sheet");
        NumberGame play;
        play.start();
        play.game.services().shareSheet->supported = hasShareSheet;
        auto& hints = openHints(play);
        play.touch(hints.friendsButton());
        EXPECT_FALSE(hints.isVisible());
        EXPECT_TRUE(play.isIn<TaskState>());
        const std::string request = Translator::translator->getLocalizedVersionOfText("TXID_QUEST_AKS_FRINEDS");
        const auto& opened = dynamic_cast<testing::ScriptedBrowser&>(play.game.device().browser()).opened;
        const auto& shares = play.game.services().shareSheet->shares;
        if (hasShareSheet) {
            ASSERT_EQ(shares.size(), 1U);
            EXPECT_EQ(shares.front().text, request);
            EXPECT_GT(shares.front().picture.width(), 0);
            EXPECT_FALSE(shares.front().link.empty());
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_TRUE(shares.empty());
            ASSERT_EQ(opened.size(), 1U);
            // Only the end of the address is compared, so the part before the quote is free to
            // change. The expected text is escaped with escapeText because it is one value inside
            // a link.
            EXPECT_TRUE(opened.front().ends_with("&quote=" + escapeText(request + " 1 = *** (eno)"))) << opened.front();
        }
    }
}

// Returning to a solved board runs the solved check again, which must neither pay a second bulb
// nor raise the progress: 10 given bulbs plus one stay 11, and main_en stays 1.
TEST(NumbersWorld, AShowingOfATaskIsRecordedAndPaidOnceHoweverOftenItIsCheckedAgain) {
    NumberGame play;
    play.start();
    play.giveBulbs(10);
    auto& hints = openHints(play);
    // The board can be solved under the open page.
    play.tapLetters(lastAnswerOf(play.world()));
    ASSERT_TRUE(play.isIn<SolvedState>());
    ASSERT_EQ(play.bulbs(), 11);
    // A hint chosen on the solved board, then discarded, checks the board again.
    play.touch(hints.letterButton());
    ASSERT_TRUE(play.isIn<HintOpenLetterState>());
    play.touch(play.world().numbersHud().hintsDiscardButton());
    EXPECT_TRUE(play.isIn<SolvedState>());
    EXPECT_TRUE(play.board().nextButton().isVisible());
    EXPECT_EQ(play.bulbs(), 11);
    EXPECT_EQ(play.progress("main_en"), 1);
}

// Two letters are placed and must come through a change of screen size and then a restart of the
// game, in the same slots and in the same task.
TEST(NumbersWorld, AHalfFilledBoardSurvivesAResizeAndARestart) {
    NumberGame play;
    play.start();
    const auto answer = lastAnswerOf(play.world());
    play.tapLetters(answer.substr(0, 2));
    const std::string halfFilled = play.board().buildText();

    play.game.resize(720, 1280);
    play.game.advance(500);
    EXPECT_EQ(play.board().buildText(), halfFilled);
    // After the resize every placed token must sit exactly on its slot's new position, which the
    // text of the board alone would not show.
    for (const auto& slot : play.board().letterSlots()) {
        if (const auto token = slot->occupant()) {
            EXPECT_EQ(token->x(), slot->x());
            EXPECT_EQ(token->y(), slot->y());
        }
    }

    play.game.restart();
    play.start();
    EXPECT_EQ(play.world().listKey(), "main_en");
    EXPECT_EQ(play.board().buildText(), halfFilled);
    EXPECT_TRUE(play.isIn<TaskState>());
}

// The placement belongs to its sequence, so leaving for another sequence and coming back must
// restore it at once. Each sequence gets a different number of letters, three and two, so one
// placement cannot pass for the other.
TEST(NumbersWorld, PlacedLettersComeBackWhenThePlayerReturnsToTheirSequenceBeforeASaveTick) {
    NumberGame play;
    play.setProgress("main", 10);
    // A task whose phrase is longer than the letters placed, so that none of them solves it.
    play.setProgress("main_en", 4);
    play.start();
    // Goes through the menu to the selector as a player would, and lets the game run between the
    // steps so that each page is there for the next press.
    const auto chooseSequence = [&play](const std::string& code) {
        play.game.press("menu");
        play.game.advance(100);
        play.game.press("TXID_CAP_LEVELS");
        play.game.advance(100);
        play.startTile(code);
        play.game.advance(300);
    };
    play.startTile("main");
    play.tapLetters(lastAnswerOf(play.world()).substr(0, 3));
    const auto mainPlacement = play.board().saveTokensPlacement2Array();
    // The array holds one code for each placed token, so three letters make three entries.
    ASSERT_EQ(mainPlacement.size(), 3U);

    // The same sequence again, then another one and back: none of it waits for the save tick.
    chooseSequence("main");
    EXPECT_EQ(play.board().saveTokensPlacement2Array(), mainPlacement);
    chooseSequence("quest_1");
    play.tapLetters(lastAnswerOf(play.world()).substr(0, 2));
    const auto questPlacement = play.board().saveTokensPlacement2Array();
    ASSERT_EQ(questPlacement.size(), 2U);
    chooseSequence("main");
    EXPECT_EQ(play.board().saveTokensPlacement2Array(), mainPlacement);
    chooseSequence("quest_1");
    EXPECT_EQ(play.board().saveTokensPlacement2Array(), questPlacement);
    EXPECT_TRUE(play.isIn<TaskState>());
}

// Damaged account values must be passed over one by one while the good ones around them still
// count: two of the five placement codes are valid and both are restored.
TEST(NumbersWorld, StoredValuesNamingNothingAreSkipped) {
    NumberGame play;
    play.setProgress("main", 10);
    play.setProgress("quest_1_en", -4);
    // Task 0; then slot 0 with token 2, a negative code, a slot far past the board, slot 2 with token 0.
    PlayersAccount::account->setArrayParamOfName("quest_1_en_placement",
                                                 {0, 2, -1001, 1e9, std::numeric_limits<double>::infinity(), 2000});
    play.start();
    EXPECT_EQ(play.tile("quest_1").progressText().getCurrentText(), "0/100");
    play.startTile("quest_1");
    ASSERT_EQ(play.world().taskIndex(), 0);
    // A code is the slot times 1000 plus the token: 2 is token 2 in slot 0, and 2000 is token 0 in
    // slot 2. Nothing in the list names slot 1, so it must stay empty.
    const auto& slots = play.board().letterSlots();
    ASSERT_GE(slots.size(), 3U);
    ASSERT_NE(slots[0]->occupant(), nullptr);
    EXPECT_EQ(slots[0]->occupant()->arId, 2);
    EXPECT_EQ(slots[1]->occupant(), nullptr);
    ASSERT_NE(slots[2]->occupant(), nullptr);
    EXPECT_EQ(slots[2]->occupant()->arId, 0);
}

// The first number names task 2 while the progress opens task 3. The codes after it would fit a
// board, but they belong to another phrase, so none is used.
TEST(NumbersWorld, APlacementOfAnotherTaskRestoresNothing) {
    NumberGame play;
    play.setProgress("main", 3);
    play.setProgress("main_en", 3);
    PlayersAccount::account->setArrayParamOfName("main_en_placement", {2, 0, 1001});
    play.start();
    play.startTile("main");
    EXPECT_EQ(play.board().saveTokensPlacement2Array(), std::vector<std::int32_t>{});
}

// quest_1 is open without any progress of its own and quest_2 has progress 1, while quest_3 has
// neither its condition met nor progress, so it alone is locked.
TEST(SequenceSelector, LocksASequenceUntilItsConditionOrItsOwnProgressOpensIt) {
    NumberGame play;
    play.setProgress("main", 10);
    play.setProgress("quest_2", 1);
    play.start();
    EXPECT_FALSE(play.tile("main").isLocked());
    EXPECT_FALSE(play.tile("quest_1").isLocked());
    EXPECT_FALSE(play.tile("quest_2").isLocked());
    ASSERT_TRUE(play.tile("quest_3").isLocked());
    EXPECT_EQ(play.tile("quest_3").start().viewMode(), "blocked");
    EXPECT_EQ(play.tile("quest_1").start().viewMode(), "standard");

    // Touching start on a locked tile must change nothing, so the selector is still there; the
    // info button explains the lock instead.
    play.touch(play.tile("quest_3").start());
    EXPECT_NE(play.selector(), nullptr);
    EXPECT_TRUE(play.isIn<LevelSelectState>());
    play.touch(play.tile("quest_3").info());
    EXPECT_EQ(play.shownMessage().first, "TXID_SEQNM_THREE");
    EXPECT_TRUE(play.shownMessage().second.starts_with("TXID_CAP_LOCKED. \n")) << play.shownMessage().second;
    play.game.press("TXID_MSGANS_OK");
    play.touch(play.tile("quest_1").info());
    EXPECT_EQ(play.shownMessage().second, "");
}

// No keeps everything. Yes sets only the counter of this language back to 0 and opens task 0,
// while the bare quest_3 counter stays at 16, so the record of having finished survives.
TEST(SequenceSelector, AFinishedSequenceAsksBeforeStartingOverFromItsFirstTask) {
    NumberGame play;
    play.setProgress("main", 30);
    play.setProgress("quest_3", 16);
    play.setProgress("quest_3_en", 16);
    play.start();
    EXPECT_EQ(play.tile("quest_3").progressText().getCurrentText(), "16/16");
    play.startTile("quest_3");
    EXPECT_EQ(play.shownMessage().first, "TXID_CAP_SEQCOMPLETE");
    play.game.press("TXID_MSGANS_NO");
    EXPECT_NE(play.selector(), nullptr);
    EXPECT_EQ(play.progress("quest_3_en"), 16);

    play.startTile("quest_3");
    play.game.press("TXID_MSGANS_YES");
    EXPECT_EQ(play.selector(), nullptr);
    EXPECT_EQ(play.world().listKey(), "quest_3_en");
    EXPECT_EQ(play.world().taskIndex(), 0);
    EXPECT_EQ(play.progress("quest_3_en"), 0);
    EXPECT_EQ(play.progress("quest_3"), 16);
}

// A progress of 15 out of 16 opens the last task, index 15. Next then has no task to show, so the
// message comes first and closing it leads to the selector.
TEST(SequenceSelector, TheLastTaskOfASequenceEndsInTheAllSolvedMessageAndBackAtTheSelector) {
    NumberGame play;
    play.setProgress("main", 30);
    play.setProgress("quest_3_en", 15);
    play.start();
    play.startTile("quest_3");
    ASSERT_EQ(play.world().taskIndex(), 15);
    play.tapLetters(lastAnswerOf(play.world()));
    ASSERT_EQ(toUtf16(play.board().buildText()), lastAnswerOf(play.world()));
    play.game.press("TXID_CAP_NEXT");
    EXPECT_EQ(play.shownMessage().first, "TXID_MSGCAP_CONGRAT!");
    EXPECT_TRUE(play.isIn<SolvedState>());
    play.game.press("OK");
    ASSERT_NE(play.selector(), nullptr);
    EXPECT_TRUE(play.isIn<LevelSelectState>());
    EXPECT_EQ(play.tile("quest_3").progressText().getCurrentText(), "16/16");
}

// Progress on main marks a returning player, and for such a player the missing task language
// becomes "en". Compare the new player, who gets the interface language. The five tasks solved in
// Ukrainian therefore do not show: the tile reads 0/60.
TEST(SequenceSelector, AReturningPlayerWithoutATaskLanguageGetsEnglishWhateverTheInterfaceSpeaks) {
    NumberGame play;
    Translator::translator->changeLanguage("uk");
    play.setProgress("main", 2);
    play.setProgress("main_uk", 5);
    play.start();
    ASSERT_NE(play.selector(), nullptr);
    EXPECT_EQ(PlayersAccount::account->getParamOfName("tasksLanguage", "?"), "en");
    EXPECT_EQ(play.selector()->taskLanguage(), "en");
    EXPECT_EQ(play.tile("main").progressText().getCurrentText(), "0/60");
}

// Task language and interface language are separate: choosing Ukrainian tasks leaves the interface
// in English. The tile switches from 0/60 to 5/60 straight away, and starting it opens main_uk at
// index 5.
TEST(SequenceSelector, TheTaskLanguagePageSwitchesTheTilesAtOnceAndTheBoardAtTheNextStart) {
    NumberGame play;
    play.setProgress("main", 2);
    play.setProgress("main_uk", 5);
    play.start();
    EXPECT_EQ(play.tile("main").progressText().getCurrentText(), "0/60");
    play.touch(play.selector()->taskLanguageButton());
    play.game.press("Українська");
    EXPECT_EQ(PlayersAccount::account->getParamOfName("tasksLanguage", "?"), "uk");
    EXPECT_EQ(Translator::translator->getCurrentLanguage(), "en");
    EXPECT_EQ(play.selector()->taskLanguage(), "uk");
    EXPECT_EQ(play.tile("main").progressText().getCurrentText(), "5/60");
    play.startTile("main");
    EXPECT_EQ(play.world().listKey(), "main_uk");
    EXPECT_EQ(play.world().taskIndex(), 5);
}

} // namespace
} // namespace tally
