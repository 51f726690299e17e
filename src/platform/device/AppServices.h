// The device's app services, on which its ads and analytics rely, and the system's dialog for their faults.
#pragma once

#include <string_view>

namespace tally {

enum class AppServicesAvailability { available, missing, updating, updateRequired, disabled, invalid, notSupported };

/// The availability as a word for the debug log.
[[nodiscard]] constexpr std::string_view nameOf(AppServicesAvailability availability) {
    switch (availability) {
    case AppServicesAvailability::available:
        return "available";
    case AppServicesAvailability::missing:
        return "missing";
    case AppServicesAvailability::updating:
        return "updating";
    case AppServicesAvailability::updateRequired:
        return "update required";
    case AppServicesAvailability::disabled:
        return "disabled";
    case AppServicesAvailability::invalid:
        return "invalid";
    case AppServicesAvailability::notSupported:
        return "not supported";
    }
    return "unknown";
}

class AppServices {
public:
    virtual ~AppServices() = default;

    [[nodiscard]] virtual AppServicesAvailability availability() const = 0;
    /// Whether the player can mend that result himself, by installing, updating or enabling something.
    [[nodiscard]] virtual bool isUserResolvable(AppServicesAvailability availability) const = 0;
    /// The system's own dialog that leads the player to the fix.
    virtual void showErrorDialog(AppServicesAvailability availability) = 0;
};

} // namespace tally
