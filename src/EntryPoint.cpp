// The program: opens the desktop device, starts the game on it and runs until the player leaves.
#include "Main.h"
#include "platform/device/DesktopServices.h"
#include "platform/display/ImageDecoder.h"
#include "platform/io/DataFolders.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/QuitSignals.h"
#include "platform/loop/Random.h"
#include "platform/sdl/DesktopDevice.h"

#include <cstdio>
#include <memory>
#include <random>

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
    device->wakeOn(quitSignals.wakeDescriptor());
    Files files(DataFolders::ofThisProgram());
    const ReadResult icon = files.readData("data/icon.png");
    if (const auto picture = icon.ok() ? device->imageDecoder().decode(icon.bytes) : std::nullopt) {
        device->setWindowIcon(*picture);
    }
    DebugLog log;
    Random random(std::random_device{}());
    Main game({*device, files, log, random, makeDesktopServices(log)}, MainConfig{});
    device->run();
    // Every way out (the window's close box, QUIT, the back key, a termination signal) ends the loop here.
    game.saveBeforeExit();
    return 0;
}
