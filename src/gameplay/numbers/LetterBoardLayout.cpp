// Lays out the letter board: slot rows, token stacks, the number's shift and the places of the texts.
#include "gameplay/numbers/LetterBoardLayout.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tally {
namespace {

constexpr double greatestSlotSide = 100;
constexpr double slotRowSpacing = 10;
constexpr double slotsToTokensMargin = 50;
constexpr double fullTokenSize = 100;
constexpr double fullTokenGap = 20;
constexpr double fullHomeScale = 0.5;
/// The stacks are pushed down until the lowest home stands this far above the bottom.
constexpr double bottomReserve = 250;
constexpr double praiseBelowSlots = 110;
constexpr double nextButtonBelowTokens = 150;
constexpr double nextButtonBottomReserve = 100;
/// Token and slot art is this many units across at scale 1.
constexpr double tileArtSide = 200;

// The extra shrinking that keeps every slot and token on the screen: tokens step down to a size still easy to pick up,
// and only when they cannot fit so do the slots, which gives the tokens the height the slot rows free.
constexpr double tokenShrinkStep = 0.98;
constexpr double smallestTokenCell = 72;
constexpr double slotShrinkStep = 0.95;
constexpr double smallestSlotShrink = 0.3;

// Size, gap and scale share every factor, which keeps size equal to the art's width at the home
// scale: 200 * 0.5 = 100 at full size.
struct TokenCell {
    double size = fullTokenSize;
    double gap = fullTokenGap;
    double scale = fullHomeScale;

    [[nodiscard]] double across() const { return size + gap; }
    void shrinkBy(double factor) {
        size *= factor;
        gap *= factor;
        scale *= factor;
    }
};

// At least one column, since callers divide by the result: width 800 with cells 120 across gives
// 6, and a cell wider than the screen gives 1.
int columnsFor(double width, const TokenCell& cell) {
    return std::max(1, toInt32(std::floor(width / cell.across())));
}

/// The cell that fits the stacks into the free height: first scaled to the room per stack, then, when the rows
/// still overflow, narrowed so that the last row's stacks spread over the others.
TokenCell shrunkCell(double width, double freeHeight, int stacks) {
    TokenCell cell;
    if (freeHeight <= 0 || stacks <= 0) {
        return cell;
    }
    // The side of a square cell if the stacks shared the free area evenly. Width 800, height 300
    // and 20 stacks give about 109.5, so the 120 cell shrinks to that; 7 columns then need 3 rows,
    // or 329 units, and the second shrink applies.
    const double roomPerStack = std::sqrt(width * freeHeight / stacks);
    if (roomPerStack >= cell.across()) {
        return cell;
    }
    cell.shrinkBy(roomPerStack / cell.across());
    const int columns = columnsFor(width, cell);
    const int rows = (stacks + columns - 1) / columns;
    if (freeHeight < rows * cell.across()) {
        const int remainder = stacks % columns;
        const int newColumns = columns > 1 ? columns + (remainder + columns - 2) / (columns - 1) : stacks;
        cell.shrinkBy(static_cast<double>(columns) / newColumns);
    }
    return cell;
}

// Builds one complete layout for a slot side and an extra token shrink, without judging whether it
// fits; distributeSlotsOnScreen calls it with smaller values until liesOnScreen agrees or the
// sizes run out.
BoardLayout arrange(const BoardLayoutInput& input, const std::vector<std::u16string>& lines, double side,
                    double cellShrink) {
    const double width = input.gameWidth;
    const double height = input.gameHeight;
    BoardLayout layout;
    layout.slotSide = side;

    const double numberBottom = input.numberY + input.numberHeight;
    double lastRowY = numberBottom;
    for (int row = 0; row < countOf(lines); ++row) {
        const auto& line = lines[static_cast<std::size_t>(row)];
        // Half the line's span in slots: 5 characters give 2, so the slots stand from -2 to 2
        // sides off the middle, and 4 characters give 1.5.
        const double centring = (countOf(line) - 1) / 2.0;
        for (int i = 0; i < countOf(line); ++i) {
            // A blank gets no slot but still uses up its index, which leaves a gap one slot wide
            // between words.
            if (line[static_cast<std::size_t>(i)] == u' ') {
                continue;
            }
            lastRowY = numberBottom + (side + slotRowSpacing) * (row + 0.5);
            layout.slots.push_back({width / 2 + side * (i - centring), lastRowY});
        }
    }

    const double tokensTop = lastRowY + slotsToTokensMargin + side;
    // The cell is fitted to the height first and cellShrink comes on top; columns are counted
    // after both, since a smaller cell may allow more of them.
    TokenCell cell = shrunkCell(width, height - tokensTop, findNumOfDifferentLetters(input.phrase));
    cell.shrinkBy(cellShrink);
    const int columns = columnsFor(width, cell);
    double lowestHome = tokensTop;
    int lastRow = 0;
    for (const TokenStackPlace& place : input.tokens) {
        const int column = place.slotId % columns;
        // Ends as the row of the last token, which is the lowest row only if the tokens come in
        // rising slotId order, as stackPlacesOf gives them.
        lastRow = place.slotId / columns;
        const int stackHeight = std::max(1, place.totSubSlots);
        // Spreads a stack diagonally within the gap: with 3 tokens and a gap of 20 the bottom one
        // is moved 13.3 right and down, the next 6.7 and the top one 0.
        const double offset = (stackHeight - place.subSlotId - 1) * cell.gap / stackHeight;
        const Point home{(column + 0.5) * cell.across() + offset, tokensTop + lastRow * cell.across() + offset};
        layout.tokenHomes.push_back(home);
        lowestHome = std::max(lowestHome, home.y);
    }

    // Spare height is shared out so that the parts move apart: a shift of 90 moves the number 30,
    // the slots 60 and the homes 90. Negative room moves nothing.
    const double room = height - bottomReserve - lowestHome;
    const double shift = room > 0 ? room : 0;
    for (Point& slot : layout.slots) {
        slot.y += 2 * shift / 3;
    }
    for (Point& home : layout.tokenHomes) {
        home.y += shift;
    }
    layout.homeScale = cell.scale;
    layout.tokenSize = cell.size;
    layout.tokenGap = cell.gap;
    layout.numberShift = shift / 3;
    layout.praiseY = lastRowY + 2 * shift / 3 + praiseBelowSlots;
    layout.nextButtonLeastY = tokensTop + lastRow * cell.across() + shift + nextButtonBelowTokens;
    return layout;
}

// A row that exactly fills the width has its outer edges on 0 and the width, where rounding alone
// could fail the test; the tolerance absorbs that.
bool insideSpan(double centre, double half, double end) {
    constexpr double tolerance = 1e-9;
    return centre - half >= -tolerance && centre + half <= end + tolerance;
}

} // namespace

