// The device without a window, for tests: software drawing into memory, input given by the test, and a
// clock that stands still until the test moves it.
#pragma once

#include "platform/device/Audio.h"
#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/display/DisplayList.h"
#include "platform/loop/EventLoop.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tally::testing {

class ScriptedWindow final : public Window {
public:
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    ScreenInfo info;

    int pixelWidth() const override { return width; }
    int pixelHeight() const override { return height; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool value) override { fullScreen = value; }
    ScreenInfo screen() const override { return info; }
    Rect visibleArea() const override { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
};

/// Every sound loads (unless its bytes are empty) and every play is written down.
class ScriptedAudio final : public Audio {
public:
    struct Played {
        std::string name;
        double volume;
        double pan;
    };
    std::vector<Played> played;

    std::shared_ptr<const Sound> loadSound(std::string name, std::string_view wavBytes) override {
        return wavBytes.empty() ? nullptr : std::make_shared<Sound>(std::move(name));
    }
    void play(const Sound& sound, double volume, double pan) override { played.push_back({sound.name(), volume, pan}); }
};

class ScriptedClipboard final : public Clipboard {
public:
    std::string held;
    std::string text() const override { return held; }
    bool setText(std::string_view text) override {
        held = text;
        return true;
    }
};

/// Remembers the links it would have opened, refusing the same ones the desktop refuses.
class ScriptedBrowser final : public Browser {
public:
    std::vector<std::string> opened;
    bool openLink(std::string_view url) override {
        if (!isOpenableLink(url)) {
            return false;
        }
        opened.emplace_back(url);
        return true;
    }
};

/// Decodes as the desktop does, and counts the pictures it has decoded: a decoding is the costly step of
/// drawing art, which a steady game should not repeat.
class CountingImageDecoder final : public ImageDecoder {
public:
    std::optional<Bitmap> decode(std::string_view bytes) const override {
        ++decodings;
        return decoder.decode(bytes);
    }
    std::optional<Size> size(std::string_view bytes) const override { return decoder.size(bytes); }

    [[nodiscard]] int count() const { return decodings; }

private:
    SdlImageDecoder decoder;
    mutable int decodings = 0;
};

/// The clock and the loop come first, so that the device's base can be handed the loop.
struct ScriptedTime {
    ManualClock manualClock;
    EventLoop scriptedLoop{manualClock};
};

class ScriptedDevice final : private ScriptedTime, public Device {
public:
    static constexpr double framePeriodMs = 1000.0 / 60.0;

    /// A window of that many pixels; the stage starts at one game unit a pixel.
    explicit ScriptedDevice(int width = 720, int height = 1280)
        : Device(ScriptedTime::scriptedLoop), backend(SdlRenderBackend::offscreen(width, height)) {
        assert(backend && "SDL's software renderer needs no display, so it is always there");
        scriptedWindow.width = width;
        scriptedWindow.height = height;
        scriptedWindow.info = {width, height, 160, {0, 0, static_cast<double>(width), static_cast<double>(height)}};
        displayList = std::make_unique<DisplayList>(*backend, ScriptedTime::scriptedLoop);
    }

    ManualClock& clock() { return ScriptedTime::manualClock; }
    EventLoop& eventLoop() { return ScriptedTime::scriptedLoop; }

    DisplayList& display() override { return *displayList; }
    Window& window() override { return scriptedWindow; }
    Audio& audio() override { return scriptedAudio; }
    Clipboard& clipboard() override { return scriptedClipboard; }
    Browser& browser() override { return scriptedBrowser; }
    SystemInfo systemInfo() const override { return info; }
    const ImageDecoder& imageDecoder() const override { return decoder; }
    /// The pictures decoded since the device was made.
    [[nodiscard]] int decodings() const { return decoder.count(); }
    std::string rendererName() const override { return "software"; }

    ScriptedWindow scriptedWindow;
    ScriptedAudio scriptedAudio;
    ScriptedClipboard scriptedClipboard;
    ScriptedBrowser scriptedBrowser;
    SystemInfo info{"Linux", {"en-GB", "uk"}};

    // Input, in pixels of the window, as the desktop device hands it on.
    void press(Point pixels, int id = TouchProcessor::mouseId) { touches().press(id, stageAt(pixels), seconds()); }
    void move(Point pixels, int id = TouchProcessor::mouseId) { touches().move(id, stageAt(pixels), seconds()); }
    void release(Point pixels, int id = TouchProcessor::mouseId) { touches().release(id, stageAt(pixels), seconds()); }
    void hover(Point pixels) { touches().hover(stageAt(pixels), seconds()); }
    void tap(Point pixels) {
        press(pixels);
        release(pixels);
    }
    /// Returns whether a listener handled the key.
    bool key(int keyCode) { return sendKeyDown({keyCode}); }
    void wheel(double delta, Point pixels) { sendWheel({delta, pixels}); }
    void resize(int width, int height) {
        scriptedWindow.width = std::max(width, 0);
        scriptedWindow.height = std::max(height, 0);
        backend->resizeOffscreen(width, height);
        sendResize();
    }
    void deactivate() { sendActivation(false); }
    void activate() { sendActivation(true); }

    /// Moves time on, running every timer at its time and a frame every sixtieth of a second.
    void advance(Milliseconds duration) {
        ManualClock& time = clock();
        const Milliseconds end = time.now() + std::max<Milliseconds>(duration, 0);
        for (;;) {
            eventLoop().runDue();
            const bool framesRun = displayList->isRunning();
            // A display list started again counts its time from its restart, as the desktop's does.
            if (framesRun && !framesRan) {
                lastFrameAt = time.now();
                nextFrameAt = static_cast<double>(time.now()) + framePeriodMs;
            }
            framesRan = framesRun;
            const auto frameDue = static_cast<Milliseconds>(std::ceil(nextFrameAt));
            Milliseconds next = end;
            if (framesRun) {
                next = std::min(next, frameDue);
            }
            const auto work = eventLoop().timeToNextWork();
            if (work) {
                next = std::min(next, time.now() + *work);
            }
            if (next > time.now()) {
                time.advance(next - time.now());
                continue;
            }
            if (framesRun && time.now() >= frameDue) {
                displayList->frame(static_cast<double>(time.now() - lastFrameAt) / 1000.0);
                lastFrameAt = time.now();
                nextFrameAt += framePeriodMs;
                continue;
            }
            if (work && *work <= 0) {
                continue;
            }
            break;
        }
    }

    /// What the window shows now.
    Bitmap screenshot() { return displayList->drawToBitmap(); }

private:
    TouchProcessor& touches() { return displayList->touches(); }
    Point stageAt(Point pixels) const { return displayList->pixelsToStage(pixels); }
    double seconds() { return static_cast<double>(clock().now()) / 1000.0; }

    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<DisplayList> displayList;
    CountingImageDecoder decoder;
    double nextFrameAt = framePeriodMs;
    Milliseconds lastFrameAt = 0;
    bool framesRan = true;
};

} // namespace tally::testing
