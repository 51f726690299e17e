// A consent platform that a test scripts: each update and form answers as told, in a later turn.
#pragma once

#include "platform/device/Consent.h"
#include "platform/display/Signal.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <optional>

namespace tally {

class ScriptedConsent final : public Consent {
public:
    explicit ScriptedConsent(EventLoop& loop) : loop(loop) {}

    bool supported = true;
    ConsentStatus current = ConsentStatus::notDetermined;
    bool formAvailable = true;
    /// What the next updates find; the status stays when unset.
    std::optional<ConsentStatus> statusOnUpdate = ConsentStatus::required;
    std::optional<ConsentError> updateFailure;
    std::optional<ConsentError> formFailure;
    /// Whether a shown form is answered at once with statusAfterForm; otherwise the test calls dismissForm().
    bool answerFormAtOnce = true;
    ConsentStatus statusAfterForm = ConsentStatus::obtained;

    int updates = 0;
    int formLoads = 0;
    int formShows = 0;
    int resets = 0;

    [[nodiscard]] bool isSupported() const override { return supported; }
    [[nodiscard]] ConsentStatus status() const override { return current; }
    [[nodiscard]] bool isFormAvailable() const override { return formAvailable; }

    [[nodiscard]] Subscription listen(ConsentEvents handlers) override {
        return events.connect([handlers = std::move(handlers)](const Event& event) { event(handlers); });
    }

    void requestUpdate() override {
        ++updates;
        if (updateFailure) {
            send([error = *updateFailure](const ConsentEvents& handlers) { call(handlers.updateFailed, error); });
            return;
        }
        current = statusOnUpdate.value_or(current);
        send([status = current](const ConsentEvents& handlers) { call(handlers.updated, status); });
    }
    void loadForm() override {
        ++formLoads;
        if (formFailure) {
            send([error = *formFailure](const ConsentEvents& handlers) { call(handlers.formLoadFailed, error); });
        } else {
            send([](const ConsentEvents& handlers) { call(handlers.formLoaded); });
        }
    }
    void showForm() override {
        ++formShows;
        if (answerFormAtOnce) {
            dismissForm(statusAfterForm);
        }
    }
    void reset() override {
        ++resets;
        current = ConsentStatus::notDetermined;
    }

    /// The player's answer to a shown form.
    void dismissForm(ConsentStatus answer) {
        current = answer;
        send([](const ConsentEvents& handlers) { call(handlers.formDismissed); });
    }

private:
    using Event = std::function<void(const ConsentEvents&)>;

    template <typename Function, typename... Args>
    static void call(const Function& function, const Args&... args) {
        if (function) {
            function(args...);
        }
    }
    void send(Event event) {
        loop.post([this, alive = std::weak_ptr<bool>(token), event = std::move(event)] {
            if (alive.lock()) {
                events.emit(event);
            }
        });
    }

    EventLoop& loop;
    Signal<const Event&> events;
    /// Events still queued when the service goes are dropped.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

} // namespace tally
