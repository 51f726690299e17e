// One kind of lasting item of a world, owned in a whole-number quantity and perhaps bought with a resource.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace tally {

struct ArtifactObject {
    /// Names the artifact in the save block.
    std::int32_t uid = 0;
    /// What games and the gifts panel look it up by.
    std::string code;
    /// Translation ids of the card's caption and description.
    std::string name;
    std::string desc;
    /// Asset names of the icon, looked up by name rather than through the texture keys.
    std::string txtKey;
    /// Empty for the same icon as `txtKey`.
    std::string txtKeyGrey;
    /// 0 means not owned.
    std::int32_t quantity = 0;
    /// The world resource that buys it in game; empty when it cannot be bought so.
    std::string alternativeCurrency;
    /// No price at all (not a number) can never be paid.
    double alternativeCurrencyPrice = std::numeric_limits<double>::quiet_NaN();

    [[nodiscard]] const std::string& greyIcon() const { return txtKeyGrey.empty() ? txtKey : txtKeyGrey; }
};

} // namespace tally
