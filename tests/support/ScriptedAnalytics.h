// An analytics service that records what the game sends, for tests to read.
#pragma once

#include "platform/device/Analytics.h"

#include <map>
#include <string>
#include <vector>

namespace tally {

// Stores what is sent through the Analytics interface in public fields, while two switches set by
// the test decide what start answers. Recording depends on neither the switches nor a start, so
// events logged before start or after a failed one are kept too. The user id and each property
// hold their latest value, whereas events pile up in call order.
class ScriptedAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;

        /// The parameter's value, or an empty text when the event has none of that name.
        [[nodiscard]] AnalyticsValue operator[](const std::string& parameter) const {
            for (const auto& [name, value] : parameters) {
                if (name == parameter) {
                    return value;
                }
            }
            // A parameter stored as an empty text gives the same result as a missing one.
            return std::string{};
        }
    };

    bool supported = true;
    bool startSucceeds = true;

    int starts = 0;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::vector<Event> events;

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] bool start() override {
        // Counted before the answer is known, so failed starts are included.
        ++starts;
        return supported && startSucceeds;
    }
    void setUserId(const std::string& id) override { userId = id; }
    void setUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back(Event{.name = name, .parameters = parameters});
    }

    [[nodiscard]] std::vector<Event> eventsNamed(const std::string& name) const {
        std::vector<Event> found;
        for (const auto& event : events) {
            if (event.name == name) {
                found.push_back(event);
            }
        }
        return found;
    }
};

} // namespace tally
