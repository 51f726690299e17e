// What the interface reads of the running game: its loop, its source of chance, the screen geometry, the art and
// the mods that may replace it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class EventLoop;
class ModsManager;
class Random;
class StageSizeManager;
struct Texture;

using FrameList = std::vector<std::shared_ptr<const Texture>>;

/// Buttons, texts and pages are made deep inside pages that the page manager builds without arguments, so they
/// find the running game here. Whoever runs the interface (the in-game screen, or a test) makes one and keeps it
/// for as long as anything of the interface lives; the constructor publishes it and the destructor withdraws it.
class GuiEnvironment {
public:
    struct Setup {
        EventLoop& loop;
        Random& random;
        const StageSizeManager& sizes;
        /// The texture of a "TEX_" key; none when the key or its art is missing.
        std::function<std::shared_ptr<const Texture>(std::string_view key)> texture;
        /// The frames of a "TXS_" key; empty when the key or its art is missing.
        std::function<FrameList(std::string_view key)> frames;
        /// The mods found at start, with the one selected; none before the first art load, or in a test without.
        std::function<ModsManager*()> mods = {};
    };

    static GuiEnvironment* current;

    explicit GuiEnvironment(Setup setup);
    ~GuiEnvironment();
    GuiEnvironment(const GuiEnvironment&) = delete;
    GuiEnvironment& operator=(const GuiEnvironment&) = delete;

    [[nodiscard]] EventLoop& loop() const { return services.loop; }
    [[nodiscard]] Random& random() const { return services.random; }
    [[nodiscard]] const StageSizeManager& sizes() const { return services.sizes; }
    [[nodiscard]] ModsManager* mods() const { return services.mods ? services.mods() : nullptr; }

    [[nodiscard]] std::shared_ptr<const Texture> texture(std::string_view key) const;
    /// Shared by every image over the same key, since a font has thousands of frames and a text many glyphs.
    [[nodiscard]] std::shared_ptr<const FrameList> frames(std::string_view key) const;
    /// Called after every art load, so that later images take the new frames; images already made keep theirs.
    void forgetFrames() { frameLists.clear(); }

private:
    Setup services;
    mutable std::map<std::string, std::shared_ptr<const FrameList>, std::less<>> frameLists;
};

} // namespace tally
