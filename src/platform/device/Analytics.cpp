// The text form of analytics events.
#include "platform/device/Analytics.h"

#include <fmt/format.h>

namespace tally {

// An event without parameters gives "name {}".
std::string describeEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string text(name);
    text += " {";
    bool first = true;
    for (const auto& [parameterName, value] : parameters) {
        text += first ? "" : ", ";
        first = false;
        text += parameterName + ": ";
        if (const auto* number = std::get_if<double>(&value)) {
            text += fmt::format("{}", *number);
        } else {
            // The quotes tell the text "5" from the number 5. Quotes inside the value are not
            // escaped, so the line is for reading, not for parsing back.
            text += fmt::format("\"{}\"", std::get<std::string>(value));
        }
    }
    return text + "}";
}

} // namespace tally
