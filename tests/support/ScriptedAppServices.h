// App services whose availability a test sets, recording the error dialogs that the game asks for.
#pragma once

#include "platform/device/AppServices.h"

#include <vector>

namespace tally {

class ScriptedAppServices final : public AppServices {
public:
    AppServicesAvailability result = AppServicesAvailability::available;
    bool resolvable = false;
    std::vector<AppServicesAvailability> dialogsShown;

    [[nodiscard]] AppServicesAvailability availability() const override { return result; }
    [[nodiscard]] bool isUserResolvable(AppServicesAvailability) const override { return resolvable; }
    void showErrorDialog(AppServicesAvailability availability) override { dialogsShown.push_back(availability); }
};

} // namespace tally
