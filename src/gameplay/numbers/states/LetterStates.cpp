// Pressing, tapping and dragging a letter token.
#include "gameplay/numbers/states/LetterStates.h"

#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/visual/numbers/NumbersHUD.h"

#include <cmath>

namespace tally {

// Turns one press on a token into either a tap or a drag. The held state remembers where the press
// began; a move far enough from there hands the token to the drag state, while any other end of
// the press goes back to the task state. The token is moved on its way out, in finalize, so the
// event handlers only choose the next state.
void DownLetterState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    myLetter = std::dynamic_pointer_cast<LetterToken>(props.object);
    x0 = props.x0;
    y0 = props.y0;
    if (myLetter) {
        myLetter->bring2Front();
    }
}

void DownLetterState::finalize() {
    NumberState::finalize();
    // A tap is carried out here rather than in callWorldUp, so a release, a leave, a hover and a
    // second press all have the same effect.
    if (!skipAutoDropping && myLetter) {
        (void)myNumberWorld.numbersHud().taskScreen->dropStaticLetter(*myLetter);
    }
}

void DownLetterState::callWorldMove(const Gesture& gesture) {
    NumberState::callWorldMove(gesture);
    // Measured from the press, not from the last move, so a slow creep also becomes a drag.
    if (std::abs(gesture.screen.x - x0) > dragThreshold || std::abs(gesture.screen.y - y0) >= dragThreshold) {
        // Has to be set before the switch: finalize would otherwise make the tap move on a token
        // that is about to be dragged. With a press at x = 100 and moves to 104, 108 and 112, the
        // third one gets here, being 12 away from the press.
        skipAutoDropping = true;
        myNumberWorld.startState<DragLetterState>({.object = myLetter, .x0 = gesture.screen.x, .y0 = gesture.screen.y});
    }
}

void DownLetterState::callWorldUp(const Gesture& gesture) {
    NumberState::callWorldUp(gesture);
    myNumberWorld.startState<TaskState>();
}

void DownLetterState::callWorldLeave() {
    NumberState::callWorldLeave();
    myNumberWorld.startState<TaskState>();
}

void DownLetterState::callWorldDown(const Gesture& gesture) {
    NumberState::callWorldDown(gesture);
    myNumberWorld.startState<TaskState>();
}

void DownLetterState::callWorldHover(const Gesture& gesture) {
    NumberState::callWorldHover(gesture);
    myNumberWorld.startState<TaskState>();
}

void DragLetterState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    myLetter = std::dynamic_pointer_cast<LetterToken>(props.object);
    if (myLetter) {
        deltaCoordX = 0;
        // Negative y is up the screen. A token at scale 0.8 is held 60 above the finger. The
        // offset is taken once, at the start of the drag, and the token itself does not jump until
        // the next move.
        deltaCoordY = -liftAboveFinger * myLetter->scaleY();
    }
}

void DragLetterState::finalize() {
    NumberState::finalize();
    if (myLetter) {
        (void)myNumberWorld.numbersHud().taskScreen->dropDraggedLetter(*myLetter);
    }
}

void DragLetterState::callWorldUp(const Gesture& gesture) {
    NumberState::callWorldUp(gesture);
    myNumberWorld.startState<TaskState>();
}

void DragLetterState::callWorldLeave() {
    NumberState::callWorldLeave();
    myNumberWorld.startState<TaskState>();
}

void DragLetterState::callWorldHover(const Gesture& gesture) {
    NumberState::callWorldHover(gesture);
    myNumberWorld.startState<TaskState>();
}

void DragLetterState::callWorldDown(const Gesture& gesture) {
    NumberState::callWorldDown(gesture);
    myNumberWorld.startState<TaskState>();
}

void DragLetterState::callWorldMove(const Gesture& gesture) {
    NumberState::callWorldMove(gesture);
    if (myLetter) {
        // Position is set from the finger each time, not added to the last one, so skipped moves
        // cause no drift.
        myLetter->setPosition(gesture.screen.x + deltaCoordX, gesture.screen.y + deltaCoordY);
    }
}

} // namespace tally
