// Whether anything on the desktop answers a window's requests to be framed, moved or made full screen.
#pragma once

struct SDL_Window;

namespace tally {

/// False only for a window on an X server where no window manager runs that names itself on the root
/// window, as every one that can make a window full screen does: there nobody but the program places the
/// window. True on every other system, which always has something in that role.
[[nodiscard]] bool hasWindowManager(SDL_Window* window);

} // namespace tally
