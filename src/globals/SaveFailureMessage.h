// The box that tells the player that the progress did not reach the disk.
#pragma once

#include "globals/MessageRequest.h"
#include "saves/StorageError.h"

#include <string_view>

namespace tally {

/// Says that the progress could not be saved, why, as far as the system's error tells (a full disk, a folder that
/// may not be written, else the system's own words), and in which folder, with one OK.
[[nodiscard]] MessageRequest saveFailureMessage(const StorageError& error, std::string_view folder);

} // namespace tally
