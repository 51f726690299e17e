// The account's game options: numbers kept under fixed names, saved as a list in the global save array.
#pragma once

#include "globals/controllers/PlayersDataController.h"

#include <string>
#include <vector>

namespace tally {

/// The values are saved without their names, by position, so a name is never removed or moved.
class GameOptionsController final : public PlayersDataController {
public:
    /// The default when the name is not an option, or when the stored values do not reach its place.
    [[nodiscard]] double getOptionValue(const std::string& code, double defVal = 0) const;

    /// Ignores a name that is not an option.
    void setOptionValue(const std::string& code, double val);

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;

private:
    [[nodiscard]] int placeOf(const std::string& code) const;

    std::vector<std::string> optionNames{"gameSpeed"};
    std::vector<double> optionValues{1};
};

} // namespace tally
