// The framework's default state: zoom by keys and by the wheel, and hiding and showing the world HUD.
#pragma once

#include "gameplay/worlds/states/WorldState.h"

namespace tally {

class NormalState : public WorldState {
public:
    using WorldState::WorldState;

    void callWorldMove(const Gesture& gesture) override;
    bool handleKeyboardEent(const KeyEvent& event) override;
    bool handleMouseWheel(const WheelEvent& event) override;

private:
    /// Z and X zoom about the screen centre, C hides the HUD and V shows it; every other key is left alone.
    bool reactToKeyCode(int keyCode);
    /// A wheel turn of 3 or more zooms about the pointer, given in screen pixels; the wheel is never consumed.
    void reactToWheel(double delta, Point pointerPixels);
};

} // namespace tally
