// The ad network's data-consent platform: the player's consent status and its consent form.
#pragma once

#include "platform/loop/Subscription.h"

#include <functional>
#include <string>

namespace tally {

/// The numbers are the platform's own and appear in logs.
enum class ConsentStatus { notDetermined = 0, notRequired = 1, required = 2, obtained = 3 };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// What the platform reports, always in a later turn of the loop. A function left empty is not called.
struct ConsentEvents {
    std::function<void(ConsentStatus)> updated;
    std::function<void(const ConsentError&)> updateFailed;
    std::function<void()> formLoaded;
    std::function<void(const ConsentError&)> formLoadFailed;
    std::function<void()> formDismissed;
};

class Consent {
public:
    virtual ~Consent() = default;

    /// False where the device has no consent platform; then nothing else here does anything.
    [[nodiscard]] virtual bool isSupported() const = 0;

    /// The status as last known, without asking the network.
    [[nodiscard]] virtual ConsentStatus status() const = 0;
    [[nodiscard]] virtual bool isFormAvailable() const = 0;

    [[nodiscard]] virtual Subscription listen(ConsentEvents events) = 0;

    /// Asks the network whether consent is needed here, with default parameters.
    virtual void requestUpdate() = 0;
    virtual void loadForm() = 0;
    /// Shows the loaded form; the player's answer ends with formDismissed.
    virtual void showForm() = 0;
    /// Forgets the player's answer, so that the next update asks again.
    virtual void reset() = 0;
};

} // namespace tally
