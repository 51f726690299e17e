// The screens that are measured: the start page as the game shows it, and the letter board with the longest task.
#pragma once

#include "support/GameDriver.h"

#include <memory>
#include <string>

namespace tally {
class NumberScreen;
}

namespace tally::bench {

/// Landscape, the desktop's shape.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 960;

/// One frame as the desktop device runs it: the clock moves on a sixtieth of a second, the due timers run, then the
/// display list's frame. Returns whether a picture was presented.
bool runFrame(testing::GameDriver& game, int index);

/// The game on the desktop group, standing on its start page.
[[nodiscard]] std::unique_ptr<testing::GameDriver> startPage();

/// The number world after START, showing the task whose board phrase has the most letters of all.
class BoardScene {
public:
    BoardScene();
    ~BoardScene();

    [[nodiscard]] testing::GameDriver& game() { return *driver; }
    [[nodiscard]] NumberScreen& board() { return *letterBoard; }
    [[nodiscard]] const std::string& phrase() const { return longestPhrase; }

private:
    std::unique_ptr<testing::GameDriver> driver;
    std::shared_ptr<NumberScreen> letterBoard;
    std::string longestPhrase;
};

} // namespace tally::bench
