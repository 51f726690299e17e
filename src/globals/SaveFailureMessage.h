// The boxes that tell the player that the progress did not reach the disk, and that it did after all.
#pragma once

#include "globals/MessageRequest.h"
#include "saves/StorageError.h"

#include <string_view>

namespace tally {

/// Says that the progress could not be saved, why, as far as the system's error tells, and in which folder, with
/// one OK. The faults that a player can mend are named in the player's language; the system's own words tell the
/// rest.
[[nodiscard]] MessageRequest saveFailureMessage(const StorageError& error, std::string_view folder);

/// Says that everything played has been saved after all, for a box that said it was not.
[[nodiscard]] MessageRequest savedAfterAllMessage();

} // namespace tally
