// The device's advertising service: its start, and ad units of the two formats that the game shows.
#pragma once

#include "platform/loop/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tally {

enum class AdFormat { interstitial, rewardedVideo };

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

/// One mediation network as the service reports it when it is ready, for the debug log.
struct AdapterStatus {
    std::string name;
    std::string state;
    int latencyMilliseconds = 0;
    std::string description;
};

/// What an ad unit reports, always in a later turn of the loop. A function left empty is not called.
struct AdUnitEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> shown;
    std::function<void(const AdError&)> showFailed;
    std::function<void()> dismissed;
    /// Rewarded video only; may come more than once for one ad, which the caller must allow for.
    std::function<void(const AdReward&)> rewarded;
};

/// One placement of one format; its events stop when the unit is destroyed.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    /// Requests an ad; a non-personalised one when the player did not allow personalised ads.
    virtual void load(bool nonPersonalised) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    /// Shows the loaded ad over the game; the unit then needs a new load.
    virtual void show() = 0;
};

class Ads {
public:
    virtual ~Ads() = default;

    /// False where the device has no ad service; then nothing else here does anything.
    [[nodiscard]] virtual bool isSupported() const = 0;

    /// Names the ad network to work with, before the first start.
    virtual void setUp(const std::string& networkCode) = 0;

    /// Asks the service to initialise; it reports readiness to onReady, after every start.
    virtual void start() = 0;
    [[nodiscard]] virtual Subscription onReady(std::function<void(const std::vector<AdapterStatus>&)> listener) = 0;

    [[nodiscard]] virtual bool offers(AdFormat format) const = 0;

    /// A unit of the format under the network's unit id; none where the service or format is missing.
    [[nodiscard]] virtual std::shared_ptr<AdUnit> createUnit(AdFormat format, const std::string& unitId,
                                                             AdUnitEvents events) = 0;
};

} // namespace tally
