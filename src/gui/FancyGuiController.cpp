// Turns touches into queued button calls and runs them from the frame handler.
#include "gui/FancyGuiController.h"

#include "gui/buttons/BasicButton.h"
#include "managers/SoundPlayer.h"
#include "platform/display/Touch.h"

#include <algorithm>

namespace tally {

FancyGuiController* FancyGuiController::controller = nullptr;

FancyGuiController::FancyGuiController() {
    controller = this;
}

FancyGuiController::~FancyGuiController() {
    // Withdraws only itself: if a newer controller has been published meanwhile, destroying the
    // older one leaves the newer in place.
    if (controller == this) {
        controller = nullptr;
    }
}

bool FancyGuiController::handleTouch(const TouchEvent& e, const DisplayObject& screen) {
    const Touch* touch = e.firstInside(screen);
    if (touch == nullptr) {
        // With no touch inside the screen the press is cancelled: no up call is queued, so it does
        // not become a click.
        releasePressed();
        return false;
    }
    screenPoint = touch->position;
    switch (touch->phase) {
    case TouchPhase::began: {
        // A press that never saw its end is dropped before the new one is taken, so at most one
        // button is held at a time.
        releasePressed();
        auto button = std::dynamic_pointer_cast<BasicButton>(touch->target);
        if (button && button->isEnabled) {
            lastDownBitBtn = button;
            button->performOnPressBeganFunction();
            enqueue(button, CallType::down);
        }
        break;
    }
    case TouchPhase::moved:
        // A copy of the pointer, so the button outlives its move function even if that makes the
        // controller forget it.
        if (const auto button = lastDownBitBtn) {
            button->performOnMoveFunction(screenPoint);
        }
        break;
    case TouchPhase::ended:
        // The release counts wherever the finger is lifted.
        if (const auto button = std::exchange(lastDownBitBtn, nullptr)) {
            // Goes in behind the press, and onFrame runs one call at a time, so a quick tap takes
            // two frames: down, then up.
            enqueue(button, CallType::up);
        }
        break;
    case TouchPhase::hover:
        releasePressed();
        break;
    case TouchPhase::stationary:
        break;
    }
    return false;
}

void FancyGuiController::releasePressed() {
    if (const auto button = std::exchange(lastDownBitBtn, nullptr)) {
        button->setUpSate();
    }
}

void FancyGuiController::enqueue(const std::shared_ptr<BasicButton>& button, CallType type) {
    // Each button waits at most once per call type. If a second tap comes while its down and up
    // are both still queued, it adds nothing and the two taps make one click.
    const bool alreadyQueued =
        std::any_of(delayedFunctionCalls.begin(), delayedFunctionCalls.end(),
                    [&](const DelayedCall& call) { return call.button == button && call.type == type; });
    if (!alreadyQueued) {
        delayedFunctionCalls.push_back({button, type});
    }
}

void FancyGuiController::onFrame() {
    if (delayedFunctionCalls.empty()) {
        return;
    }
    // Taken off the queue first: the call may touch the queue, and the copy keeps the button alive through it.
    const DelayedCall call = std::move(delayedFunctionCalls.front());
    delayedFunctionCalls.pop_front();
    if (call.type == CallType::down) {
        call.button->performOnDownFunction();
        call.button->setDownState();
        if (SoundPlayer::player != nullptr) {
            SoundPlayer::player->playNewSound("buttonDown");
        }
    } else {
        // On release the look changes before the callback, which may take the button's page away;
        // on a press the callback comes first.
        call.button->setUpSate();
        call.button->performOnUpFunction();
        if (SoundPlayer::player != nullptr) {
            SoundPlayer::player->playNewSound("buttonUp");
        }
    }
}

} // namespace tally
