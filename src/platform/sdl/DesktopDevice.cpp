// The desktop's main loop: SDL events into the game's events, the loop's work, and paced frames.
#include "platform/sdl/DesktopDevice.h"

#include "platform/display/DisplayList.h"
#include "platform/loop/EventLoop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBrowser.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlKeyCodes.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <thread>

namespace tally {

namespace {

constexpr double framePeriodMs = 1000.0 / 60.0;
/// The longest sleep without input or a timer due; everything that needs the loop wakes it sooner.
constexpr double stillWaitMs = 60000.0;
/// A wheel notch, in the units that the game's wheel handlers expect.
constexpr double wheelDeltaPerNotch = 3.0;
constexpr int initialWidth = 1280;
constexpr int initialHeight = 720;

/// SDL itself, for as long as the device lives.
struct SdlVideo {
    bool started = false;
    SdlVideo() { started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~SdlVideo() {
        if (started) {
            SDL_Quit();
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// Turns a descriptor becoming readable into an SDL event, which ends the main thread's wait. Its thread
/// touches nothing of the game: it drains the descriptor and pushes the event, which SDL allows from any thread.
class DescriptorWatcher {
public:
    DescriptorWatcher() = default;
    DescriptorWatcher(const DescriptorWatcher&) = delete;
    DescriptorWatcher& operator=(const DescriptorWatcher&) = delete;
    ~DescriptorWatcher() { stop(); }

    void start(int descriptor, Uint32 eventType) {
        stop();
        int pipeEnds[2] = {-1, -1};
        if (descriptor < 0 || eventType == static_cast<Uint32>(-1) || pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return;
        }
        stopRead = pipeEnds[0];
        stopWrite = pipeEnds[1];
        thread = std::thread([descriptor, eventType, stopRead = stopRead] { watch(descriptor, eventType, stopRead); });
    }

    void stop() {
        if (thread.joinable()) {
            [[maybe_unused]] const auto written = write(stopWrite, "!", 1);
            thread.join();
        }
        for (int* end : {&stopRead, &stopWrite}) {
            if (*end >= 0) {
                close(*end);
                *end = -1;
            }
        }
    }

private:
    static void watch(int descriptor, Uint32 eventType, int stopRead) {
        for (;;) {
            pollfd watched[2] = {{descriptor, POLLIN, 0}, {stopRead, POLLIN, 0}};
            if (poll(watched, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if (watched[1].revents != 0 || (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                return;
            }
            char drained[64];
            while (read(descriptor, drained, sizeof drained) > 0) {
            }
            SDL_Event wake{};
            wake.type = eventType;
            SDL_PushEvent(&wake);
        }
    }

    std::thread thread;
    int stopRead = -1;
    int stopWrite = -1;
};

} // namespace

struct DesktopDevice::Parts {
    // Declared in the order they must be made; they are torn down in reverse.
    SdlVideo video;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<DisplayList> display;
    std::unique_ptr<SdlAudio> audio;
    SdlClipboard clipboard;
    SdlBrowser browser;
    SdlImageDecoder decoder;
    std::map<SDL_FingerID, int> fingerIds;
    int nextFingerId = 1;
    Point lastMousePixels;
    // Last, so that its thread ends before SDL does.
    DescriptorWatcher watcher;
};

std::unique_ptr<DesktopDevice> DesktopDevice::open(EventLoop& loop, std::string& error) {
    // The loop's own handlers turn SIGINT and SIGTERM into a quit request that lets the game save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers and the mouse are told apart here; neither should pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Turning to another window leaves the full-screen game where it is, and the click that turns back
    // to it counts.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asking a missing Wayland compositor prints a complaint of its own before SDL's error.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }

    auto parts = std::make_unique<Parts>();
    if (!parts->video.started) {
        error = std::string("no display to show the game on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to drawing into memory, where nobody would see the game; that
    // is only wanted when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        return nullptr;
    }
    parts->window = std::make_unique<SdlWindow>("Tallyword", initialWidth, initialHeight);
    if (!parts->window->isOpen()) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    parts->backend = SdlRenderBackend::forWindow(parts->window->handle());
    if (!parts->backend) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    parts->display = std::make_unique<DisplayList>(*parts->backend, loop);
    parts->audio = std::make_unique<SdlAudio>();
    return std::make_unique<DesktopDevice>(loop, std::move(parts));
}

DesktopDevice::DesktopDevice(EventLoop& loop, std::unique_ptr<Parts> parts) : Device(loop), parts(std::move(parts)) {}

DesktopDevice::~DesktopDevice() = default;

DisplayList& DesktopDevice::display() {
    return *parts->display;
}

Window& DesktopDevice::window() {
    return *parts->window;
}

Audio& DesktopDevice::audio() {
    return *parts->audio;
}

Clipboard& DesktopDevice::clipboard() {
    return parts->clipboard;
}

Browser& DesktopDevice::browser() {
    return parts->browser;
}

const ImageDecoder& DesktopDevice::imageDecoder() const {
    return parts->decoder;
}

std::string DesktopDevice::rendererName() const {
    return parts->backend->rendererName();
}

void DesktopDevice::wakeOn(int descriptor) {
    parts->watcher.start(descriptor, SDL_RegisterEvents(1));
}

void DesktopDevice::setWindowIcon(const Bitmap& picture) {
    parts->window->setIcon(picture);
}

SystemInfo DesktopDevice::systemInfo() const {
    SystemInfo info{SDL_GetPlatform(), {}};
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        info.preferredLanguages.push_back(locale->country ? std::string(locale->language) + "-" + locale->country
                                                          : std::string(locale->language));
    }
    return info;
}

double DesktopDevice::seconds() const {
    return static_cast<double>(loop().clock().now()) / 1000.0;
}

Point DesktopDevice::pointerPixels(double x, double y) const {
    const Point scale = parts->window->pixelsPerPoint();
    return {x * scale.x, y * scale.y};
}

void DesktopDevice::run() {
    const Clock& clock = loop().clock();
    double nextFrameAt = static_cast<double>(clock.now());
    Milliseconds lastFrameAt = clock.now();
    bool framesRan = true;
    // Whether input, a timer or posted work came since the last frame, which that frame may show.
    bool changed = true;
    while (!loop().quitRequested()) {
        const auto now = static_cast<double>(clock.now());
        // A stopped display list draws nothing, and a still one would draw the same picture again: then only
        // events and timers wake the loop.
        const bool framesWanted = parts->display->isRunning() && (changed || !parts->display->isStill());
        double waitMs = framesWanted ? nextFrameAt - now : stillWaitMs;
        if (const auto work = loop().timeToNextWork()) {
            waitMs = std::min(waitMs, static_cast<double>(*work));
        }
        SDL_Event event;
        const bool got = waitMs >= 1 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(waitMs))) != 0
                                     : SDL_PollEvent(&event) != 0;
        if (got) {
            handle(event);
            while (SDL_PollEvent(&event)) {
                handle(event);
            }
            changed = true;
        }
        changed = loop().runDue() || changed;

        const Milliseconds frameNow = clock.now();
        // A display list started again counts its time from now, not from before it was stopped.
        if (parts->display->isRunning() && !framesRan) {
            lastFrameAt = frameNow;
            nextFrameAt = static_cast<double>(frameNow);
        }
        framesRan = parts->display->isRunning();
        const bool frameDue = changed || !parts->display->isStill();
        if (framesRan && frameDue && static_cast<double>(frameNow) >= nextFrameAt) {
            changed = false;
            parts->display->frame(static_cast<double>(frameNow - lastFrameAt) / 1000.0);
            lastFrameAt = frameNow;
            nextFrameAt += framePeriodMs;
            // After a stall or a still spell (a debugger, a slow load, a page that waited for input) the pace
            // starts afresh instead of racing to catch up.
            if (nextFrameAt < static_cast<double>(frameNow)) {
                nextFrameAt = static_cast<double>(frameNow) + framePeriodMs;
            }
        }
    }
    sendActivation(false);
    loop().runDue();
}

void DesktopDevice::handle(const SDL_Event& event) {
    TouchProcessor& touches = parts->display->touches();
    switch (event.type) {
    case SDL_QUIT:
        loop().requestQuit();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            parts->backend->markNeedsRedraw();
            sendResize();
            break;
        case SDL_WINDOWEVENT_MOVED:
            parts->window->onMoved();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            parts->backend->markNeedsRedraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            sendActivation(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            touches.releaseAll(seconds());
            sendActivation(false);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            touches.leave(seconds());
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The atlases are uploaded again as they are drawn, so the game goes on; the loss is still reported.
        parts->backend->forgetUploads();
        sendDisplayError({.isFatal = false, .text = "the graphics device was reset and lost its textures"});
        break;
    case SDL_KEYDOWN: {
        const int code = keyCodeOfScancode(event.key.keysym.scancode);
        if (code != 0) {
            const Uint16 mod = event.key.keysym.mod;
            sendKeyDown({code, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0});
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            parts->lastMousePixels = pointerPixels(event.motion.x, event.motion.y);
            const Point at = parts->display->pixelsToStage(parts->lastMousePixels);
            if (touches.isDown(TouchProcessor::mouseId)) {
                touches.move(TouchProcessor::mouseId, at, seconds());
            } else {
                touches.hover(at, seconds());
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            parts->lastMousePixels = pointerPixels(event.button.x, event.button.y);
            const Point at = parts->display->pixelsToStage(parts->lastMousePixels);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                const SDL_Keymod keys = SDL_GetModState();
                touches.setHeldKeys((keys & KMOD_CTRL) != 0, (keys & KMOD_SHIFT) != 0);
                touches.press(TouchProcessor::mouseId, at, seconds());
            } else {
                touches.release(TouchProcessor::mouseId, at, seconds());
            }
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            const double notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            sendWheel({notches * wheelDeltaPerNotch, parts->lastMousePixels});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window.
        const Point pixels{event.tfinger.x * parts->window->pixelWidth(),
                           event.tfinger.y * parts->window->pixelHeight()};
        const Point at = parts->display->pixelsToStage(pixels);
        if (event.type == SDL_FINGERDOWN) {
            const int id = parts->nextFingerId++;
            parts->fingerIds[event.tfinger.fingerId] = id;
            touches.press(id, at, seconds());
            break;
        }
        const auto found = parts->fingerIds.find(event.tfinger.fingerId);
        if (found == parts->fingerIds.end()) {
            break;
        }
        if (event.type == SDL_FINGERMOTION) {
            touches.move(found->second, at, seconds());
        } else {
            touches.release(found->second, at, seconds());
            parts->fingerIds.erase(found);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace tally
