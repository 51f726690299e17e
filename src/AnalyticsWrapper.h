// The analytics client: starts the service, names the player and sends the game's events.
#pragma once

#include "platform/device/Analytics.h"

#include <memory>
#include <string>

namespace tally {

/// Every event goes as it is while the service runs, and is dropped when it never started; nothing is queued.
class AnalyticsWrapper {
public:
    struct Setup {
        std::shared_ptr<Analytics> analytics;
        /// The player's id, which the service knows him by.
        std::string userId;
        /// The store platform and the game version, as the user property "played_version" joins them.
        std::string platform;
        std::string gameVersion;
    };

    /// The one instance while it lives.
    static AnalyticsWrapper* self;

    explicit AnalyticsWrapper(Setup setup);
    ~AnalyticsWrapper();
    AnalyticsWrapper(const AnalyticsWrapper&) = delete;
    AnalyticsWrapper& operator=(const AnalyticsWrapper&) = delete;

    void logEventObject(const std::string& name, const AnalyticsParameters& parameters);
    [[nodiscard]] bool hasStarted() const { return started; }

private:
    std::shared_ptr<Analytics> analytics;
    bool started = false;
};

} // namespace tally
