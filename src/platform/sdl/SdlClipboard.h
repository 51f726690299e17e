// The system clipboard through SDL.
#pragma once

#include "platform/device/Clipboard.h"

namespace tally {

class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string text() const override;
    bool setText(std::string_view text) override;
};

} // namespace tally
