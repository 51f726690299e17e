// The system's share sheet, through which the player sends a text, a picture and a link to another app.
#pragma once

#include "platform/loop/Subscription.h"

#include <functional>
#include <string>

namespace tally {

class Bitmap;

enum class ShareOutcome { completed, cancelled, closed, failed };

struct ShareResult {
    ShareOutcome outcome = ShareOutcome::closed;
    /// The app that the player chose, when the system tells.
    std::string activity;
    std::string error;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// Opens the sheet; does nothing where there is none. An empty picture is left out.
    virtual void share(const std::string& text, const Bitmap& picture, const std::string& link) = 0;
    /// How each share ended, in a later turn of the loop.
    [[nodiscard]] virtual Subscription onResult(std::function<void(const ShareResult&)> listener) = 0;
};

} // namespace tally
