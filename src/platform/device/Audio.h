// Sound effects: loaded once from WAV bytes, then played as often as wanted, overlapping.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tally {

class Sound {
public:
    explicit Sound(std::string name) : soundName(std::move(name)) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    [[nodiscard]] const std::string& name() const { return soundName; }

private:
    std::string soundName;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// None when the bytes are not a sound. Without an audio device every sound loads and plays silence,
    /// so that the game behaves the same.
    [[nodiscard]] virtual std::shared_ptr<const Sound> loadSound(std::string name, std::string_view wavBytes) = 0;
    /// Plays the sound once from its start, to its end. `volume` from 0 to 1, `pan` from -1 (left) to 1
    /// (right); values outside are clamped.
    virtual void play(const Sound& sound, double volume = 1, double pan = 0) = 0;
};

} // namespace tally
