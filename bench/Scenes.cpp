/*
 * Brings a driven game to the screens that are measured and steps it frame by frame. BoardScene
 * builds on startPage(): it presses START, looks up the longest task with the running world's own
 * alphabet and shows it, letting the game settle after each step.
 */
#include "Scenes.h"

#include "NewGameScreen.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/numbers/TaskLists.h"
#include "gameplay/numbers/TaskPhrases.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "platform/loop/Random.h"

#include <cassert>

namespace tally::bench {

namespace {

/// Long enough for the start page's entrance to finish, so the page stands still.
constexpr Milliseconds settle = 3000;

struct LongestTask {
    const TaskRecord* task = nullptr;
    std::string phrase;
};

LongestTask findLongestTask(std::u16string_view alphabet) {
    // The fixed seed gives each search the same random sequence. Only the first accepted phrase of
    // a task is weighed.
    Random random(1);
    LongestTask longest;
    for (const TaskList& list : builtInTaskLists()) {
        for (const TaskRecord& task : list.tasks) {
            auto phrase = acceptedPhrasesOf(task, alphabet, random).front();
            // Strictly longer, so the earliest of equally long phrases stays.
            if (phrase.size() > longest.phrase.size()) {
                longest = {&task, std::move(phrase)};
            }
        }
    }
    return longest;
}

} // namespace

bool runFrame(testing::GameDriver& game, int index) {
    // Whole milliseconds that average a sixtieth of a second: 17 + 17 + 16 make 50 ms for three
    // frames, so sixty frames with consecutive indices take exactly 1000 ms.
    game.device().clock().advance(index % 3 == 2 ? 16 : 17);
    game.device().eventLoop().runDue();
    return game.device().display().frame(1.0 / 60);
}

std::unique_ptr<testing::GameDriver> startPage() {
    auto game = std::make_unique<testing::GameDriver>(MainConfig{.platformGroup = "PC"},
                                                      testing::GameOptions{screenWidth, screenHeight});
    game->advance(settle);
    return game;
}

BoardScene::BoardScene() : driver(startPage()) {
    driver->press("TXID_CAP_START");
    driver->advance(settle);
    // The cast gives null if some other kind of world is current.
    const auto world = std::dynamic_pointer_cast<NumbersWorld>(NewGameScreen::screen->currentWorld);
    assert(world && "START plays the number world");
    const auto longest = findLongestTask(world->balance().alphabet4LetterTokens);
    longestPhrase = longest.phrase;
    world->showTask(*longest.task);
    driver->advance(settle);
    letterBoard = world->numbersHud().taskScreen;
}

BoardScene::~BoardScene() = default;

} // namespace tally::bench
