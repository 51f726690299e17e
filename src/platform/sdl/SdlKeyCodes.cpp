// Scancode to key code: letters and digits by their place, the rest by the common codes of their keys.
#include "platform/sdl/SdlKeyCodes.h"

#include "platform/device/Input.h"

#include <SDL_scancode.h>

namespace tally {

// Maps a physical key to the game's code in two stages. Runs of keys that are consecutive in SDL's
// numbering are shifted by their offset from the first key; the switch then takes single keys, and
// whatever is left gives 0. The function keeps no state, and several scancodes may share one code,
// so the result can't be turned back into a scancode.
int keyCodeOfScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // Needs the game's letter codes to be consecutive too: SDL_SCANCODE_C lies 2 after A and
        // gives letterA + 2.
        return KeyCode::letterA + (scancode - SDL_SCANCODE_A);
    }
    // SDL counts the digit row 1 to 9 and then 0, as the keys stand.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        // The 1 is added because the run starts at key 1 while the base is the code of 0: key 3
        // gives digit0 + 1 + 2.
        return KeyCode::digit0 + 1 + (scancode - SDL_SCANCODE_1);
    }
    // The keypad is numbered like the digit row, with its 0 after the 9, so KP_0 is left to the
    // switch as well.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return KeyCode::numpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    }
    // Stops at F12, since SDL numbers F13 and later in a separate run; those keys end at the
    // default.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return KeyCode::f1 + (scancode - SDL_SCANCODE_F1);
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return KeyCode::digit0;
    case SDL_SCANCODE_KP_0:
        return KeyCode::numpad0;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
        return KeyCode::enter;
    // Left and right modifiers give one code, so a caller can't tell from it which of the two was
    // pressed or released.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return KeyCode::control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return KeyCode::alt;
    case SDL_SCANCODE_PAUSE:
        return KeyCode::pause;
    case SDL_SCANCODE_CAPSLOCK:
        return KeyCode::capsLock;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::escape;
    case SDL_SCANCODE_SPACE:
        return KeyCode::space;
    case SDL_SCANCODE_PAGEUP:
        return KeyCode::pageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return KeyCode::pageDown;
    case SDL_SCANCODE_END:
        return KeyCode::end;
    case SDL_SCANCODE_HOME:
        return KeyCode::home;
    case SDL_SCANCODE_LEFT:
        return KeyCode::left;
    case SDL_SCANCODE_UP:
        return KeyCode::up;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::right;
    case SDL_SCANCODE_DOWN:
        return KeyCode::down;
    case SDL_SCANCODE_INSERT:
        return KeyCode::insert;
    case SDL_SCANCODE_DELETE:
        return KeyCode::deleteKey;
    case SDL_SCANCODE_KP_MULTIPLY:
        return KeyCode::numpadMultiply;
    case SDL_SCANCODE_KP_PLUS:
        return KeyCode::numpadAdd;
    // Unlike the two Return keys above, the keypad's Enter keeps a code of its own.
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::numpadEnter;
    case SDL_SCANCODE_KP_MINUS:
        return KeyCode::numpadSubtract;
    case SDL_SCANCODE_KP_PERIOD:
        return KeyCode::numpadDecimal;
    case SDL_SCANCODE_KP_DIVIDE:
        return KeyCode::numpadDivide;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return KeyCode::numLock;
    case SDL_SCANCODE_SCROLLLOCK:
        return KeyCode::scrollLock;
    case SDL_SCANCODE_SEMICOLON:
        return KeyCode::semicolon;
    case SDL_SCANCODE_EQUALS:
        return KeyCode::equal;
    case SDL_SCANCODE_COMMA:
        return KeyCode::comma;
    case SDL_SCANCODE_MINUS:
        return KeyCode::minus;
    case SDL_SCANCODE_PERIOD:
        return KeyCode::period;
    case SDL_SCANCODE_SLASH:
        return KeyCode::slash;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::backquote;
    case SDL_SCANCODE_LEFTBRACKET:
        return KeyCode::leftBracket;
    case SDL_SCANCODE_BACKSLASH:
    // The extra key that ISO keyboards have beside the left Shift counts as a backslash, whatever
    // the layout prints on it.
    case SDL_SCANCODE_NONUSBACKSLASH:
        return KeyCode::backslash;
    case SDL_SCANCODE_RIGHTBRACKET:
        return KeyCode::rightBracket;
    case SDL_SCANCODE_APOSTROPHE:
        return KeyCode::quote;
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::back;
    // Also reached by SDL_SCANCODE_UNKNOWN and by numbers outside SDL's list, so any int may be
    // passed in.
    default:
        return 0;
    }
}

} // namespace tally
