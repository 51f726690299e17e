// The states of a paid hint, which wait for the slot whose right letter, or whose whole word, is to be put in.
#pragma once

#include "gameplay/numbers/states/NumberState.h"

#include <cstdint>

namespace tally {

class LetterPlace;

/// A press on a slot, or on a token in one, fills it and pays; any other press leaves the state waiting.
class HintOpenSlotState : public NumberState {
public:
    void initProps(const StateProps& props) override;
    void callWorldDown(const Gesture& gesture) override;
    void finalize() override;

protected:
    HintOpenSlotState(World& world, bool wholeWord);

    [[nodiscard]] virtual const char* prompt() const = 0;
    [[nodiscard]] virtual std::int32_t price() const = 0;

private:
    bool fillsWholeWord;
};

class HintOpenLetterState : public HintOpenSlotState {
public:
    explicit HintOpenLetterState(World& world) : HintOpenSlotState(world, false) {}

protected:
    [[nodiscard]] const char* prompt() const override { return "TXID_CAP_HINT_LETTER_SELECT"; }
    [[nodiscard]] std::int32_t price() const override;
};

class HintOpenWordState : public HintOpenSlotState {
public:
    explicit HintOpenWordState(World& world) : HintOpenSlotState(world, true) {}

protected:
    [[nodiscard]] const char* prompt() const override { return "TXID_CAP_HINT_WORD_SELECT"; }
    [[nodiscard]] std::int32_t price() const override;
};

} // namespace tally
