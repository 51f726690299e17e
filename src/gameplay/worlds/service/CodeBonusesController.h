// The world's gift-code checker: checks a typed code against its world, week and player and gives its gift once,
// builds new codes, and saves the list of the codes this world has redeemed.
#pragma once

#include "gameplay/basics/RewardRecord.h"
#include "gameplay/worlds/SavedWorldParamsController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class CodeBonusesController final : public SavedWorldParamsController {
public:
    /// The outcome of one check.
    struct CheckResult {
        enum Code : std::int32_t {
            accepted = 0,
            foreignSymbol = 1,
            wrongWorld = 2,
            unknownGift = 3,
            outsideWindow = 4,
            alreadyUsed = 5,
            noEffect = 6,
            wrongPlayer = 7,
        };
        std::int32_t resultCode = accepted;
        /// The code's world field when the world check fails.
        std::int32_t additionalData = 0;
    };

    /// The gifts are those that the world's catalogue record lists.
    CodeBonusesController(World& world, std::vector<RewardRecord> gifts);

    int save2Ar(SaveArray& ar, int index) override;
    /// Saves of the first format keep five reserved slots and no list.
    int loadFromAr(const SaveArray& ar, int index) override;
    [[nodiscard]] std::unique_ptr<SavedWorldParamsController> trialCopy() const override {
        return std::make_unique<CodeBonusesController>(world, std::vector<RewardRecord>());
    }

    /// Checks the code as typed and gives its gift when it passes: "OK", or the translation id of what failed.
    [[nodiscard]] std::string handleCodeChecking(std::string_view code);
    [[nodiscard]] CheckResult checkCode(std::string_view code);

    /// The announcement line of a new code for the gift. receiverId -1 makes a code for any player;
    /// deltaDaysFromNow -1 makes one valid at any time.
    [[nodiscard]] std::string buildCodeForBonus(std::int32_t giftId, std::int32_t receiverId = -1,
                                                std::int32_t deltaDaysFromNow = 0);
    /// A code for every gift and three for gifts drawn at random, for any player, three days from now; the lines
    /// go to nobody but the caller.
    std::vector<std::string> generateNewCodes();

    /// The code numbers already redeemed, in order.
    std::vector<double> usedCodes;
    std::vector<RewardRecord> availableGiftsArray;

private:
    std::string alphabet;
};

} // namespace tally
