// The account's named parameters: strings, integers and number arrays kept under names in the storage record.
#include "globals/PlayersAccount.h"
#include "platform/Numbers.h"
#include "platform/io/StorageRecord.h"
#include "saves/SaveArrayJson.h"

namespace tally {

// Typed reads and writes of single values in the storage record, which is the only state they
// touch. Text and integer reads fall back to a default and store it through the matching setter,
// while array reads leave the record as it was. Setters replace whatever stood under the name,
// whatever its type.
std::optional<std::string> PlayersAccount::storedText(std::string_view nm) const {
    const nlohmann::json* value = record->find(nm);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::string PlayersAccount::getParamOfName(std::string_view nm, std::string_view defVal) {
    if (auto stored = storedText(nm); stored && !stored->empty()) {
        return std::move(*stored);
    }
    setParamOfName(nm, defVal);
    return std::string(defVal);
}

void PlayersAccount::setParamOfName(std::string_view nm, std::string_view val) {
    record->set(std::string(nm), std::string(val));
}

// Only a missing name takes the default. A stored true reads as 1, while null, text or an array
// reads as 0 and stays in the record.
std::int32_t PlayersAccount::getIntParamOfName(std::string_view nm, std::int32_t defVal) {
    const nlohmann::json* value = record->find(nm);
    if (value == nullptr) {
        setIntParamOfName(nm, defVal);
        return defVal;
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    return value->is_number() ? toInt32(value->get<double>()) : 0;
}

void PlayersAccount::setIntParamOfName(std::string_view nm, std::int32_t val) {
    record->set(std::string(nm), val);
}

// A value of another type is answered like a missing name, so callers need only one fallback.
std::optional<std::vector<double>> PlayersAccount::getArrayParamOfName(std::string_view nm) const {
    const nlohmann::json* value = record->find(nm);
    if (value == nullptr || !value->is_array()) {
        return std::nullopt;
    }
    return numbersFromJson(*value);
}

void PlayersAccount::setArrayParamOfName(std::string_view nm, const std::vector<double>& val) {
    record->set(std::string(nm), numbersToJson(val));
}

void PlayersAccount::delParaOfName(std::string_view nm) {
    record->remove(nm);
}

} // namespace tally
