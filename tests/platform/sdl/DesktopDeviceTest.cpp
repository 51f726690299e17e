#include "platform/sdl/DesktopDevice.h"

#include "platform/device/Window.h"
#include "platform/display/DisplayList.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tally {
namespace {

/// SDL's drawing into memory stands in for a display, as it may when asked for by name.
struct OffscreenVideo : ::testing::Test {
    OffscreenVideo() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~OffscreenVideo() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    SystemClock clock;
    EventLoop loop{clock};
#if defined(__SANITIZE_ADDRESS__)
    // The system's message bus library, which SDL opens with its video, keeps some memory to the end;
    // leaks of the game's own are caught by the windowless tests.
    __lsan::ScopedDisabler systemLibrariesKeepTheirMemory;
#endif
};

TEST_F(OffscreenVideo, RunsPacedFramesUntilAQuitAndLetsTheGameSaveOnTheWayOut) {
    std::string error;
    const auto device = DesktopDevice::open(loop, error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_GT(device->window().pixelWidth(), 0);
    EXPECT_FALSE(device->systemInfo().osName.empty());

    int frames = 0;
    bool savedOnTheWayOut = false;
    const auto counting = device->display().onFrame([&](double) { ++frames; });
    const auto saving = device->onDeactivate([&] { savedOnTheWayOut = loop.quitRequested(); });
    // Read the clock before the timer starts: read after, a millisecond may have passed on the timer's count.
    const Milliseconds started = clock.now();
    Timer quit(loop, 250, Timer::Mode::once, [&] { loop.requestQuit(); });
    quit.start();
    const std::clock_t cpuStarted = std::clock();
    device->run();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC;
    const Milliseconds took = clock.now() - started;

    EXPECT_GE(took, 250);
    EXPECT_LT(took, 2000);
    // Sixty a second, give or take a busy machine, and sleeping in between rather than spinning.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 25);
    EXPECT_LT(cpuSeconds, 0.5 * static_cast<double>(took) / 1000) << "the loop waits without working";
    EXPECT_TRUE(savedOnTheWayOut);
}

TEST_F(OffscreenVideo, WithoutADisplayItRefusesInOneLine) {
    unsetenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    EXPECT_EQ(DesktopDevice::open(loop, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    if (!saved.empty()) {
        setenv("DISPLAY", saved.c_str(), 1);
    }
}

} // namespace
} // namespace tally
