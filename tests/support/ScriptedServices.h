// The outside services on scripted devices, kept together so that a test can script and read each one.
#pragma once

#include "EnhanceWrapper.h"
#include "platform/device/OutsideServices.h"
#include "support/ScriptedAds.h"
#include "support/ScriptedAnalytics.h"
#include "support/ScriptedAppServices.h"
#include "support/ScriptedConsent.h"
#include "support/ScriptedShareSheet.h"

#include <memory>
#include <string>

namespace tally {

class DebugLog;
class EventLoop;
class Files;
struct MainConfig;

namespace testing {

struct ScriptedServices {
    explicit ScriptedServices(EventLoop& loop);

    std::shared_ptr<ScriptedAds> ads;
    std::shared_ptr<ScriptedConsent> consent;
    std::shared_ptr<ScriptedAppServices> appServices;
    std::shared_ptr<ScriptedAnalytics> analytics;
    std::shared_ptr<ScriptedShareSheet> shareSheet;

    /// The devices as the game is handed them; they stay shared with this record.
    [[nodiscard]] OutsideServices devices() const;

    /// Starts the game's service wrappers on these devices; they stop when the result is destroyed.
    [[nodiscard]] std::unique_ptr<EnhanceWrapper::StartedServices>
    start(EventLoop& loop, Files& files, DebugLog& log, const MainConfig& config, std::string userId) const;
};

} // namespace testing
} // namespace tally
