// An ad service that a test scripts: units load, show and reward as told, in later turns of the loop.
#pragma once

#include "platform/device/Ads.h"
#include "platform/display/Signal.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <optional>
#include <set>

namespace tally {

class ScriptedAdUnit final : public AdUnit {
public:
    ScriptedAdUnit(EventLoop& loop, AdFormat format, std::string unitId, AdUnitEvents events)
        : format(format), unitId(std::move(unitId)), loop(loop), events(std::move(events)) {}

    /// When set, loads fail with it; otherwise they succeed.
    std::optional<AdError> loadFailure;
    /// When set, shows fail with it; otherwise the ad is shown, rewards (rewarded video) and is dismissed.
    std::optional<AdError> showFailure;
    AdReward reward{.type = "coins", .amount = 1};
    /// Whether a shown rewarded ad ends with a reward, as one watched to its end does.
    bool watchedToTheEnd = true;

    const AdFormat format;
    const std::string unitId;
    /// The non-personalised flag of every load, in order.
    std::vector<bool> loads;
    int shows = 0;

    void load(bool nonPersonalised) override {
        loads.push_back(nonPersonalised);
        later([this] {
            if (loadFailure) {
                call(events.loadFailed, *loadFailure);
            } else {
                ready = true;
                call(events.loaded);
            }
        });
    }
    [[nodiscard]] bool isLoaded() const override { return ready; }
    void show() override {
        ++shows;
        const bool hadAd = std::exchange(ready, false);
        later([this, hadAd] {
            if (showFailure || !hadAd) {
                call(events.showFailed, showFailure.value_or(AdError{.code = 0, .message = "no ad loaded"}));
                return;
            }
            call(events.shown);
            if (format == AdFormat::rewardedVideo && watchedToTheEnd) {
                call(events.rewarded, reward);
            }
            call(events.dismissed);
        });
    }

    /// Sends a reward on its own, as a service that reports one twice would.
    void grantReward() {
        later([this] { call(events.rewarded, reward); });
    }

private:
    template <typename Work>
    void later(Work work) {
        // The unit may be gone by then; its events must stop with it.
        loop.post([alive = std::weak_ptr<bool>(token), work] {
            if (alive.lock()) {
                work();
            }
        });
    }
    template <typename Function, typename... Args>
    static void call(const Function& function, const Args&... args) {
        if (function) {
            function(args...);
        }
    }

    EventLoop& loop;
    AdUnitEvents events;
    bool ready = false;
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

class ScriptedAds final : public Ads {
public:
    explicit ScriptedAds(EventLoop& loop) : loop(loop) {}

    bool supported = true;
    std::set<AdFormat> formats{AdFormat::interstitial, AdFormat::rewardedVideo};
    /// Whether start() reports readiness by itself; otherwise the test calls reportReady().
    bool readyOnStart = true;
    std::vector<AdapterStatus> adapters{{.name = "scripted", .state = "ready", .latencyMilliseconds = 5}};

    std::string networkCode;
    int starts = 0;
    std::vector<std::weak_ptr<ScriptedAdUnit>> units;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void setUp(const std::string& code) override { networkCode = code; }
    void start() override {
        ++starts;
        if (readyOnStart) {
            reportReady();
        }
    }
    [[nodiscard]] Subscription onReady(std::function<void(const std::vector<AdapterStatus>&)> listener) override {
        return readiness.connect(std::move(listener));
    }
    [[nodiscard]] bool offers(AdFormat format) const override { return supported && formats.contains(format); }
    [[nodiscard]] std::shared_ptr<AdUnit> createUnit(AdFormat format, const std::string& unitId,
                                                     AdUnitEvents events) override {
        if (!offers(format)) {
            return nullptr;
        }
        auto unit = std::make_shared<ScriptedAdUnit>(loop, format, unitId, std::move(events));
        units.push_back(unit);
        return unit;
    }

    void reportReady() {
        loop.post([this, alive = std::weak_ptr<bool>(token)] {
            if (alive.lock()) {
                readiness.emit(adapters);
            }
        });
    }

    /// The last unit made of the format, or none.
    [[nodiscard]] std::shared_ptr<ScriptedAdUnit> unitOf(AdFormat format) const {
        for (std::size_t index = units.size(); index-- > 0;) {
            if (auto unit = units[index].lock(); unit && unit->format == format) {
                return unit;
            }
        }
        return nullptr;
    }

private:
    EventLoop& loop;
    Signal<const std::vector<AdapterStatus>&> readiness;
    /// Events still queued when the service goes are dropped.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

} // namespace tally
