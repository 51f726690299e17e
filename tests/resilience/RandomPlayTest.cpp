/*
 * Plays a seeded stream of taps, drags, two-finger gestures, keys, wheel turns, resizes, pauses
 * and restarts against a whole game, checking its state after every event. Player draws each event
 * from its own Random and aims at controls found by walking the display tree at that moment.
 * playAtRandom feeds it events, stops at the first broken board or negative bulb count, and
 * finally requires that enough of the play had a board to check.
 */
#include "NewGameScreen.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Random.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace tally {
namespace {

using testing::GameDriver;

/// A short run for every check; TALLYWORD_RANDOM_EVENTS asks for a long one, and TALLYWORD_RANDOM_SEED for other
/// games than the usual, so that long runs can share the work.
constexpr long shortRun = 1500;

long fromEnvironment(const char* name, long fallback) {
    const char* asked = std::getenv(name);
    // Unset, non-numeric, zero and negative values all give the fallback, since atol returns 0 for
    // text that does not start with a number.
    return asked != nullptr && std::atol(asked) > 0 ? std::atol(asked) : fallback;
}

bool shownOnStage(const DisplayObject& object) {
    // A hidden or fully transparent ancestor hides the object as well, so the whole parent chain
    // is checked, not just the object's own flags.
    for (const DisplayObject* node = &object; node != nullptr; node = node->parent()) {
        if (!node->isVisible() || node->alpha() <= 0) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

/// The middles of whatever a finger would aim at: buttons, tokens and slots on the stage.
void collectTargets(const std::shared_ptr<DisplayObject>& object, std::vector<Point>& targets) {
    const bool aimed = dynamic_cast<const BitBtn*>(object.get()) != nullptr ||
                       dynamic_cast<const SmallButton*>(object.get()) != nullptr ||
                       dynamic_cast<const LetterToken*>(object.get()) != nullptr ||
                       dynamic_cast<const LetterPlace*>(object.get()) != nullptr;
    if (aimed && shownOnStage(*object)) {
        const auto bounds = object->bounds(nullptr);
        targets.push_back({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Descends even into objects that are targets themselves or are hidden; shownOnStage then
    // rejects the hidden descendants one by one.
    if (const auto container = std::dynamic_pointer_cast<DisplayContainer>(object)) {
        for (const auto& child : container->allChildren()) {
            collectTargets(child, targets);
        }
    }
}

class Player {
public:
    Player(GameDriver& game, std::uint64_t seed) : game(game), chance(seed) {}

    void playOneEvent() {
        const double roll = chance.next();
        // One roll picks the event through rising bounds, so each share is the gap to the bound
        // before: 30% taps, 20% drags, 5% two-finger gestures, and so on. Most rolls from 0.752 up
        // send no input.
        if (roll < 0.30) {
            const Point at = somewhere();
            game.device().press(at);
            wait(0, 20);
            game.device().release(at);
        } else if (roll < 0.50) {
            Point at = somewhere();
            game.device().press(at);
            // One to five moves: the earlier ones shift by up to 40 pixels each way, and the last,
            // at step 0, jumps to a fresh target so that drags can end on a slot.
            for (int step = below(5); step >= 0; --step) {
                wait(10, 40);
                at = step == 0 ? somewhere() : Point{at.x + below(81) - 40, at.y + below(81) - 40};
                game.device().move(at);
            }
            game.device().release(at);
        } else if (roll < 0.55) {
            const Point first = somewhere();
            const Point second = somewhere();
            game.device().press(first, 0);
            game.device().press(second, 1);
            wait(10, 40);
            game.device().move({first.x + below(101) - 50, first.y + below(101) - 50}, 0);
            game.device().move({second.x + below(101) - 50, second.y + below(101) - 50}, 1);
            wait(10, 40);
            // The second finger lifts first, while the first is still down.
            game.device().release(second, 1);
            game.device().release(first, 0);
        } else if (roll < 0.65) {
            constexpr int keys[] = {27, 8, 13, 32, 9, 'A', 'M', 'Z', '0', '9', 1073741903, 1073741904, 1073741906};
            game.device().key(keys[below(static_cast<int>(std::size(keys)))]);
        } else if (roll < 0.70) {
            game.device().wheel(below(13) - 6, somewhere());
        } else if (roll < 0.73) {
            // Each side is zero at least a quarter of the time, independently, so a window with
            // only one empty side comes up too.
            const int width = below(4) == 0 ? 0 : below(1400);
            const int height = below(4) == 0 ? 0 : below(1400);
            game.device().resize(width, height);
        } else if (roll < 0.75) {
            game.deactivate();
            wait(0, 200);
            game.activate();
        } else if (roll < 0.752 || game.device().eventLoop().quitRequested()) {
            // A quit request is looked at only when the roll is 0.752 or more, so a game that
            // asked to quit may get further input before it restarts.
            game.restart();
        }
        // Mostly the next event comes within the same frame, as a quick player's do.
        if (below(4) == 0) {
            wait(1, 34);
        }
    }

private:
    // Truncation gives 0 to count - 1 for a roll from 0 up to but not including 1: 0.73 with count
    // 5 is 3.65, so 3.
    [[nodiscard]] int below(int count) { return static_cast<int>(chance.next() * count); }

    // Both ends are included: wait(10, 40) advances by 10 + below(31), which is 10 to 40.
    void wait(int least, int most) { game.advance(least + below(most - least + 1)); }

    /// Mostly something to aim at, sometimes anywhere in or just off the window.
    Point somewhere() {
        // Collected anew on every call, because any event may have changed what is on the stage;
        // only points are kept, never the objects.
        std::vector<Point> targets;
        collectTargets(game.device().display().stagePointer(), targets);
        if (!targets.empty() && below(5) != 0) {
            return game.pixelsOf(targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))]);
        }
        const auto& window = game.device().scriptedWindow;
        // With a width of 320 this spans -20 to 339, and it still gives points when the window has
        // no size.
        return {static_cast<double>(below(window.width + 40) - 20),
                static_cast<double>(below(window.height + 40) - 20)};
    }

    GameDriver& game;
    Random chance;
};

void playAtRandom(MainConfig config, std::uint64_t seed) {
    // Added to the test's own seed, so 5 in the environment turns 7 into 12 and the two tests
    // still play different games.
    seed += static_cast<std::uint64_t>(fromEnvironment("TALLYWORD_RANDOM_SEED", 0));
    GameDriver game(std::move(config), {.width = 320, .height = 240, .seed = seed});
    Player player(game, seed);
    const long events = fromEnvironment("TALLYWORD_RANDOM_EVENTS", shortRun);
    long withBoard = 0;
    double mostBulbs = 0;
    for (long event = 0; event < events; ++event) {
        player.playOneEvent();
        if (const auto* board = testing::shownBoard()) {
            ++withBoard;
            const std::string fault = testing::boardFault(*board);
            // A fatal assertion returns from this function only, which ends the run at the first
            // broken board and names the event to replay with the same seed.
            ASSERT_EQ(fault, "") << "after event " << event;
        }
        if (NewGameScreen::screen != nullptr) {
            const double bulbs = testing::currentProgress().bulbs;
            ASSERT_GE(bulbs, 0) << "after event " << event;
            mostBulbs = std::max(mostBulbs, bulbs);
        }
    }
    std::cout << events << " events, " << withBoard << " with a task on the board, at most " << mostBulbs << " bulbs\n";
    // Without this, a run stuck on menus would pass with nothing checked. The usual 1500 events
    // need more than 150 with a board.
    EXPECT_GT(withBoard, events / 10) << "the play hardly reached the board";
}

TEST(RandomPlay, TheBoardStaysWholeAndTheBulbsNeverGoNegativeOnTheDesktop) {
    playAtRandom({.platformGroup = "PC"}, 7);
}

TEST(RandomPlay, TheBoardStaysWholeAndTheBulbsNeverGoNegativeOnAPhone) {
    playAtRandom({.platform = "Google", .platformGroup = "Mobile"}, 11);
}

} // namespace
} // namespace tally
