// Lookups in parallel arrays and records, and a test of a string against a set of allowed symbols.
#include "Routines.h"
#include "platform/Text.h"

#include <algorithm>

namespace tally {

namespace {

// A key listed twice answers with its first place. With arrays of equal length, an unknown key
// gives the first value, and an empty values array gives a default-made Value. For keys a, b, c
// and values 10, 20, key b gives 20, while c sits at place 2, past the last value, and gives 10.
template <typename Value>
Value valueByKey(const std::vector<Value>& values, const std::vector<std::string>& keys, std::string_view key) {
    const auto place = static_cast<std::size_t>(std::distance(keys.begin(), std::find(keys.begin(), keys.end(), key)));
    if (place < values.size()) {
        return values[place];
    }
    return values.empty() ? Value{} : values.front();
}

} // namespace

std::string Routines::selectValueByKey(const std::vector<std::string>& arOfValues,
                                       const std::vector<std::string>& arOfKeys, std::string_view key) {
    return valueByKey(arOfValues, arOfKeys, key);
}

double Routines::selectNumValueByKey(const std::vector<double>& arOfValues, const std::vector<std::string>& arOfKeys,
                                     std::string_view key) {
    return valueByKey(arOfValues, arOfKeys, key);
}

nlohmann::json Routines::getObjectPropertyValue(const nlohmann::json& ob, std::string_view code,
                                                const nlohmann::json& defVal) {
    if (!ob.is_object()) {
        return defVal;
    }
    const auto found = ob.find(code);
    // A property that is present but holds null comes back as that null; defVal answers for an
    // absent property or a non-object.
    return found != ob.end() ? *found : defVal;
}

nlohmann::json Routines::cloneObject(const nlohmann::json& ob) {
    return ob;
}

// An empty str gives false, and an empty allowed set gives true for a non-empty str. The test goes
// by UTF-16 unit, so a symbol that takes a surrogate pair is looked up as two separate halves.
bool Routines::doesStringHaveSomethingExcept(std::string_view str, std::string_view allowedSymbols) {
    const std::u16string allowed = toUtf16(allowedSymbols);
    const std::u16string units = toUtf16(str);
    return std::any_of(units.begin(), units.end(),
                       [&allowed](char16_t unit) { return allowed.find(unit) == std::u16string::npos; });
}

} // namespace tally
