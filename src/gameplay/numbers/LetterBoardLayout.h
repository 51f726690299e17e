// Where the letter board puts its slots, its token stacks and its texts, as plain functions of the screen and phrase.
#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace tally {

/// A token's home cell and its place in that cell's stack.
struct TokenStackPlace {
    /// The rank of its letter among the distinct letters of the phrase, in alphabet order.
    int slotId = 0;
    /// From 0 at the bottom of the stack.
    int subSlotId = 0;
    int totSubSlots = 1;
};

/// What the layout needs to know; lengths in game units.
struct BoardLayoutInput {
    double gameWidth = 0;
    double gameHeight = 0;
    /// Letters and blanks only.
    std::u16string phrase;
    /// The big number's top and height before the layout moves it.
    double numberY = 0;
    double numberHeight = 0;
    /// One per token, in token order.
    std::vector<TokenStackPlace> tokens;
};

struct BoardLayout {
    /// Slot centres in slot order, all of one side.
    std::vector<Point> slots;
    double slotSide = 0;
    /// Token home positions in token order, all at one scale.
    std::vector<Point> tokenHomes;
    double homeScale = 0.5;
    /// A home cell is tokenSize + tokenGap across.
    double tokenSize = 100;
    double tokenGap = 20;
    /// How far the big number moves down from its base position.
    double numberShift = 0;
    double praiseY = 0;
    /// The lowest the Next button may stand, before the explanation pushes it down.
    double nextButtonLeastY = 0;
    /// The usual steps left a slot or token partly off the screen, so the tokens, and perhaps the slots, were made
    /// smaller.
    bool shrunkToFit = false;
};

/// The words between blanks; two blanks in a row, or a blank at either end, give an empty word.
[[nodiscard]] std::vector<std::u16string> wordsOf(std::u16string_view phrase);

/// The lines of a phrase broken at blanks, none longer than `maxLineLength` characters unless one word is. Blanks
/// inside a line stay; an empty word adds a blank to the open line, or is an empty line when none is open.
[[nodiscard]] std::vector<std::u16string> distributeTaskByLines(std::u16string_view phrase, int maxLineLength);

/// The number of distinct characters other than the blank.
[[nodiscard]] int findNumOfDifferentLetters(std::u16string_view phrase);

/// The token stacks of a phrase: one token per letter, letters in alphabet order, each letter's tokens upward.
[[nodiscard]] std::vector<TokenStackPlace> stackPlacesOf(std::u16string_view phrase, std::u16string_view alphabet);

/// Slots in centred rows under the number and token stacks in a grid below them, pushed down when there is room.
/// When that leaves a slot or token partly off the screen, the tokens and then the slots shrink until all fit.
[[nodiscard]] BoardLayout distributeSlotsOnScreen(const BoardLayoutInput& input);

/// Whether every slot and every home token lies wholly on a screen of that size.
[[nodiscard]] bool liesOnScreen(const BoardLayout& layout, double gameWidth, double gameHeight);

/// Below the tokens and below the explanation's end, and never lower than 100 units above the bottom.
[[nodiscard]] double nextButtonY(const BoardLayout& layout, double explanationBottom, double gameHeight);

} // namespace tally
