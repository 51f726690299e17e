// The analytics client: starts the service, names the player and sends the game's events.
#include "AnalyticsWrapper.h"

#include <cassert>

namespace tally {

AnalyticsWrapper* AnalyticsWrapper::self = nullptr;

AnalyticsWrapper::AnalyticsWrapper(Setup setup) : analytics(std::move(setup.analytics)) {
    assert(self == nullptr && "one analytics client at a time");
    self = this;
    // An unsupported service is never asked to start. The result holds for the object's life;
    // there is no later retry.
    started = analytics->isSupported() && analytics->start();
    if (started) {
        analytics->setUserId(setup.userId);
        // Platform "shop" and version "1.2" give "shop_1.2". Only the analytics pointer was moved
        // out of setup, so its strings are still intact here.
        analytics->setUserProperty("played_version", setup.platform + "_" + setup.gameVersion);
    }
}

AnalyticsWrapper::~AnalyticsWrapper() {
    if (self == this) {
        self = nullptr;
    }
}

void AnalyticsWrapper::logEventObject(const std::string& name, const AnalyticsParameters& parameters) {
    if (started) {
        analytics->logEvent(name, parameters);
    }
}

} // namespace tally
