#include "gameplay/numbers/LetterBoardLayout.h"

#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/TaskLists.h"
#include "gameplay/numbers/TaskPhrases.h"
#include "platform/Text.h"
#include "platform/loop/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tally {
namespace {

/// The big number stands 30 units from the top, and its digits are 120 high at their shown scale.
constexpr double numberY = 30;
constexpr double numberHeight = 120;

const std::u16string& alphabet() {
    static const auto catalogue = Ballanser::create<NumbersBallanser>();
    return catalogue->alphabet4LetterTokens;
}

BoardLayout layoutOf(std::string_view phrase, double width, double height, double shownNumberHeight = numberHeight) {
    const std::u16string letters = toUtf16(phrase);
    return distributeSlotsOnScreen({.gameWidth = width,
                                    .gameHeight = height,
                                    .phrase = letters,
                                    .numberY = numberY,
                                    .numberHeight = shownNumberHeight,
                                    .tokens = stackPlacesOf(letters, alphabet())});
}

TEST(LetterBoardLayout, BreaksLinesAtBlanksKeepingEmptyWords) {
    struct Case {
        std::u16string phrase;
        int maxLength;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases{
        {u"two times four", 9, {u"two times", u"four"}},
        {u"thirteenchars x", 9, {u"thirteenchars", u"x"}},
        {u"seven ", 9, {u"seven "}},
        {u"nine five ", 9, {u"nine five", u""}},
        {u"a  b", 9, {u"a  b"}},
        {u" ab", 9, {u"", u"ab"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(distributeTaskByLines(c.phrase, c.maxLength), c.lines) << toUtf8(c.phrase);
    }
}

TEST(LetterBoardLayout, StacksTokensByLetterInAlphabetOrder) {
    const auto places = stackPlacesOf(u"two times four", alphabet());
    ASSERT_EQ(places.size(), 12U);
    // e f i m o o r s t t u w
    EXPECT_EQ(places[4].slotId, 4);
    EXPECT_EQ(places[5].slotId, 4);
    EXPECT_EQ(places[5].subSlotId, 1);
    EXPECT_EQ(places[5].totSubSlots, 2);
    EXPECT_EQ(places[11].slotId, 9);
    EXPECT_EQ(findNumOfDifferentLetters(u"two times four"), 10);
}

TEST(LetterBoardLayout, PlacesSlotRowsAndStacksThenPushesThemDown) {
    const BoardLayout layout = layoutOf("two times four", 960, 1280);
    EXPECT_DOUBLE_EQ(layout.slotSide, 100);
    std::vector<double> xs;
    for (const Point& slot : layout.slots) {
        xs.push_back(slot.x);
    }
    EXPECT_EQ(xs, (std::vector<double>{80, 180, 280, 480, 580, 680, 780, 880, 330, 430, 530, 630}));
    EXPECT_DOUBLE_EQ(layout.slots[8].y - layout.slots[0].y, 110);

    EXPECT_DOUBLE_EQ(layout.homeScale, 0.5);
    // Eight columns of 120 from the left edge; the lower o and t are shifted 10 right and down.
    EXPECT_DOUBLE_EQ(layout.tokenHomes[0].x, 60);
    EXPECT_DOUBLE_EQ(layout.tokenHomes[4].x, 4.5 * 120 + 10);
    EXPECT_DOUBLE_EQ(layout.tokenHomes[4].y, layout.tokenHomes[5].y + 10);
    EXPECT_DOUBLE_EQ(layout.tokenHomes[11].x, 1.5 * 120);

    // Unmoved, the last slot row would be at 150 + 1.5 * 110 and the lowest home at that + 150 + 120.
    const double shift = 1280 - 250 - (150 + 165 + 150 + 120);
    EXPECT_DOUBLE_EQ(layout.tokenHomes[11].y, 1280 - 250);
    EXPECT_DOUBLE_EQ(layout.slots[11].y, 150 + 165 + 2 * shift / 3);
    EXPECT_DOUBLE_EQ(layout.numberShift, shift / 3);
    EXPECT_DOUBLE_EQ(layout.praiseY, 150 + 165 + 2 * shift / 3 + 110);
    EXPECT_DOUBLE_EQ(nextButtonY(layout, 0, 1280), 1280 - 250 + 150);
    EXPECT_DOUBLE_EQ(nextButtonY(layout, 2000, 1280), 1280 - 100);
}

TEST(LetterBoardLayout, LimitsTheSlotSideByTheLongestWord) {
    const BoardLayout layout = layoutOf("thirteenchars", 960, 1706);
    EXPECT_DOUBLE_EQ(layout.slotSide, 960.0 / 13);
}

TEST(LetterBoardLayout, ShrinksTokensToTheRoomLeftUnderTheSlots) {
    // 60 characters on 960 x 960: side 0.9 * sqrt(960 * 960 / 2 / 60) in six lines, so the tokens start at
    // 150 + 5.5 * (side + 10) + 50 + side and share what is left among 15 stacks. The first shrink scales the cell
    // to that room; its 8 columns still need two rows, so the second spreads the last row's 7 stacks over 9 columns.
    const BoardLayout layout = layoutOf("two thousand minus one thousand nine hundred and ninety-nine", 960, 960);
    const double side = 0.9 * std::sqrt(960 * 960 / 2.0 / 60);
    EXPECT_DOUBLE_EQ(layout.slotSide, side);
    const double freeHeight = 960 - (150 + 5.5 * (side + 10) + 50 + side);
    const double factor = std::sqrt(960 * freeHeight / 15) / 120 * 8 / 9;
    EXPECT_DOUBLE_EQ(layout.tokenSize, 100 * factor);
    EXPECT_DOUBLE_EQ(layout.tokenGap, 20 * factor);
    EXPECT_DOUBLE_EQ(layout.homeScale, 0.5 * factor);
    EXPECT_FALSE(layout.shrunkToFit);
    EXPECT_TRUE(liesOnScreen(layout, 960, 960));
}

TEST(LetterBoardLayout, ShrinksTokensBeforeSlotsWhenTheUsualStepsRunOffTheScreen) {
    // 61 characters with a number 100 high on 1280 x 960: the two shrinks leave the last token row below the
    // bottom edge, which would make the task unsolvable.
    const BoardLayout layout =
        layoutOf("дев'ятсот дев'яносто дев'ять мінус дев'ятсот дев'яносто вісім", 1280, 960, 100);
    EXPECT_TRUE(layout.shrunkToFit);
    EXPECT_TRUE(liesOnScreen(layout, 1280, 960));
    EXPECT_DOUBLE_EQ(layout.slotSide, 0.9 * std::sqrt(1280 * 960 / 2.0 / 61));

    // With no room under the slots at all, the slots give way as well.
    const BoardLayout cramped = layoutOf("two thousand minus one thousand nine hundred and ninety-nine", 960, 960, 400);
    EXPECT_TRUE(liesOnScreen(cramped, 960, 960));
    EXPECT_LT(cramped.slotSide, 0.9 * std::sqrt(960 * 960 / 2.0 / 60));
}

TEST(LetterBoardLayout, EveryTaskLiesOnEveryScreenShape) {
    const std::vector<std::pair<double, double>> screens{{960, 960},  {1280, 960}, {1706, 960}, {2240, 960},
                                                         {960, 1280}, {960, 1706}, {960, 2077}};
    Random random(11);
    int tasks = 0;
    for (const TaskList& list : builtInTaskLists()) {
        for (const TaskRecord& task : list.tasks) {
            const std::string phrase = acceptedPhrasesOf(task, alphabet(), random).front();
            for (const auto& [width, height] : screens) {
                const BoardLayout layout = layoutOf(phrase, width, height);
                ASSERT_TRUE(liesOnScreen(layout, width, height))
                    << list.key << " " << task.n << " '" << phrase << "' on " << width << " x " << height;
            }
            ++tasks;
        }
    }
    EXPECT_GE(tasks, 392);
}

} // namespace
} // namespace tally
