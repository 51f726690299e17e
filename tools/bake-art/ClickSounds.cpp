// A wood block is a few damped resonances struck by a short, dull impulse; the release sounds a little higher.
#include "ClickSounds.h"

#include "BakeError.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <vector>

namespace tally::bake {
namespace {

constexpr int sampleRate = 44100;
constexpr double peak = 0.45;

struct Mode {
    double frequency;
    double amplitude;
    double decayPerSecond;
};

struct Click {
    std::string name;
    double pitch;
    double length;
    unsigned seed;
};

std::vector<double> synthesise(const Click& click) {
    // Resonances of a small hardwood block, lowest first; the higher ones die away faster.
    const std::array<Mode, 4> modes{{{620, 1.0, 70}, {1480, 0.55, 110}, {2650, 0.28, 170}, {4100, 0.12, 260}}};
    const int count = static_cast<int>(click.length * sampleRate);
    std::vector<double> samples(static_cast<std::size_t>(count));
    std::mt19937 random(click.seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    double lowPassed = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double value = 0;
        for (const auto& mode : modes) {
            value += mode.amplitude * std::exp(-mode.decayPerSecond * t) *
                     std::sin(2 * M_PI * mode.frequency * click.pitch * t);
        }
        // The strike: a few milliseconds of softened noise, which makes it a knock rather than a beep.
        lowPassed += 0.25 * (noise(random) - lowPassed);
        value += 0.6 * lowPassed * std::exp(-900 * t);
        samples[static_cast<std::size_t>(i)] = value;
    }
    // Raised-cosine ends: no step at the start or the end, so neither pops.
    const int attack = sampleRate / 1000;
    const int release = sampleRate * 8 / 1000;
    for (int i = 0; i < count; ++i) {
        double gain = 1;
        if (i < attack) {
            gain = 0.5 - 0.5 * std::cos(M_PI * i / attack);
        } else if (i >= count - release) {
            gain = 0.5 + 0.5 * std::cos(M_PI * (i - (count - release)) / release);
        }
        samples[static_cast<std::size_t>(i)] *= gain;
    }
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    for (auto& s : samples) {
        s *= peak / loudest;
    }
    return samples;
}

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void writeWav(const std::vector<double>& samples, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, sampleRate);
    put32(out, sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const double s : samples) {
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
    if (!out) {
        throw BakeError("could not write " + path.string());
    }
}

} // namespace

void writeClickSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::array<Click, 4> clicks{{
        {"snd_buttonDown_0", 1.0, 0.09, 11},
        {"snd_buttonDown_1", 0.96, 0.095, 23},
        {"snd_buttonUp_0", 1.16, 0.075, 37},
        {"snd_buttonUp_1", 1.21, 0.07, 41},
    }};
    for (const auto& click : clicks) {
        writeWav(synthesise(click), folder / (click.name + ".wav"));
    }
}

} // namespace tally::bake
