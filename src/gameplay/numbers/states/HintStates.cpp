// Choosing the slot of a paid hint, filling it and paying for it.
#include "gameplay/numbers/states/HintStates.h"

#include "gameplay/controllers/TouchInfo.h"
#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/NumbersWorld.h"
#include "gameplay/visual/numbers/LetterPlace.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "globals/controllers/CurrenciesController.h"

namespace tally {

// Runs a paid hint from prompt to payment: entry shows the prompt and the discard button, a press
// is resolved to a slot, and that slot is filled and charged for before the task state takes over.
// The two concrete states differ in their prompt, their price and the whole-word flag they hand to
// this constructor.
HintOpenSlotState::HintOpenSlotState(World& world, bool wholeWord) : NumberState(world), fillsWholeWord(wholeWord) {}

void HintOpenSlotState::initProps(const StateProps& props) {
    NumberState::initProps(props);
    auto& hud = myNumberWorld.numbersHud();
    hud.showDiscardHintButton();
    hud.showHintText(prompt());
}

void HintOpenSlotState::callWorldDown(const Gesture& gesture) {
    NumberState::callWorldDown(gesture);
    const auto target = gesture.finger.target.lock();
    std::shared_ptr<LetterPlace> slot;
    if (const auto token = std::dynamic_pointer_cast<LetterToken>(target)) {
        // A token at home lies in no slot, so slot stays null and the press costs nothing.
        if (!token->isAtHome) {
            slot = token->place();
        }
    } else {
        slot = std::dynamic_pointer_cast<LetterPlace>(target);
    }
    if (!slot) {
        return;
    }
    // The fill comes before the switch of state, because TaskState checks the answer on entry and
    // has to find the hint on the board.
    myNumberWorld.fillCorrectPlace(*slot, fillsWholeWord);
    // The price is paid even when the slot held its right letter already: the player chose it.
    if (auto* currencies = myNumberWorld.currencies()) {
        currencies->spendCurrency(std::string(NumbersWorld::bulbsCode), price());
    }
    myNumberWorld.startState<TaskState>();
}

// Takes down both things that initProps put up, whether the hint was used or not.
void HintOpenSlotState::finalize() {
    NumberState::finalize();
    auto& hud = myNumberWorld.numbersHud();
    hud.hideDiscardHintButton();
    hud.showHintText("");
}

std::int32_t HintOpenLetterState::price() const {
    return myNumberWorld.balance().priceOfHintLetter;
}

std::int32_t HintOpenWordState::price() const {
    return myNumberWorld.balance().priceOfHintWord;
}

} // namespace tally
