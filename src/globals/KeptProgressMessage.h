// The box that tells the player that saved progress is kept safe from this run's saves, and what to do about it.
#pragma once

#include "globals/MessageRequest.h"
#include "saves/StorageError.h"

#include <string_view>

namespace tally {

/// For progress that could not be read: why, when the system's error says that reading is not allowed, that the game
/// started without it and does not save over it, and that a new start once it can be read continues from it. For
/// progress that can be read later: that a new start continues from it. Each names the folder and has one OK.
[[nodiscard]] MessageRequest keptProgressMessage(KeptProgress kept, const StorageError& error, std::string_view folder);

} // namespace tally
