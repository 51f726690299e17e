// The button clicks, synthesised: soft, short and wooden.
#pragma once

#include <filesystem>
#include <string>

namespace tally::bake {

/// Writes snd_buttonDown_0/1 and snd_buttonUp_0/1 as 16-bit mono WAV files into the folder.
void writeClickSounds(const std::filesystem::path& folder);

} // namespace tally::bake
