/*
 * Checks the board on which a player spells a number phrase with letter tokens. The tests show a
 * phrase through the fixture, move tokens by direct calls, drops, taps, saved codes or hints, and
 * read back which token sits in which slot. Slots are numbered along the phrase without its spaces
 * and tokens along the sorted letters, so in "two times four" slots 3 to 7 spell "times" and token
 * 0 is the e. A move changes occupancy at once, while position and scale follow over later frames,
 * so a test that reads the end of a glide runs the clock first.
 */
#include "gameplay/visual/numbers/NumberScreen.h"

#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/visual/numbers/BigNumberShower.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gui/GuiFixture.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/LetterMC.h"
#include "gui/text/MultilangTextField.h"
#include "managers/MyPool.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace tally {
namespace {

// Member order matters: the board is declared last and so destroyed first, while the gui, the pool
// and the fields its callbacks write to still exist.
struct NumberScreenTest : ::testing::Test {
    testing::GuiFixture gui{960, 1280};
    MyPool pool;
    std::string hintShown;
    int nextPresses = 0;
    std::shared_ptr<NumberScreen> board;

    NumberScreenTest() {
        // The textures and frames are registered before the board is created, so that they can be
        // found from its first use on.
        gui.textures["TEX_LETTERPLACE"] = gui.texture("slot", 200, 200, {100, 100});
        gui.textures["TEX_LETTERTOKENBASE"] = gui.texture("base", 200, 200, {100, 100});
        gui.addNumberedFrames("TXS_BIGDIGITS", 10, 240);
        gui.addNumberedFrames("TXS_TOKENBASE", 2, 200);
        board = NumberScreen::create({
            .alphabet = [] { return Ballanser::create<NumbersBallanser>()->alphabet4LetterTokens; },
            .showHintText = [this](const std::string& hint) { hintShown = hint; },
            .loadNextTask = [this] { ++nextPresses; },
        });
    }

    void show(std::string_view phrase, std::int32_t n = 14) { board->showTask(n, phrase, "TXID_EXPL", "TXID_HINT"); }

