// The game's key codes of SDL's physical keys.
#pragma once

namespace tally {

/// 0 for a key that the game has no code for. Takes an SDL_Scancode, which names the key by its place
/// on the keyboard, not by the letter that the layout prints on it.
[[nodiscard]] int keyCodeOfScancode(int scancode);

} // namespace tally
