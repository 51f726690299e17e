// Plays the real game on the scripted device, as a player would: it presses, drags, types, waits and quits.
#pragma once

#include "MainConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/loop/Random.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class DisplayObject;
class InterfacePage;
class Main;

namespace testing {

/// The window in pixels, the seed of the game's chance and where the program lies.
struct GameOptions {
    int width = 1280;
    int height = 960;
    /// The screen that the window stands on; 0 for one of the window's size.
    int screenWidth = 0;
    int screenHeight = 0;
    std::uint64_t seed = 1;
    /// The program's folder, holding "data/" and "mods/"; empty for the one beside the test program.
    std::filesystem::path application;
    /// The system's error number with which every write of the storage fails from the start, as on a full disk.
    int everyWriteFailsWith = 0;
    /// The same for every read of a stored file, or of the one named, as in a folder that may not be read.
    int everyReadFailsWith = 0;
    std::string readsFailOnlyFor;
};

class GameDriver {
public:
    /// Starts the game with the packaged data beside the test program and a storage folder of its own, and waits
    /// until the start page stands.
    explicit GameDriver(MainConfig config = {}, GameOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Presses and releases the visible button whose caption is this translation id or whose icon has this code.
    void press(std::string_view captionOrIcon);
    [[nodiscard]] bool isShown(std::string_view captionOrIcon);
    /// Success when every one of `shown` is on screen and none of `hidden`; a failure names each that is not so.
    [[nodiscard]] ::testing::AssertionResult showsOnly(const std::vector<std::string>& shown,
                                                       const std::vector<std::string>& hidden = {});
    /// How a page's panel (its first child, behind the rest) stands to the screen.
    enum class Panel { onScreen, coversScreen };
    /// Success when the page's panel lies on the screen, or covers it, and every text button shown on the page
    /// lies within both; a failure names each that does not.
    [[nodiscard]] ::testing::AssertionResult pageFits(const InterfacePage& page, Panel panel = Panel::onScreen);
    void touch(Point pixels);
    void drag(Point from, Point to);
    void key(int keyCode);
    void type(std::string_view text);
    void resize(int width, int height);
    void advance(Milliseconds duration);
    void deactivate();
    void activate();
    /// Leaves the way the window's close box does, saving on the way out.
    void quit();
    /// Starts the game again on the same storage folder.
    void restart();
    /// Starts the game again with the storage folder replaced by a copy of this one.
    void restartWith(const std::filesystem::path& storedFiles);
    [[nodiscard]] Bitmap screenshot();
    void saveScreenshot(const std::filesystem::path& path);

    [[nodiscard]] ScriptedDevice& device() { return *scriptedDevice; }
    [[nodiscard]] Files& files() { return *fileAccess; }
    [[nodiscard]] DebugLog& log() { return debugLog; }
    [[nodiscard]] ScriptedServices& services() { return *outside; }
    [[nodiscard]] ScriptedAnalytics& analytics() { return *outside->analytics; }
    [[nodiscard]] Main& main() { return *game; }
    [[nodiscard]] const std::filesystem::path& storageFolder() const { return storage; }
    /// The window pixel under a point of the stage, in game units.
    [[nodiscard]] Point pixelsOf(Point stagePoint);
    /// The window pixel at the middle of the button that press() would press.
    [[nodiscard]] Point pixelsOfButton(std::string_view captionOrIcon);

private:
    void start();
    void stop();
    [[nodiscard]] std::shared_ptr<DisplayObject> findButton(std::string_view captionOrIcon);

    MainConfig config;
    GameOptions options;
    std::filesystem::path storage;
    DebugLog debugLog;
    std::unique_ptr<Random> random;
    std::unique_ptr<Files> fileAccess;
    std::unique_ptr<ScriptedDevice> scriptedDevice;
    std::unique_ptr<ScriptedServices> outside;
    std::unique_ptr<Main> game;
};

} // namespace testing
} // namespace tally