    // Both lookups go through at(), so a wrong index throws and fails the test instead of reading
    // past the list.
    LetterToken& token(int i) const { return *board->letterTokens().at(static_cast<std::size_t>(i)); }
    const std::shared_ptr<LetterPlace>& slot(int i) const {
        return board->letterSlots().at(static_cast<std::size_t>(i));
    }
    /// The token index in each slot, -1 for an empty one.
    std::vector<int> occupants() const {
        std::vector<int> result;
        for (const auto& s : board->letterSlots()) {
            const auto t = s->occupant();
            result.push_back(t ? t->arId : -1);
        }
        return result;
    }
    /// Checks the links between slots and tokens that every move must keep.
    void expectConsistent() const {
        // The link is held on both sides, so a move has to update slot and token together: the
        // slot's flag and occupant, and the token's place and home flag.
        for (const auto& s : board->letterSlots()) {
            EXPECT_EQ(s->isTaken, s->occupant() != nullptr);
            if (const auto t = s->occupant()) {
                EXPECT_EQ(t->place(), s);
                EXPECT_FALSE(t->isAtHome);
            }
        }
        for (const auto& t : board->letterTokens()) {
            EXPECT_EQ(t->isAtHome, t->place() == nullptr);
        }
    }
    /// Lets every glide finish.
    void settle() { gui.advance(500); }
};

TEST_F(NumberScreenTest, BuildsOneSlotPerLetterAndStacksTokensByLetterBoundToWordsFromTheLast) {
    show("two times four");
    EXPECT_EQ(hintShown, "TXID_HINT");
    ASSERT_EQ(board->letterSlots().size(), 12U);
    std::u16string letters;
    for (const auto& t : board->letterTokens()) {
        letters += t->letter;
    }
    // Equal letters stand side by side here: the two o are tokens 4 and 5, the two t are tokens 8
    // and 9. The tests below rely on these indices.
    EXPECT_EQ(letters, u"efimoorsttuw");
    std::u16string wanted;
    for (const auto& s : board->letterSlots()) {
        wanted += s->correctLetter;
    }
    // Spaces get no slot, so the words of 3, 5 and 4 letters start at slots 0, 3 and 8.
    EXPECT_EQ(wanted, u"twotimesfour");

    // The lower o (token 4) belongs to "four", the upper one to the earlier "two"; the same for the t of "times".
    EXPECT_EQ(std::make_pair(token(4).corWordId, token(4).corSmbId), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(token(5).corWordId, token(5).corSmbId), std::make_pair(0, 2));
    EXPECT_EQ(std::make_pair(token(8).corWordId, token(8).corSmbId), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(token(9).corWordId, token(9).corSmbId), std::make_pair(0, 0));
    // Twelve different pairs of word and letter position mean that no two tokens are bound to the
    // same spot, even where their letters are equal.
    std::set<std::pair<int, int>> targets;
    for (const auto& t : board->letterTokens()) {
        targets.insert({t->corWordId, t->corSmbId});
        // A token has the colour of the one bound to the first letter of its word, so a colour
        // marks a word and not a letter.
        EXPECT_EQ(t->myColor, board->findLetterTokenOfCorPlace(t->corWordId, 0)->myColor);
    }
    EXPECT_EQ(targets.size(), 12U);
    EXPECT_NE(token(8).myColor, token(9).myColor);

    EXPECT_EQ(board->buildCurrentTaskText(), "14 = *** ***** **** (efimoorsttuw)");
    EXPECT_TRUE(board->targetNumberTxt().isVisible());
    EXPECT_EQ(board->targetNumberTxt().digits().size(), 2U);
    EXPECT_FALSE(board->nextButton().isVisible());
}

TEST_F(NumberScreenTest, ANewTaskReusesThePooledSlotsAndTokensAndHidesTheSolvedLook) {
    show("seven", 7);
    EXPECT_EQ(board->buildCurrentTaskText(), "7 = ***** (eensv)");
    board->showNextButton();
    EXPECT_TRUE(board->nextButton().isVisible());
    EXPECT_TRUE(board->praiseText().isVisible());
    EXPECT_EQ(board->praiseText().getCurrentText(), "TXID_MATHRES_CORRECT!");
    board->nextButton().performOnUpFunction();
    EXPECT_EQ(nextPresses, 1);

    show("three", 3);
    // Both phrases have five letters, so the counts stay at 5 if the second task takes over the
    // objects of the first.
    EXPECT_EQ(pool.countOf<LetterToken>(), 5);
    EXPECT_EQ(pool.countOf<LetterPlace>(), 5);
    EXPECT_FALSE(board->nextButton().isVisible());
    EXPECT_FALSE(board->praiseText().isVisible());
    // Five slots, five tokens and five other children: anything of the first task left on the
    // board would raise the sum.
    EXPECT_EQ(board->numChildren(), 5 + 5 + 5);
}

TEST_F(NumberScreenTest, MovesSwapOrSendHomeAndTokensGlideOntoTheirSlot) {
    show("two times four");
    // The base position is read at the time of the call, so the comparison uses the home that the
    // token has then.
    const auto home = [&](int i) { return (Point{token(i).baseX, token(i).baseY}); };
    token(0).go2Place(slot(2));
    token(1).go2Place(slot(5));
    // From a slot onto a taken one: the two swap.
    token(0).go2Place(slot(5));
    EXPECT_EQ(occupants()[2], 1);
    EXPECT_EQ(occupants()[5], 0);
    // From home onto a taken one: the occupant goes home.
    token(3).go2Place(slot(5));
    EXPECT_EQ(occupants()[5], 3);
    EXPECT_TRUE(token(0).isAtHome);
    // Onto its own slot: it stays.
    token(3).go2Place(slot(5));
    EXPECT_EQ(occupants()[5], 3);
    expectConsistent();

    // The occupants above were right without a frame having run; position and scale are compared
    // after the glide has ended.
    settle();
    // A glide ends on whole units, cut off and not rounded, both on a slot and at home.
    EXPECT_EQ((Point{token(3).x(), token(3).y()}), (Point{std::trunc(slot(5)->x()), std::trunc(slot(5)->y())}));
    EXPECT_DOUBLE_EQ(token(3).scaleX(), slot(5)->scaleX());
    EXPECT_EQ((Point{token(0).x(), token(0).y()}), (Point{std::trunc(home(0).x), std::trunc(home(0).y)}));
    EXPECT_DOUBLE_EQ(token(0).scaleX(), token(0).homeScale);

    // A fixed occupant keeps its slot.
    token(3).setFixed();
    EXPECT_EQ(token(3).cover().currentFrame(), 1);
    // Token 6 comes from home onto a slot whose occupant may not leave, so the move is refused and
    // it stays at home.
    token(6).go2Place(slot(5));
    EXPECT_EQ(occupants()[5], 3);
    EXPECT_TRUE(token(6).isAtHome);
}

TEST_F(NumberScreenTest, AGlideTakesSevenTicksEasedInAndOut) {
    show("two times four");
    token(0).setPosition(0, 0);
    token(0).setScreenPosition(0, 0);
    slot(0)->setScreenPosition(700, 0);
    token(0).go2Place(slot(0));
    EXPECT_FALSE(token(0).isAtHome);
    // Three ticks end at 50 ms and the extra millisecond carries the clock past the third. The
    // expected x is 700 * 18 / 49, about 257.1.
    gui.advance(1000 * 3 / 60 + 1);
    // After three of seven steps the logistic curve has covered 2 (3/7)^2.
    EXPECT_NEAR(token(0).x(), 700 * 2 * 9.0 / 49, 1e-6);
    // The integer division gives 66 + 1, so 118 ms have passed in all, just beyond the seventh
    // tick at 116.7 ms.
    gui.advance(1000 * 4 / 60 + 1);
    EXPECT_DOUBLE_EQ(token(0).x(), 700);
}

TEST_F(NumberScreenTest, ADragLandsInTheNearestSlotWithinReachCountedInWholeUnits) {
    show("two times four");
    struct Case {
        const char* what;
        Point first;
        Point second;
        Point drop;
        int landsIn;
    };
    // The offsets are cut to whole units before the distance is taken, and the distance is cut
    // again when it is kept. In the first case the raw offsets 150.4 and 17.9 would give 151.46,
    // kept as 151 and out of reach. A later slot wins if its uncut distance is below the kept
    // whole one, which is why 10.30 loses to 10.
    const std::vector<Case> cases{
        {"150 and 17 make 150.96, kept as 150", {0, 0}, {3000, 0}, {150.4, 17.9}, 0},
        {"151 and 0 is out of reach", {0, 0}, {3000, 0}, {151, 0}, -1},
        {"10.63 is kept as 10, and 10.30 is not below it", {7, 8}, {5, 9}, {0, 0}, 0},
        {"9.49 is below the kept 10", {7, 8}, {3, 9}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        // Every slot is parked far out of reach, so that just the two placed next can compete for
        // the drop.
        for (const auto& s : board->letterSlots()) {
            s->setScreenPosition(5000, 5000);
        }
        slot(0)->setScreenPosition(c.first.x, c.first.y);
        slot(1)->setScreenPosition(c.second.x, c.second.y);
        // The token may still sit in the slot of the previous case, so it is sent home first; the
        // drop point is set afterwards, and no frame runs in between to move it.
        token(0).goHome();
        token(0).setPosition(c.drop.x, c.drop.y);
        const auto landed = board->dropDraggedLetter(token(0));
        EXPECT_EQ(landed ? landed->arId : -1, c.landsIn) << c.what;
        EXPECT_EQ(token(0).isAtHome, c.landsIn < 0) << c.what;
    }
}

TEST_F(NumberScreenTest, ATapFillsTheFirstFreeSlotOrSendsTheTokenHome) {
    show("seven", 7);
    token(0).go2Place(slot(0));
    token(1).go2Place(slot(1));
    // Slots 0 and 1 are taken, so the tap puts the token in slot 2; a second tap on the placed
    // token returns null and sends it home.
    EXPECT_EQ(board->dropStaticLetter(token(3)), slot(2));
    EXPECT_EQ(board->dropStaticLetter(token(3)), nullptr);
    EXPECT_TRUE(token(3).isAtHome);
    EXPECT_EQ(board->findFirstFreePlaceFrom(3), 3);
    board->dropStaticLetter(token(2));
    board->dropStaticLetter(token(3));
    board->dropStaticLetter(token(4));
    // With all five slots filled the search gives -1 instead of an index.
    EXPECT_EQ(board->findFirstFreePlaceFrom(0), -1);
    token(0).goHome();
    token(4).goHome();
    // Slots 0 and 4 are free now. From 1 the search meets 4 first, while a start at 5, one past
    // the last slot, wraps round to 0. The tap below takes slot 0, so it searches from the
    // beginning.
    EXPECT_EQ(board->findFirstFreePlaceFrom(1), 4);
    EXPECT_EQ(board->findFirstFreePlaceFrom(5), 0);
    EXPECT_EQ(board->dropStaticLetter(token(4)), slot(0));
    EXPECT_EQ(occupants(), (std::vector<int>{4, 1, 2, 3, -1}));
    expectConsistent();
}

TEST_F(NumberScreenTest, TheAnswerTextAndThePlacementCodesFollowTheSlots) {
    show("seven", 7);
    // Tokens e e n s v: spell the phrase but for the last slot.
    token(3).go2Place(slot(0));
    token(0).go2Place(slot(1));
    token(4).go2Place(slot(2));
    token(1).go2Place(slot(3));
    // An empty slot reads as a space, so the text has one character per slot.
    EXPECT_EQ(board->buildText(), "seve ");
    // A code is the slot times 1000 plus the token: token 4 in slot 2 gives 2004. The empty slot 4
    // adds no code.
    EXPECT_EQ(board->saveTokensPlacement2Array(), (std::vector<std::int32_t>{3, 1000, 2004, 3001}));
    token(2).go2Place(slot(4));
    EXPECT_EQ(board->buildText(), "seven");

    show("two times four");
    // Two codes are valid: 5003 is token 3 in slot 5 and 11000 is token 0 in slot 11. The others
    // name a slot that does not exist, are negative, are not finite or exceed 32 bits, and must be
    // skipped without spoiling the valid ones.
    const std::vector<double> codes{5003,
                                    11000,
                                    99000,
                                    -1003,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e12};
    EXPECT_EQ(board->placeLettersInSlots(codes), 2);
    std::vector<int> expected(12, -1);
    expected[5] = 3;
    expected[11] = 0;
    EXPECT_EQ(occupants(), expected);
    expectConsistent();
}

TEST_F(NumberScreenTest, ALetterHintPutsTheBoundTokenInAndRefillsARightSlotItLeaves) {
    show("two times four");
    // Token 8 is the t of "times" (slot 3), token 9 the t of "two" (slot 0).
    token(8).go2Place(slot(0));
    // Slot 0 already shows a right t, though by the token bound to slot 3. Moving that token would
    // blank a right letter, so token 9 comes from home to replace it.
    board->fillCorrectPlace(*slot(3));
    EXPECT_EQ(occupants()[0], 9);
    EXPECT_EQ(occupants()[3], 8);

    // A misplaced t refills slot 0 and passes through the bound token's way; the slot it left ends empty.
    show("two times four");
    token(8).go2Place(slot(0));
    token(9).go2Place(slot(5));
    board->fillCorrectPlace(*slot(3));
    EXPECT_EQ(occupants()[0], 9);
    EXPECT_EQ(occupants()[3], 8);
    EXPECT_EQ(occupants()[5], -1);
    expectConsistent();

    // On a slot that already holds its bound token nothing changes.
    const auto before = occupants();
    board->fillCorrectPlace(*slot(3));
    EXPECT_EQ(occupants(), before);
    EXPECT_EQ(board->letterTokens().back()->arId, 11);
}

TEST_F(NumberScreenTest, AWordHintFillsEverySlotOfTheWord) {
    show("two times four");
    // The s of "times" sits in the "four" part; the second o already shows a right letter in slot 2.
    token(7).go2Place(slot(8));
    token(4).go2Place(slot(2));
    board->fillCorrectPlace(*slot(5), true);
    // Slots 0 and 1 are empty, slot 2 keeps its o, slots 3 to 7 spell the word, and slot 8 is
    // empty again because its s was needed in slot 7.
    EXPECT_EQ(board->buildText(), "  otimes    ");
    board->openCorrectWord(0);
    board->openCorrectWord(2);
    EXPECT_EQ(board->buildText(), "twotimesfour");
    expectConsistent();
}

TEST_F(NumberScreenTest, AResizeLaysTheBoardOutAgainAndTokensKeepTheirSlots) {
    show("two times four");
    token(0).go2Place(slot(4));
    settle();
    gui.sizes.setupScales({.stageWidth = 1706, .stageHeight = 960, .visibleWidth = 1706, .visibleHeight = 960});
    board->alignOnScreen();
    EXPECT_EQ(occupants()[4], 0);
    // No frame runs after the layout, so the token is put on its slot at once, at the slot's exact
    // coordinates and not at cut ones as after a glide.
    EXPECT_EQ((Point{token(0).x(), token(0).y()}), (Point{slot(4)->x(), slot(4)->y()}));
    EXPECT_DOUBLE_EQ(token(0).scaleX(), slot(4)->scaleX());
    EXPECT_EQ((Point{token(1).x(), token(1).y()}), (Point{token(1).baseX, token(1).baseY}));
    EXPECT_TRUE(liesOnScreen(board->layout(), 1706, 960));
    // The number is centred at 1706 / 2, and its shadow lies two units further right.
    EXPECT_DOUBLE_EQ(board->targetNumberTxt().x(), 853);
    EXPECT_DOUBLE_EQ(board->targetNumberShadowTxt().x(), 855);
}

} // namespace
} // namespace tally
