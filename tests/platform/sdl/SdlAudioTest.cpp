#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tally {
namespace {

/// A WAV file of `samples` silent 16-bit mono samples at 22050 Hz.
std::string silentWav(std::uint32_t samples) {
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    const std::uint32_t dataBytes = samples * 2;
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);         // PCM
    put(1, 2);         // mono
    put(22050, 4);     // samples a second
    put(22050 * 2, 4); // bytes a second
    put(2, 2);         // bytes a frame
    put(16, 2);        // bits a sample
    wav += "data";
    put(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

/// Chooses SDL's audio driver for one test, as a machine without sound hardware would have it.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudio, LoadsWavFilesAndPlaysThemAtAnyVolumeAndPan) {
    const AudioDriver driver("dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    const auto click = audio.loadSound("click", silentWav(441));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "click");
    EXPECT_EQ(audio.loadSound("noise", "RIFF but not a sound"), nullptr);
    EXPECT_EQ(audio.loadSound("empty", ""), nullptr);
    for (const double level : {0.0, 0.5, 1.0, -3.0, 7.0, std::nan("")}) {
        audio.play(*click, level, level);
    }
}

TEST(SdlAudio, WithoutAnAudioDeviceEverySoundLoadsAndPlaysSilence) {
    const AudioDriver driver("no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    const auto anything = audio.loadSound("click", "whatever the bytes");
    ASSERT_NE(anything, nullptr);
    audio.play(*anything, 1, 0);
}

} // namespace
} // namespace tally
