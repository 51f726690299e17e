// Clipboard text, which SDL hands out in memory of its own.
#include "platform/sdl/SdlClipboard.h"

#include "platform/Text.h"

#include <SDL.h>

#include <memory>

namespace tally {

std::string SdlClipboard::text() const {
    const std::unique_ptr<char, decltype(&SDL_free)> copied(SDL_GetClipboardText(), &SDL_free);
    return copied ? toValidUtf8(copied.get()) : std::string();
}

bool SdlClipboard::setText(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

} // namespace tally
