// The number world's idle states.
#include "gameplay/numbers/states/NumberState.h"

#include "gameplay/controllers/TouchInfo.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/numbers/states/LetterStates.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumbersHUD.h"

namespace tally {

// Holds the states between moves, which mostly switch parts of the HUD on entry and put them back
// in finalize. The task state also checks for the end of the game on entry and passes a pressed
// token on to the held state. The base keeps the world as a NumbersWorld; the cast is to a
// reference, so another kind of world throws std::bad_cast.
NumberState::NumberState(World& world) : WorldState(world), myNumberWorld(dynamic_cast<NumbersWorld&>(world)) {}

void TaskState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    myNumberWorld.checkEndGame();
}

void TaskState::callWorldDown(const Gesture& gesture) {
    NumberState::callWorldDown(gesture);
    const auto token = std::dynamic_pointer_cast<LetterToken>(gesture.finger.target.lock());
    // A target that is gone or is no token gives null here, and a fixed token is refused before
    // any drag can start.
    if (!token || token->isFixed) {
        return;
    }
    myNumberWorld.startState<DownLetterState>({.object = token, .x0 = gesture.screen.x, .y0 = gesture.screen.y});
}

void SolvedState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    myNumberWorld.numbersHud().hideHintButton();
}

void SolvedState::finalize() {
    NumberState::finalize();
    myNumberWorld.numbersHud().showHintButton();
}

void LevelSelectState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    auto& hud = myNumberWorld.numbersHud();
    hud.hideHintButton();
    hud.hideMenuButton();
    // Unlike the two buttons, the hint text is not put back by finalize.
    hud.showHintText("");
}

void LevelSelectState::finalize() {
    NumberState::finalize();
    auto& hud = myNumberWorld.numbersHud();
    hud.showMenuButton();
    hud.showHintButton();
}

} // namespace tally
