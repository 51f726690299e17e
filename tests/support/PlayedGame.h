// Reaches into a game run by the driver for what a player can see: the board, the progress and the bulbs.
#pragma once

#include "support/GameDriver.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tally {

class NumberScreen;
class NumbersWorld;

namespace testing {

/// The number world being played; none before START or while another world loads.
[[nodiscard]] NumbersWorld* numbersWorld();
/// The board of the number world when it shows a task.
[[nodiscard]] NumberScreen* shownBoard();

/// Presses START and waits until the world stands with its first task.
void startPlaying(GameDriver& game);
/// Taps the tokens into their slots in slot order, as a player who knows the answer would.
void solveShownTask(GameDriver& game);

/// What has to survive any fault: the progress of the main sequence and the bulbs.
struct Progress {
    std::int32_t mainSolved = 0;
    std::int32_t mainEnSolved = 0;
    double bulbs = 0;

    friend bool operator==(const Progress&, const Progress&) = default;
};
[[nodiscard]] Progress currentProgress();
[[nodiscard]] std::string describe(const Progress& progress);

/// The untranslated caption and text of every visible message box.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> shownMessages();

/// How many pixels of the picture have exactly this colour.
[[nodiscard]] int pixelsOfColor(const Bitmap& picture, std::uint32_t color);

/// Every token on a slot or at its home, the slot and token flags agreeing, and no two tokens on one slot; empty
/// when it holds, else what broke.
[[nodiscard]] std::string boardFault(const NumberScreen& board);

} // namespace testing
} // namespace tally
