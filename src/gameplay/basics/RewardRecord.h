// What a reward gives, and the picture that stands for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tally {

/// A plain record; each type reads only the fields it names. Types come from data that may be newer than the
/// program, so a type without a rule is kept as text and gives nothing.
struct RewardRecord {
    /// "freeMoney", "multiplyMoney", "forwardTime", "hardCurrency", "timedBonus", "todoWaitTime",
    /// "combinedReward"; "freeResource", "freeScience" and "multiplyScience" give nothing.
    std::string rewardType;
    /// An amount, or a number of seconds.
    double rewardValue = 0;
    double rewardCoef = 0;
    /// A currency code for "hardCurrency", a resource code for "freeResource".
    std::string resourceName;
    /// The timed bonus of a "timedBonus".
    std::string bonusCode;
    /// The parts of a "combinedReward".
    std::vector<RewardRecord> rewards;
    /// A gift-list entry that this version of the game cannot give.
    bool notAvailable = false;

    bool operator==(const RewardRecord&) const = default;
};

/// The reward as an icon: a frame of "TXS_ICONINFORMER" with a big and a small text.
struct RewardPicture {
    std::int32_t frame = 0;
    std::string bigText;
    std::string smallText;

    bool operator==(const RewardPicture&) const = default;
};

} // namespace tally
