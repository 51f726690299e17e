#include "platform/sdl/SdlKeyCodes.h"

#include "platform/device/Input.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(SdlKeyCodes, NameKeysByTheirPlaceWhateverTheLayout) {
    // Scancodes are the USB keyboard usage numbers, the same on every layout.
    struct Case {
        int scancode;
        int keyCode;
    };
    const Case cases[] = {
        {4, 65},  // the A key
        {20, 81}, // Q, which an AZERTY layout prints A on
        {29, 90}, // Z
        {30, 49}, // 1 of the digit row
        {39, 48}, // 0 of the digit row
        {89, 97}, // 1 of the keypad
        {98, 96}, // 0 of the keypad
        {41, KeyCode::escape},
        {42, KeyCode::backspace},
        {76, KeyCode::deleteKey},
        {225, KeyCode::shift},
        {229, KeyCode::shift},
        {44, KeyCode::space},
        {45, 189}, // minus
        {47, 219}, // left bracket
        {48, 221}, // right bracket
        {51, 186}, // semicolon
        {52, 222}, // apostrophe
        {54, 188}, // comma
        {55, 190}, // full stop
        {270, KeyCode::back},
        {0, 0},
        {1000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeOfScancode(c.scancode), c.keyCode) << "scancode " << c.scancode;
    }
}

} // namespace
} // namespace tally
