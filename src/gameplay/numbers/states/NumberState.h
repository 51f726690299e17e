// The number world's idle states: waiting for a token in a task, a solved task, and the level selection.
#pragma once

#include "gameplay/worlds/states/WorldState.h"

namespace tally {

class NumbersWorld;

/// A state of the number world; none handles keys or the wheel, and every one allows the automatic save.
class NumberState : public WorldState {
public:
    explicit NumberState(World& world);

protected:
    NumbersWorld& myNumberWorld;
};

/// Waits for a press on a movable token; every entry checks the answer, since every move ends here.
class TaskState : public NumberState {
public:
    using NumberState::NumberState;

    void initProps(const StateProps& props) override;
    void callWorldDown(const Gesture& gesture) override;
};

/// The tokens stay where they are and the hint button is away until the next task.
class SolvedState : public NumberState {
public:
    using NumberState::NumberState;

    void initProps(const StateProps& props) override;
    void finalize() override;
};

/// The sequence selector is up: the board is hidden, and so are the hint and menu buttons.
class LevelSelectState : public NumberState {
public:
    using NumberState::NumberState;

    void initProps(const StateProps& props) override;
    void finalize() override;
};

} // namespace tally
