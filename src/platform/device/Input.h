// Key and wheel events, and the key codes the game knows keys by.
#pragma once

#include "platform/display/Geometry.h"

namespace tally {

/// Codes of physical keys, whatever the keyboard layout: the Q key is 81 on an AZERTY keyboard too.
/// Letters are 65 to 90 and the digit row 48 to 57, as their capitals and digits are in ASCII.
namespace KeyCode {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int pause = 19;
inline constexpr int capsLock = 20;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int deleteKey = 46;
inline constexpr int digit0 = 48;
inline constexpr int letterA = 65;
inline constexpr int numpad0 = 96;
inline constexpr int numpadMultiply = 106;
inline constexpr int numpadAdd = 107;
inline constexpr int numpadEnter = 108;
inline constexpr int numpadSubtract = 109;
inline constexpr int numpadDecimal = 110;
inline constexpr int numpadDivide = 111;
inline constexpr int f1 = 112;
inline constexpr int numLock = 144;
inline constexpr int scrollLock = 145;
inline constexpr int semicolon = 186;
inline constexpr int equal = 187;
inline constexpr int comma = 188;
inline constexpr int minus = 189;
inline constexpr int period = 190;
inline constexpr int slash = 191;
inline constexpr int backquote = 192;
inline constexpr int leftBracket = 219;
inline constexpr int backslash = 220;
inline constexpr int rightBracket = 221;
inline constexpr int quote = 222;
/// The system's back key (phones, some mice and keyboards); unhandled, it leaves the program.
inline constexpr int back = 16777238;
} // namespace KeyCode

struct KeyEvent {
    int keyCode = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    /// Set by a listener that handled the key, so the device skips its own action for it.
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
};

struct WheelEvent {
    /// Positive away from the user; one notch of a common wheel is 3.
    double delta = 0;
    /// The pointer, in pixels of the window's picture.
    Point position;
};

} // namespace tally
