// The states of a pressed token: held, which may turn into a drag, and dragged above the finger.
#pragma once

#include "gameplay/numbers/states/NumberState.h"

#include <memory>

namespace tally {

class LetterToken;

/// Whatever ends the press, unless it turned into a drag, the token makes the tap move, so that the answer check
/// of the next state sees it in its new place.
class DownLetterState : public NumberState {
public:
    /// A move of more than this across, or of this much or more up or down, turns the press into a drag.
    static constexpr double dragThreshold = 10;

    using NumberState::NumberState;

    void initProps(const StateProps& props) override;
    void finalize() override;
    void callWorldMove(const Gesture& gesture) override;
    void callWorldUp(const Gesture& gesture) override;
    void callWorldLeave() override;
    void callWorldDown(const Gesture& gesture) override;
    void callWorldHover(const Gesture& gesture) override;

private:
    std::shared_ptr<LetterToken> myLetter;
    double x0 = 0;
    double y0 = 0;
    bool skipAutoDropping = false;
};

/// Whatever ends the drag, the token drops where it stands.
class DragLetterState : public NumberState {
public:
    /// The token stands this far above the finger, times its scale, so the finger does not hide it.
    static constexpr double liftAboveFinger = 75;

    using NumberState::NumberState;

    void initProps(const StateProps& props) override;
    void finalize() override;
    void callWorldUp(const Gesture& gesture) override;
    void callWorldLeave() override;
    void callWorldHover(const Gesture& gesture) override;
    void callWorldDown(const Gesture& gesture) override;
    void callWorldMove(const Gesture& gesture) override;

private:
    std::shared_ptr<LetterToken> myLetter;
    double deltaCoordX = 0;
    double deltaCoordY = 0;
};

} // namespace tally
