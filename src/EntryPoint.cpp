// The program: opens the desktop device, starts the game on it and runs until the player leaves.
#include "platform/device/Window.h"
#include "platform/display/DisplayList.h"
#include "platform/display/ImageDecoder.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Files.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/QuitSignals.h"
#include "platform/sdl/DesktopDevice.h"

#include <cstdio>
#include <memory>

namespace tally {
namespace {

/// What runs before the game's application object does: the in-play backdrop, following the window.
class EmptyStage {
public:
    explicit EmptyStage(Device& device) : device(device) {
        fit();
        resizing = device.onResize([this] { fit(); });
    }

private:
    void fit() {
        DisplayList& display = device.display();
        const double width = device.window().pixelWidth();
        const double height = device.window().pixelHeight();
        display.setViewport({0, 0, width, height});
        display.stage().setStageSize(width, height);
        display.stage().setColor(0x444444);
    }

    Device& device;
    Subscription resizing;
};

/// The one place where the game meets the device; it lives until the program ends.
std::shared_ptr<void> startGame(Device& device, const DataFolders& /*folders*/) {
    return std::make_shared<EmptyStage>(device);
}

} // namespace
} // namespace tally

int main() {
    using namespace tally;
    SystemClock clock;
    EventLoop loop(clock);
    const QuitSignals quitSignals(loop);
    std::string error;
    const auto device = DesktopDevice::open(loop, error);
    if (!device) {
        std::fprintf(stderr, "tallyword: %s\n", error.c_str());
        return 1;
    }
    const DataFolders folders = DataFolders::ofThisProgram();
    const ReadResult icon = Files(folders).readData("data/icon.png");
    if (const auto picture = icon.ok() ? device->imageDecoder().decode(icon.bytes) : std::nullopt) {
        device->setWindowIcon(*picture);
    }
    const auto game = startGame(*device, folders);
    device->run();
    return 0;
}
