// Finds the variants of each click sound once and picks one of them for every click.
#include "managers/SoundPlayer.h"

#include "platform/loop/Random.h"

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

// Turns a click code into an asset name and a volume and passes them to the play callback. The
// constructor builds the list of existing variants from this table, init() reads the stored
// switches, and playNewSound() plays nothing until the sound switch is on.
struct SoundListRow {
    std::string_view code;
    int variants;
    double volume;
};

constexpr SoundListRow soundList[] = {
    {"buttonDown", 2, 1},
    {"buttonUp", 2, 1},
};

} // namespace

SoundPlayer* SoundPlayer::player = nullptr;

SoundPlayer::SoundPlayer(Setup setup) : services(std::move(setup)) {
    player = this;
    // Without sound the list stays empty, so playNewSound() finds no entry whatever the switch
    // says.
    if (!services.doesGameHaveSound) {
        return;
    }
    for (const auto& row : soundList) {
        Entry entry{std::string(row.code), {}, row.volume};
        for (int variant = 0; variant < row.variants; ++variant) {
            std::string name = "snd_" + entry.code + "_" + std::to_string(variant);
            if (services.soundExists && services.soundExists(name)) {
                // Missing variants are skipped and the rest close up: if only "snd_buttonUp_1"
                // exists, it sits at index 0.
                entry.sounds.push_back(std::move(name));
            }
        }
        registered.push_back(std::move(entry));
    }
}

SoundPlayer::~SoundPlayer() {
    // A newer player may already have taken the static reference, which must then stay.
    if (player == this) {
        player = nullptr;
    }
}

void SoundPlayer::init() {
    musicSwitch = services.readParam("isMusic", "on") == "on";
    soundSwitch = services.readParam("isSound", "on") == "on" && services.doesGameHaveSound;
}

void SoundPlayer::setSound(bool isSwitched) {
    soundSwitch = isSwitched;
    services.writeParam("isSound", isSwitched ? "on" : "off");
}

void SoundPlayer::playNewSound(std::string_view cd, double vol, double pan, std::int32_t dopplerVar) {
    if (!soundSwitch) {
        return;
    }
    const auto entry =
        std::find_if(registered.begin(), registered.end(), [cd](const Entry& e) { return e.code == cd; });
    if (entry == registered.end() || entry->sounds.empty() || dopplerVar < -1) {
        return;
    }
    const auto count = static_cast<std::int32_t>(entry->sounds.size());
    // With 2 variants, a `dopplerVar` of 1 plays index 1, while 2 or -1 draws: 0.7 x 2 = 1.4 gives
    // index 1. The min keeps a draw of exactly 1 inside the list.
    const std::int32_t variant =
        dopplerVar == -1 || dopplerVar >= count
            ? std::min(count - 1, static_cast<std::int32_t>(std::floor(services.random.next() * count)))
            : dopplerVar;
    // A table volume of 0 leaves the caller's volume as it is and does not mute the sound.
    if (entry->volume != 0) {
        vol *= entry->volume;
    }
    if (services.play) {
        services.play(entry->sounds[static_cast<std::size_t>(variant)], vol, pan);
    }
}

} // namespace tally
