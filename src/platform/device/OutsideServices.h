// The services beyond the display that a device may offer the game, handed over together at start.
#pragma once

#include "platform/device/Ads.h"
#include "platform/device/Analytics.h"
#include "platform/device/AppServices.h"
#include "platform/device/Consent.h"
#include "platform/device/ShareSheet.h"

#include <memory>

namespace tally {

/// Each one is there, possibly saying that the device does not support it.
struct OutsideServices {
    std::shared_ptr<Ads> ads;
    std::shared_ptr<Consent> consent;
    std::shared_ptr<AppServices> appServices;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<ShareSheet> shareSheet;
};

} // namespace tally
