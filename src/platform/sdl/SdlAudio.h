// Sound effects through SDL_mixer; silence when the machine has no audio device.
#pragma once

#include "platform/device/Audio.h"

namespace tally {

class SdlAudio final : public Audio {
public:
    /// Opens the default audio device; when there is none, every sound plays silence.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    [[nodiscard]] bool hasDevice() const { return opened; }

    [[nodiscard]] std::shared_ptr<const Sound> loadSound(std::string name, std::string_view wavBytes) override;
    void play(const Sound& sound, double volume, double pan) override;

private:
    bool opened = false;
};

} // namespace tally
