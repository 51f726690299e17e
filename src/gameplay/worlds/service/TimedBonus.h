// One running multiplier of a world, such as the speed-up of in-game time, and its saved record.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tally {

class SaveArray;

/// The codes of timed bonuses, in the order of their icons on the reward icon sheet; only "timeSpeed" acts.
inline constexpr std::array<std::string_view, 8> timedBonusCodes{
    "timeSpeed",       "moneyBonus",          "scienceBonus",          "tapBonus",
    "productionBonus", "transportationBonus", "populationGrowthBonus", "workforceGrowthBonus"};

/// The bonus's frame of "TXS_ICONINFORMER"; a code that the game does not know shows the time-speed icon.
[[nodiscard]] int iconFrameOfBonusCode(std::string_view code);

/// What the HUD's informers show of a running bonus.
struct TimedBonusInfo {
    std::string code;
    double coef = 1;
    double timeLeft = 0;
    double timeElapsed = 0;

    bool operator==(const TimedBonusInfo&) const = default;
};

/// Bonuses of one code stack into one: adding keeps the integral of (multiplier - 1) over the time left, so the
/// player gets exactly the extra time or output that the two bonuses promised together.
class TimedBonus {
public:
    /// Runs the bonus down by dt seconds. In the step in which it ends, `calculatedCoef` blends in only the part of
    /// the step that the bonus still covered.
    void doStep(double dt);
    void addValue(double cf, double duration);
    [[nodiscard]] TimedBonusInfo exportPropsObject() const;
    /// The record is the code as a save string, then coef, time left, time elapsed and two reserved slots.
    int loadFromAr(const SaveArray& ar, int index);
    int save2Ar(SaveArray& ar, int index) const;

    std::string code;
    double coef = 1;
    double timeLeft = 0;
    double timeElapsed = 0;
    bool isActive = false;
    /// The multiplier that applies to the last step.
    double calculatedCoef = 1;
};

} // namespace tally
