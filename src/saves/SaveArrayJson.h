// Number arrays as the storage record holds them: JSON arrays, in which null stands for NaN and the infinities.
#pragma once

#include "saves/SaveArray.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace tally {

/// Anything but an array reads as the empty list; an element that is not a number reads as NaN.
[[nodiscard]] std::vector<double> numbersFromJson(const nlohmann::json& value);
[[nodiscard]] nlohmann::json numbersToJson(const std::vector<double>& numbers);

} // namespace tally
