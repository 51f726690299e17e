// A share sheet that records each share and reports the outcome that a test chooses.
#pragma once

#include "platform/device/ShareSheet.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Signal.h"
#include "platform/loop/EventLoop.h"

#include <memory>
#include <optional>
#include <vector>

namespace tally {

class ScriptedShareSheet final : public ShareSheet {
public:
    struct Share {
        std::string text;
        Bitmap picture;
        std::string link;
    };

    explicit ScriptedShareSheet(EventLoop& loop) : loop(loop) {}

    bool supported = true;
    /// Reported after each share; none leaves the sheet open until the test calls report().
    std::optional<ShareResult> outcome = ShareResult{.outcome = ShareOutcome::completed, .activity = "scripted"};
    std::vector<Share> shares;

    [[nodiscard]] bool isSupported() const override { return supported; }
    void share(const std::string& text, const Bitmap& picture, const std::string& link) override {
        if (!supported) {
            return;
        }
        shares.push_back(Share{.text = text, .picture = picture, .link = link});
        if (outcome) {
            report(*outcome);
        }
    }
    [[nodiscard]] Subscription onResult(std::function<void(const ShareResult&)> listener) override {
        return results.connect(std::move(listener));
    }

    void report(const ShareResult& result) {
        loop.post([this, alive = std::weak_ptr<bool>(token), result] {
            if (alive.lock()) {
                results.emit(result);
            }
        });
    }

private:
    EventLoop& loop;
    Signal<const ShareResult&> results;
    /// Events still queued when the service goes are dropped.
    std::shared_ptr<bool> token = std::make_shared<bool>(true);
};

} // namespace tally