std::vector<std::u16string> wordsOf(std::u16string_view phrase) {
    std::vector<std::u16string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = phrase.find(u' ', start);
        if (blank == std::u16string_view::npos) {
            words.emplace_back(phrase.substr(start));
            return words;
        }
        words.emplace_back(phrase.substr(start, blank - start));
        start = blank + 1;
    }
}

std::vector<std::u16string> distributeTaskByLines(std::u16string_view phrase, int maxLineLength) {
    std::vector<std::u16string> lines;
    bool lineOpen = false;
    for (const std::u16string& word : wordsOf(phrase)) {
        // The 1 is the joining blank: "forty five" needs 5 + 1 + 4 = 10 characters, so it stays on
        // one line at a limit of 10 and breaks at 9.
        if (lineOpen && countOf(lines.back()) + 1 + countOf(word) > maxLineLength) {
            lineOpen = false;
        }
        if (lineOpen) {
            lines.back() += u' ';
            lines.back() += word;
        } else {
            lines.push_back(word);
        }
        // A line that holds nothing counts as closed, so the next word starts a line of its own.
        lineOpen = !lines.back().empty();
    }
    return lines;
}

int findNumOfDifferentLetters(std::u16string_view phrase) {
    std::set<char16_t> letters(phrase.begin(), phrase.end());
    letters.erase(u' ');
    return countOf(letters);
}

std::vector<TokenStackPlace> stackPlacesOf(std::u16string_view phrase, std::u16string_view alphabet) {
    std::vector<TokenStackPlace> places;
    int stack = 0;
    for (const char16_t letter : alphabet) {
        const int count = toInt32(static_cast<double>(std::count(phrase.begin(), phrase.end(), letter)));
        // Letters absent from the phrase take no number, so the stacks stay consecutive: "three"
        // puts two tokens for e in stack 0, then h, r and t in stacks 1, 2 and 3.
        if (count == 0) {
            continue;
        }
        for (int k = 0; k < count; ++k) {
            places.push_back({.slotId = stack, .subSlotId = k, .totSubSlots = count});
        }
        ++stack;
    }
    return places;
}

BoardLayout distributeSlotsOnScreen(const BoardLayoutInput& input) {
    const double width = input.gameWidth;
    const double height = input.gameHeight;
    const double characters = std::max(1, countOf(input.phrase));
    double side = std::min(greatestSlotSide, 0.9 * std::sqrt(width * height * 0.5 / characters));
    const auto lines = distributeTaskByLines(input.phrase, toInt32(std::floor(width / side)));
    int longestLine = 0;
    for (const auto& line : lines) {
        longestLine = std::max(longestLine, countOf(line));
    }
    if (longestLine > 0) {
        // One word can exceed the line limit, so the side narrows until the longest line is no
        // wider than the screen.
        side = std::min(side, width / longestLine);
    }

    BoardLayout layout = arrange(input, lines, side, 1);
    if (liesOnScreen(layout, width, height)) {
        return layout;
    }
    for (double slotShrink = 1; slotShrink >= smallestSlotShrink; slotShrink *= slotShrinkStep) {
        for (double tokenShrink = 1;; tokenShrink *= tokenShrinkStep) {
            layout = arrange(input, lines, side * slotShrink, tokenShrink);
            layout.shrunkToFit = true;
            if (liesOnScreen(layout, width, height)) {
                return layout;
            }
            // Tested after the try, so one size below the limit is still tried, and a cell that
            // starts below it gets one try for each slot size.
            if (layout.tokenSize + layout.tokenGap < smallestTokenCell) {
                break;
            }
        }
    }
    // No pair of sizes fitted, so the last try is returned and may still reach off the screen.
    layout.shrunkToFit = true;
    return layout;
}

bool liesOnScreen(const BoardLayout& layout, double gameWidth, double gameHeight) {
    const auto fits = [&](const Point& centre, double half) {
        return insideSpan(centre.x, half, gameWidth) && insideSpan(centre.y, half, gameHeight);
    };
    const double tokenHalf = tileArtSide * layout.homeScale / 2;
    return std::all_of(layout.slots.begin(), layout.slots.end(),
                       [&](const Point& slot) { return fits(slot, layout.slotSide / 2); }) &&
           std::all_of(layout.tokenHomes.begin(), layout.tokenHomes.end(),
                       [&](const Point& home) { return fits(home, tokenHalf); });
}

double nextButtonY(const BoardLayout& layout, double explanationBottom, double gameHeight) {
    // The bottom limit wins over the explanation: with a height of 800, an explanation that ends
    // at 720 still gives 700.
    return std::min(std::max(layout.nextButtonLeastY, explanationBottom), gameHeight - nextButtonBottomReserve);
}

} // namespace tally
