// Number arrays as the storage record holds them: JSON arrays, in which null stands for NaN and the infinities.
#include "saves/SaveArrayJson.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tally {

std::vector<double> numbersFromJson(const nlohmann::json& value) {
    std::vector<double> numbers;
    if (!value.is_array()) {
        return numbers;
    }
    numbers.reserve(value.size());
    for (const nlohmann::json& element : value) {
        numbers.push_back(element.is_number() ? element.get<double>() : std::numeric_limits<double>::quiet_NaN());
    }
    return numbers;
}

nlohmann::json numbersToJson(const std::vector<double>& numbers) {
    return nlohmann::json(numbers);
}

} // namespace tally
