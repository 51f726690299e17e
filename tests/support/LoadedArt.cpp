// Drives the asset loader to its end on the scripted device.
#include "support/LoadedArt.h"

#include "support/ScriptedDevice.h"

#include <memory>
#include <string_view>

namespace tally::testing {

bool runLoad(ScriptedDevice& device, const std::function<void(Assets::LoadCallbacks)>& start) {
    // Each file is read and decoded in a turn of its own; the packaged art takes a few hundred.
    constexpr int turnLimit = 5000;
    // Shared, so that a load that ends after the limit still has somewhere to report to.
    const auto complete = std::make_shared<bool>(false);
    start({.onComplete = [complete] { *complete = true; }});
    for (int turn = 0; turn < turnLimit && !*complete; ++turn) {
        device.eventLoop().runDue();
    }
    return *complete;
}

bool loadCommonArt(ScriptedDevice& device, Files& files) {
    const bool loaded = runLoad(device, [&](Assets::LoadCallbacks done) {
        Assets::init({.files = files,
                      .loop = device.eventLoop(),
                      .decoder = device.imageDecoder(),
                      .audio = device.audio(),
                      .withSound = false,
                      .log = [](std::string_view) {}},
                     -1, std::move(done));
    });
    if (loaded) {
        Assets::setVariables();
    }
    return loaded;
}

} // namespace tally::testing
