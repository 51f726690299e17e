// The application object: sets up the stage, waits a second, creates the display root and routes the
// device's events inward.
#pragma once

#include "DebugTimesController.h"
#include "MainConfig.h"
#include "MultiplatformManager.h"
#include "StageSizeManager.h"
#include "platform/device/OutsideServices.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"

#include <exception>
#include <memory>
#include <string>

namespace tally {

class DebugConsole;
class DebugLog;
class Device;
class Files;
class Random;
class StarApp;
struct DisplayError;
struct KeyEvent;
struct WheelEvent;

/// What the machine gives the game; all of it outlives the application object.
struct AppEnvironment {
    Device& device;
    Files& files;
    DebugLog& log;
    Random& random;
    OutsideServices services;
};

class Main {
public:
    static Main* self;

    Main(AppEnvironment environment, MainConfig config);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void setupScales();
    [[nodiscard]] std::string buidCapabilitiesString() const;
    /// Opens the debug log over everything; before the art is in, it opens as soon as it can be drawn.
    void showConsole();
    [[nodiscard]] bool isConsoleOpen() const;
    /// Draws the console once its art is there, when it was asked for.
    void placeConsole();

    [[nodiscard]] bool isPCFullScreen() const;
    void startPCFullScreen();
    void startPCWindowScreen();
    /// Leaves the program after the loop's turn; the player's progress is saved on the way out.
    void exitNativeApplication();
    /// Every orderly exit passes here before the program ends: it runs the save tick once.
    void saveBeforeExit();

    [[nodiscard]] Device& device() const { return environment.device; }
    [[nodiscard]] Files& files() const { return environment.files; }
    [[nodiscard]] DebugLog& log() const { return environment.log; }
    [[nodiscard]] Random& random() const { return environment.random; }
    [[nodiscard]] const OutsideServices& services() const { return environment.services; }
    [[nodiscard]] const std::shared_ptr<StarApp>& displayRoot() const { return root; }

    MainConfig config;
    StageSizeManager sizeManager;
    MultiplatformManager multiplatformManager;
    DebugTimesController debugTimesController;

    [[nodiscard]] bool isPC() const;
    [[nodiscard]] bool isMobile() const;

private:
    void createDisplayRoot();
    void onResize();
    void onKeyDown(KeyEvent& event);
    void onMouseWheel(const WheelEvent& event);
    void onDeactivate();
    void onActivate();
    void listenForDeactivation();
    void listenForActivation();
    void reportUncaughtError(const std::exception_ptr& error);
    void reportDisplayError(const DisplayError& error);

    AppEnvironment environment;
    Timer startTimer;
    std::shared_ptr<StarApp> root;
    std::shared_ptr<DebugConsole> console;
    Subscription resizing;
    Subscription keys;
    Subscription wheel;
    Subscription activation;
    Subscription displayErrors;
    bool consoleWanted = false;
    bool exitSaved = false;
};

} // namespace tally
