// The HUD's small card of one running timed bonus: its icon, multiplier, time bar and time left.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>
#include <string_view>

namespace tally {

class LetterMC;
class ProgressBarInformer;
class ShadowedTextField;
struct TimedBonusInfo;

class TimedBonusInformer : public DisplayContainer {
public:
    /// The grid cell that one informer takes.
    static constexpr double cellWidth = 120;
    static constexpr double cellHeight = 60;

    TimedBonusInformer();

    void showData(const TimedBonusInfo& bonus);

    [[nodiscard]] const LetterMC& icon() const { return *baseMC; }
    [[nodiscard]] const ProgressBarInformer& bar() const { return *timerBar; }
    [[nodiscard]] const ShadowedTextField& coefText() const { return *bigCoefTx; }
    [[nodiscard]] const ShadowedTextField& timeText() const { return *timerMsg; }

private:
    std::shared_ptr<LetterMC> baseMC;
    std::shared_ptr<ShadowedTextField> bigCoefTx;
    std::shared_ptr<ProgressBarInformer> timerBar;
    std::shared_ptr<ShadowedTextField> timerMsg;
};

} // namespace tally
