// Loads the game's art on the scripted device's loop, as the game's start does, for tests that draw real art.
#pragma once

#include "Assets.h"

#include <functional>

namespace tally {

class Files;

namespace testing {

class ScriptedDevice;

/// Runs the device's loop until the load that the function starts reports completion; false when it never does.
[[nodiscard]] bool runLoad(ScriptedDevice& device, const std::function<void(Assets::LoadCallbacks)>& start);

/// Loads the common art, without sound, and sets what depends on it; false when the load never completes.
[[nodiscard]] bool loadCommonArt(ScriptedDevice& device, Files& files);

} // namespace testing
} // namespace tally
