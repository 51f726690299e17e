// Builds and starts the outside services on scripted devices.
#include "support/ScriptedServices.h"

#include "platform/loop/EventLoop.h"

namespace tally::testing {

// The share sheet keeps a reference to the loop and posts its results there, so the loop has to
// outlive it, and a scripted outcome reaches listeners through the loop, not from inside the share
// call.
ScriptedServices::ScriptedServices(EventLoop& loop)
    : ads(std::make_shared<ScriptedAds>(loop)),
      consent(std::make_shared<ScriptedConsent>(loop)),
      appServices(std::make_shared<ScriptedAppServices>()),
      analytics(std::make_shared<ScriptedAnalytics>()),
      shareSheet(std::make_shared<ScriptedShareSheet>(loop)) {}

OutsideServices ScriptedServices::devices() const {
    return {
        .ads = ads, .consent = consent, .appServices = appServices, .analytics = analytics, .shareSheet = shareSheet};
}

// Every call hands over the same five devices, so what a test scripts on them before or after the
// start is what the services meet, and a second start finds the shares already recorded.
std::unique_ptr<EnhanceWrapper::StartedServices> ScriptedServices::start(EventLoop& loop, Files& files, DebugLog& log,
                                                                         const MainConfig& config,
                                                                         std::string userId) const {
    return EnhanceWrapper::init({.devices = devices(),
                                 .loop = loop,
                                 .files = files,
                                 .log = log,
                                 .config = config,
                                 .userId = std::move(userId)});
}

} // namespace tally::testing
