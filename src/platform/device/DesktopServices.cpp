// The desktop's stand-ins for the services that only phones offer.
#include "platform/device/DesktopServices.h"

#include "platform/io/DebugLog.h"

namespace tally {

namespace {

// Does nothing and keeps no state, so one call never affects another and the calls may come in any
// order.
class DesktopAds final : public Ads {
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    void setUp(const std::string&) override {}
    void start() override {}
    // The listener is dropped without being stored, so readiness is never reported, even after
    // start(). Code that waits for it must check isSupported() first.
    [[nodiscard]] Subscription onReady(std::function<void(const std::vector<AdapterStatus>&)>) override { return {}; }
    [[nodiscard]] bool offers(AdFormat) const override { return false; }
    // Null for both formats, in line with offers(); the events passed in are discarded and none of
    // them ever fires.
    [[nodiscard]] std::shared_ptr<AdUnit> createUnit(AdFormat, const std::string&, AdUnitEvents) override {
        return nullptr;
    }
};

class DesktopConsent final : public Consent {
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    // Stays notRequired whatever is called, reset() included, so a caller that goes by the status
    // alone finds no consent to ask for.
    [[nodiscard]] ConsentStatus status() const override { return ConsentStatus::notRequired; }
    [[nodiscard]] bool isFormAvailable() const override { return false; }
    [[nodiscard]] Subscription listen(ConsentEvents) override { return {}; }
    void requestUpdate() override {}
    void loadForm() override {}
    void showForm() override {}
    void reset() override {}
};

class DesktopAppServices final : public AppServices {
public:
    [[nodiscard]] AppServicesAvailability availability() const override {
        return AppServicesAvailability::notSupported;
    }
    [[nodiscard]] bool isUserResolvable(AppServicesAvailability) const override { return false; }
    void showErrorDialog(AppServicesAvailability) override {}
};

// The one service here that reports itself supported and starts, so a caller that checks either
// still sends its events, and they can be read in the log.
class DesktopAnalytics final : public Analytics {
public:
    explicit DesktopAnalytics(DebugLog& log) : log(log) {}

    [[nodiscard]] bool isSupported() const override { return true; }
    [[nodiscard]] bool start() override { return true; }
    void setUserId(const std::string& id) override { log.write("Analytics user id: " + id); }
    void setUserProperty(const std::string& name, const std::string& value) override {
        log.write("Analytics user property: " + name + " = " + value);
    }
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        log.write("Analytics event: " + describeEvent(name, parameters));
    }

private:
    // Held by reference and not owned. The object is handed out in a shared pointer, so the log
    // has to outlive the last copy of that pointer.
    DebugLog& log;
};

// A share produces no result at all, not even a failed one, so nothing may wait for onResult after
// calling share().
class DesktopShareSheet final : public ShareSheet {
public:
    [[nodiscard]] bool isSupported() const override { return false; }
    void share(const std::string&, const Bitmap&, const std::string&) override {}
    [[nodiscard]] Subscription onResult(std::function<void(const ShareResult&)>) override { return {}; }
};

} // namespace

OutsideServices makeDesktopServices(DebugLog& log) {
    log.write("Ads, consent, app services and the share sheet: not supported on this computer");
    // Every pointer is filled, as OutsideServices promises, so callers ask isSupported() rather
    // than test for null. Designated initialisers must stay in the order in which the struct
    // declares its members.
    return OutsideServices{
        .ads = std::make_shared<DesktopAds>(),
        .consent = std::make_shared<DesktopConsent>(),
        .appServices = std::make_shared<DesktopAppServices>(),
        .analytics = std::make_shared<DesktopAnalytics>(log),
        .shareSheet = std::make_shared<DesktopShareSheet>(),
    };
}

} // namespace tally
