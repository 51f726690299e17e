// Plays the buttons' click sounds, each a random pick among its recorded variants, and keeps the sound switch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class Random;

/// Sounds are asked for by asset name, "snd_" + code + "_" + variant; a sound plays to its end on its own,
/// so sounds overlap and none can be stopped.
class SoundPlayer {
public:
    struct Setup {
        bool doesGameHaveSound = true;
        std::function<bool(std::string_view assetName)> soundExists;
        std::function<void(std::string_view assetName, double volume, double pan)> play;
        /// A named string parameter of the account, storing and giving the fallback when it is missing.
        std::function<std::string(std::string_view name, std::string_view fallback)> readParam;
        std::function<void(std::string_view name, std::string_view value)> writeParam;
        Random& random;
    };

    static SoundPlayer* player;

    explicit SoundPlayer(Setup setup);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Reads the switches; without sound in the build the sound switch stays off.
    void init();
    void setSound(bool isSwitched);
    /// A `dopplerVar` of -1, or one past the variants found, picks a random variant; below -1 plays nothing.
    void playNewSound(std::string_view cd, double vol = 1, double pan = 0, std::int32_t dopplerVar = -1);
    /// The game has no music, so (de)activation is silent.
    void handleActivate() {}
    void handleDeactivate() {}

    [[nodiscard]] bool isSound() const { return soundSwitch; }
    [[nodiscard]] bool isMusic() const { return musicSwitch; }

private:
    struct Entry {
        std::string code;
        std::vector<std::string> sounds;
        double volume = 1;
    };

    Setup services;
    std::vector<Entry> registered;
    bool soundSwitch = false;
    bool musicSwitch = false;
};

} // namespace tally
