// SDL_OpenURL starts the handler directly, with no shell to read the link.
#include "platform/sdl/SdlBrowser.h"

#include <SDL.h>

#include <string>

namespace tally {

bool SdlBrowser::openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "link refused");
        return false;
    }
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

} // namespace tally
