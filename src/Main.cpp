/*
 * Carries the game through its life on the device. The constructor subscribes to the device's
 * events and starts a timer, which builds the display root a second later; resize, key and wheel
 * events that come sooner find no root and are dropped. Sizes flow from the window through
 * setupScales() into sizeManager, and from there to the viewport, the stage, the root and the
 * console. Deactivation and activation take turns on one subscription, and errors are reported to
 * analytics together with a description of the device or a stack text.
 */
#include "Main.h"

#include "Assets.h"
#include "DebugConsole.h"
#include "EnhanceWrapper.h"
#include "NewGameScreen.h"
#include "StarApp.h"
#include "gameplay/numbers/NumbersPatternsBuilder.h"
#include "managers/SoundPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayList.h"
#include "platform/io/DebugLog.h"
#include "platform/loop/EventLoop.h"

#include <fmt/format.h>

namespace tally {
namespace {

constexpr Milliseconds startDelay = 1000;
constexpr std::string_view displayErrorType = "ERROR_DISPLAY_SURFACE";
constexpr std::string_view fatalDisplayErrorType = "ERROR_DISPLAY_FATAL";
/// One phone's driver mis-draws large batches.
constexpr int smallBatchVertexLimit = 400;

#if defined(__x86_64__)
constexpr std::string_view cpuArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr std::string_view cpuArchitecture = "ARM64";
#else
constexpr std::string_view cpuArchitecture = "other";
#endif

} // namespace

// Set by the constructor and null again after the destructor, so code that may run outside that
// span has to test it.
Main* Main::self = nullptr;

// Both parameters share their names with members and are moved into them, so the later
// initialisers and the body read this->config and this->environment.
Main::Main(AppEnvironment environment, MainConfig config)
    : config(std::move(config)),
      sizeManager(this->config.platformGroup, this->config.platform),
      multiplatformManager(this->config),
      debugTimesController(environment.device.loop().clock(), environment.log, this->config.isConsoleShowing),
      environment(std::move(environment)),
      startTimer(this->environment.device.loop(), startDelay, Timer::Mode::once, [this] { createDisplayRoot(); }) {
    NumbersPatternsBuilder::runTests();
    self = this;
    if (this->config.isConsoleShowing) {
        // There is no root yet, so this writes the capabilities and records the wish; the console
        // appears at a later placeConsole() or showConsole() call, once the root and its texture
        // exist.
        showConsole();
    }
    auto& device = this->environment.device;
    log().write(device.systemInfo().osName);
    log().write("starting...");
    listenForDeactivation();
    resizing = device.onResize([this] { onResize(); });
    keys = device.onKeyDown([this](KeyEvent& event) { onKeyDown(event); });
    wheel = device.onMouseWheel([this](const WheelEvent& event) { onMouseWheel(event); });
    if (isPC()) {
        device.window().setFullScreen(true);
    }
    // Started after full screen has been requested, so that createDisplayRoot() measures the
    // window when that change has had time to happen.
    startTimer.start();
    device.loop().setUncaughtErrorListener([this](const std::exception_ptr& error) { reportUncaughtError(error); });
}

Main::~Main() {
    // The loop outlives this object and its listener captures this, so the listener has to go
    // first.
    environment.device.loop().setUncaughtErrorListener({});
    if (console) {
        // Taken off the stage before the pointer is dropped, since otherwise the stage, which
        // belongs to the device, would keep it as a child. The same holds for the root below.
        console->removeFromParent();
    }
    console.reset();
    if (root) {
        root->removeFromParent();
    }
    root.reset();
    // Cleared last, so that it is still set while the console and the root are torn down.
    self = nullptr;
}

void Main::setupScales() {
    const auto& window = environment.device.window();
    const auto width = static_cast<double>(window.pixelWidth());
    const auto height = static_cast<double>(window.pixelHeight());
    const Rect visible = window.visibleArea();
    // The stage is the window's picture, so that is the full screen the game lays out for: where the window is
    // the whole screen (full screen, a phone), they agree, and a window on a desktop shows the game whole at any
    // size, whatever the monitor. A full-screen picture may even be smaller than the screen's mode (a high-DPI
    // scale, or a system that declined to resize it), and drawing beyond it is lost.
    sizeManager.setupScales({.stageWidth = width,
                             .stageHeight = height,
                             .isFullScreen = window.isFullScreen(),
                             .fullScreenWidth = width,
                             .fullScreenHeight = height,
                             .visibleX = visible.x,
                             .visibleY = visible.y,
                             .visibleWidth = visible.width,
                             .visibleHeight = visible.height,
                             .dpi = window.screen().dpi});
}

// Runs once, from the start timer. The scales come first because the viewport and the stage take
// their sizes from sizeManager, and the root is created when both are set.
void Main::createDisplayRoot() {
    setupScales();
    auto& display = environment.device.display();
    display.setViewport({0, 0, static_cast<double>(sizeManager.screenW), static_cast<double>(sizeManager.screenH)});
    // Matches a part of the name, so longer names that contain this text get the smaller limit
    // too.
    if (environment.device.systemInfo().osName.find("Pixel 6") != std::string::npos) {
        display.setVertexLimit(smallBatchVertexLimit);
    }
    // A phone's pinch is tried out with the mouse; on a desktop the mouse is only ever one finger.
    display.touches().setSimulatesMultitouch(!isPC());
    display.stage().setStageSize(sizeManager.gameWidth, sizeManager.gameHeight);
    // Subscribed before the root is built, so that a display error during the building is reported
    // as well.
    displayErrors = environment.device.onDisplayError([this](const DisplayError& error) { reportDisplayError(error); });
    root = StarApp::create();
    display.stage().addChild(root);
    // Written after the root is set, because the renderer's line is part of the report only then.
    log().write(buidCapabilitiesString());
}

void Main::onResize() {
    if (!root) {
        // Nothing is lost by returning: createDisplayRoot() measures the window itself.
        return;
    }
    setupScales();
    auto& display = environment.device.display();
    display.setViewport({0, 0, static_cast<double>(sizeManager.screenW), static_cast<double>(sizeManager.screenH)});
    display.stage().setStageSize(sizeManager.gameWidth, sizeManager.gameHeight);
    root->react2Resize();
    // A closed console is left as it is, since placeConsole() lays it out again when it is next
    // shown.
    if (isConsoleOpen()) {
        console->alignOnScreen(sizeManager.gameWidth, sizeManager.gameHeight, sizeManager.screenPixelsInGameRatio);
    }
}

void Main::onKeyDown(KeyEvent& event) {
    if (!root) {
        return;
    }
    const bool handled = root->handleKeyDown(event);
    // Only back and escape are withheld from the device, and only when the root has used them;
    // otherwise the device's own response to the key goes ahead.
    if (handled && (event.keyCode == KeyCode::back || event.keyCode == KeyCode::escape)) {
        event.preventDefault();
    }
}

void Main::onMouseWheel(const WheelEvent& event) {
    if (root) {
        static_cast<void>(root->handleMouseWheel(event));
    }
}

void Main::listenForDeactivation() {
    // Replaces the activation handler held in the same member, so one of the two events is
    // listened to at a time. A second deactivation in a row therefore does not save and stop
    // everything again.
    activation = environment.device.onDeactivate([this] { onDeactivate(); });
}

void Main::listenForActivation() {
    activation = environment.device.onActivate([this] { onActivate(); });
}

void Main::onDeactivate() {
    log().write("onDeactivate");
    if (auto* screen = NewGameScreen::screen) {
        // Saves on every platform, but the timers stop only on mobile: a desktop game that loses
        // the focus runs on.
        screen->onSaveTimer();
        if (isMobile()) {
            screen->stopTimers();
        }
    }
    if (isMobile() && root) {
        environment.device.display().stop();
    }
    listenForActivation();
    if (auto* sounds = SoundPlayer::player) {
        sounds->handleDeactivate();
    }
}

// Undoes onDeactivate() in an order of its own: the display starts first, then the sounds resume,
// and the game's timers run last.
void Main::onActivate() {
    log().write("activate");
    if (isMobile() && root) {
        environment.device.display().start();
    }
    listenForDeactivation();
    if (auto* sounds = SoundPlayer::player) {
        sounds->handleActivate();
    }
    if (auto* screen = NewGameScreen::screen; screen != nullptr && isMobile()) {
        screen->runTimers();
    }
}

void Main::reportUncaughtError(const std::exception_ptr& error) {
    const auto text = describeError(error);
    log().write("ERROR_UNCAUGHT " + text);
    // The event is dropped if the outside services are not running, so the log line above is then
    // the only record.
    EnhanceWrapper::logEventObject("error_reporting",
                                   {{"error_type", std::string("ERROR_UNCAUGHT")}, {"stack_trace", text}});
}

void Main::reportDisplayError(const DisplayError& error) {
    const std::string_view type = error.isFatal ? fatalDisplayErrorType : displayErrorType;
    // Only fatal errors are written to the log; the others go to analytics alone.
    if (error.isFatal) {
        log().write(fmt::format("{} {}", type, error.text));
    }
    // What the device and the drawing were like goes with the error, since the text alone rarely tells.
    EnhanceWrapper::logEventObject("error_reporting", {{"error_type", std::string(type)},
                                                       {"stack_trace", buidCapabilitiesString() + "\n" + error.text}});
}

void Main::showConsole() {
    // The report is written at the first request and again at each request made while the console
    // is closed. Asking for a console that is already open adds nothing to the log.
    if (!consoleWanted || !isConsoleOpen()) {
        log().write(buidCapabilitiesString());
    }
    consoleWanted = true;
    placeConsole();
}

bool Main::isConsoleOpen() const {
    // The close button only takes the console off its parent and keeps the object, so the pointer
    // alone does not tell whether it is showing.
    return console && console->parent() != nullptr;
}

void Main::placeConsole() {
    // The backdrop is made from this texture, so the console waits until the art is loaded.
    // consoleWanted stays set, which lets a later call succeed without a new request.
    if (!consoleWanted || !root || Assets::texture("TEX_TMP_WHITESQUARE") == nullptr) {
        return;
    }
    // Made once and used again after closing, so it keeps its subscriptions to the log and to
    // touches.
    if (!console) {
        console = DebugConsole::create(log(), environment.device.clipboard());
    }
    auto& stage = environment.device.display().stage();
    stage.addChild(console);
    console->alignOnScreen(sizeManager.gameWidth, sizeManager.gameHeight, sizeManager.screenPixelsInGameRatio);
}

bool Main::isPCFullScreen() const {
    return environment.device.window().isFullScreen();
}

void Main::startPCFullScreen() {
    environment.device.window().setFullScreen(true);
}

void Main::startPCWindowScreen() {
    environment.device.window().setFullScreen(false);
}

void Main::exitNativeApplication() {
    // Only asks the loop to end. The saving is done by saveBeforeExit(), which main() calls after
    // the loop has returned.
    environment.device.loop().requestQuit();
}

void Main::saveBeforeExit() {
    if (exitSaved) {
        return;
    }
    // Set even when no game screen exists, so only the first call can save.
    exitSaved = true;
    if (auto* screen = NewGameScreen::screen) {
        screen->onSaveTimer();
    }
}

std::string Main::buidCapabilitiesString() const {
    auto& device = environment.device;
    const auto screen = device.window().screen();
    const auto info = device.systemInfo();
    // Pointers of 8 bytes give 64, so the report then says false for 32-bit and true for 64-bit
    // processes. Both flags describe this build and not what the system could run.
    constexpr int addressBits = sizeof(void*) * 8;
    // Only what the system tells is reported: a value that it keeps to itself is left out rather than guessed.
    std::string report =
        fmt::format(" OS: {} cpuAddressSize: {} cpuArchitecture: {}", info.osName, addressBits, cpuArchitecture);
    if (screen.pixelAspectRatio > 0) {
        report += fmt::format(" pixelAspectRatio: {}", screen.pixelAspectRatio);
    }
    report += fmt::format(" playerType: {} screenDPI: {} screenResX: {} screenResY: {}", config.platformGroup,
                          screen.dpi, screen.width, screen.height);
    if (screen.colorBits > 0) {
        report += fmt::format(" screenColor: {} bits", screen.colorBits);
    }
    report += fmt::format(" supports32BitProcesses: {} supports64BitProcesses: {} version: {}", addressBits == 32,
                          addressBits == 64, config.gameVersion);
    report += fmt::format("\nDiag: {} width: {} height: {} screenInGame: {}", sizeManager.deviceDiag,
                          sizeManager.screenW, sizeManager.screenH, sizeManager.screenPixelsInGameRatio);
    // The root stands for a display that has been set up, so a report from the constructor ends
    // with the "No GPU context" branch and the visible bounds.
    if (root) {
        const auto& viewport = device.display().viewport();
        report += fmt::format("\nRenderer: batched 2D driverInfo: {} profile: auto maxBackBufferWidth: {} "
                              "maxBackBufferHeight: {} backBufferWidth: {} backBufferHeight: {}",
                              device.rendererName(), screen.width, screen.height, viewport.width, viewport.height);
    } else {
        report += "\nNo GPU context";
    }
    const auto& visible = screen.visibleBounds;
    report +=
        fmt::format("Visible Bounds:(x={}, y={}, w={}, h={})", visible.x, visible.y, visible.width, visible.height);
    return report;
}

// Compares the same text as isMobile(). A group that is neither "PC" nor "Mobile" gets false from
// both: it is not put in full screen at the start, and it keeps its display and timers running
// when deactivated.
bool Main::isPC() const {
    return config.platformGroup == "PC";
}

bool Main::isMobile() const {
    return config.platformGroup == "Mobile";
}

} // namespace tally
