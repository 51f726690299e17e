// The analytics service: who the player is, and the named events that the game reports.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tally {

using AnalyticsValue = std::variant<std::string, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// In the order given, as they are sent.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class Analytics {
public:
    virtual ~Analytics() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Starts the service; false when it could not, and then nothing is sent.
    [[nodiscard]] virtual bool start() = 0;

    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    /// Names and parameters go as they are; the caller has made them fit.
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// `name {a: 1, b: "text"}`, for logs.
[[nodiscard]] std::string describeEvent(std::string_view name, const AnalyticsParameters& parameters);

} // namespace tally
