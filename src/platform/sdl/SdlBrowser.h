// Links opened by the system's own handler, through SDL.
#pragma once

#include "platform/device/Browser.h"

namespace tally {

class SdlBrowser final : public Browser {
public:
    bool openLink(std::string_view url) override;
};

} // namespace tally
