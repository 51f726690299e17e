// A running interface without a game: a loop on a manual clock, a screen of known size and art painted in code.
#pragma once

#include "EnhanceWrapper.h"
#include "MainConfig.h"
#include "StageSizeManager.h"
#include "globals/CharacterTables.h"
#include "gui/GuiEnvironment.h"
#include "platform/display/Atlas.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Random.h"
#include "support/ScriptedServices.h"

#include <map>
#include <memory>
#include <string>

namespace tally::testing {

/// Every glyph of the font is 16 wide (an advance of 18) and 45 high, anchored at its top-left corner.
struct GuiFixture {
    static constexpr double glyphWidth = 16;

    ManualClock clock;
    EventLoop loop{clock};
    Random random{7};
    StageSizeManager sizes{"PC", "Itch"};
    std::shared_ptr<const Atlas> atlas;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
    std::map<std::string, FrameList, std::less<>> frameLists;
    std::unique_ptr<GuiEnvironment> environment;
    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    MainConfig config;
    std::shared_ptr<ScriptedAnalytics> analytics;
    std::unique_ptr<EnhanceWrapper::StartedServices> services;

    explicit GuiFixture(double screenWidth = 1280, double screenHeight = 960) {
        Bitmap pixels(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                pixels.setPixel(x, y, 0xFFFFFFFF);
            }
        }
        atlas = std::make_shared<const Atlas>("test", std::move(pixels), 1.0);
        sizes.setupScales({.stageWidth = screenWidth,
                           .stageHeight = screenHeight,
                           .visibleWidth = screenWidth,
                           .visibleHeight = screenHeight});
        FrameList font;
        for (int i = 0; i < CharacterTables::symbolCount; ++i) {
            font.push_back(texture("glyph", glyphWidth, 45, {0, 0}));
        }
        frameLists["TXS_FONT"] = std::move(font);
        environment = std::make_unique<GuiEnvironment>(GuiEnvironment::Setup{
            .loop = loop,
            .random = random,
            .sizes = sizes,
            .texture = [this](std::string_view key) -> std::shared_ptr<const Texture> {
                const auto found = textures.find(key);
                return found == textures.end() ? nullptr : found->second;
            },
            .frames =
                [this](std::string_view key) {
                    const auto found = frameLists.find(key);
                    return found == frameLists.end() ? FrameList{} : found->second;
                },
        });
    }

    /// A white texture of a size in game units, anchored where asked.
    [[nodiscard]] std::shared_ptr<const Texture> texture(std::string name, double width, double height, Point anchor,
                                                         std::optional<Texture::Insets> slice = std::nullopt) const {
        return std::make_shared<const Texture>(Texture{std::move(name), atlas, {0, 0, width, height}, anchor, slice});
    }

    /// A frame list whose frame n is n + 1 units wide, so that a test can tell the frames apart.
    void addNumberedFrames(const std::string& key, int count, double height = 10) {
        FrameList frames;
        for (int i = 0; i < count; ++i) {
            frames.push_back(texture(key + std::to_string(i), i + 1, height, {0, 0}));
        }
        frameLists[key] = std::move(frames);
        environment->forgetFrames();
    }

    /// Starts the outside services on scripted devices; the test reads the analytics events.
    std::shared_ptr<ScriptedAnalytics> startAnalytics() {
        const ScriptedServices devices(loop);
        analytics = devices.analytics;
        services = devices.start(loop, files, log, config, "player");
        return analytics;
    }

    [[nodiscard]] std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            names.push_back(event.name);
        }
        return names;
    }

    void advance(Milliseconds milliseconds) { advanceAndRun(clock, loop, milliseconds); }
};

} // namespace tally::testing
