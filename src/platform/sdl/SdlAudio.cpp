// Mixer chunks behind the Sound handle, with a channel's volume and panning set for each play.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

// Plays short sounds through SDL_mixer on one shared output. The constructor opens the device and
// sets `opened` only when every step has succeeded; loading, playing and the destructor all go by
// that flag. loadSound turns WAV bytes into a chunk owned by the returned handle, and play puts
// that chunk on a free channel.
constexpr int mixingChannels = 16;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

/// Without an audio device the chunk is empty and the sound plays silence.
class MixerSound final : public Sound {
public:
    // Takes ownership of the chunk, which may be null.
    MixerSound(std::string name, Mix_Chunk* chunk) : Sound(std::move(name)), chunk(chunk) {}
    const std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no audio: %s", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no audio device: %s", Mix_GetError());
        // Undone here because the destructor skips its cleanup while `opened` is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(mixingChannels);
    opened = true;
}

SdlAudio::~SdlAudio() {
    if (opened) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<const Sound> SdlAudio::loadSound(std::string name, std::string_view wavBytes) {
    if (!opened) {
        return std::make_shared<MixerSound>(std::move(name), nullptr);
    }
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (wavBytes.empty() || wavBytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(wavBytes.data(), static_cast<int>(wavBytes.size()));
    // The 1 makes SDL_mixer close the stream, even when loading fails.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        return nullptr;
    }
    return std::make_shared<MixerSound>(std::move(name), chunk);
}

void SdlAudio::play(const Sound& sound, double volume, double pan) {
    const auto* mixed = dynamic_cast<const MixerSound*>(&sound);
    if (!opened || !mixed || !mixed->chunk) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, mixed->chunk.get(), 0);
    if (channel < 0) {
        return; // every channel busy: a click more or less is not missed
    }
    // clamp would let a NaN through to lround, so NaN becomes silence here and the centre below.
    const double level = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    const double side = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    // Only the side away from the pan is lowered: 0.5 gives left 128 and right 255, and 0 gives
    // 255 for both.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - side)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + side)));
    Mix_SetPanning(channel, left, right);
}

} // namespace tally
