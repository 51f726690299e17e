// The display list as the game sees it: the stage, its frames, its touches and its picture.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/display/Renderer.h"
#include "platform/display/Signal.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"

#include <memory>

namespace tally {

class EventLoop;
class RenderBackend;

/// The owner (the device) calls frame() sixty times a second; the display list tells the frame's
/// listeners and then draws, unless it has been stopped.
class DisplayList {
public:
    /// The stage starts as large as the output, one game unit a pixel.
    DisplayList(RenderBackend& backend, EventLoop& loop);

    [[nodiscard]] Stage& stage() const { return *root; }
    [[nodiscard]] const std::shared_ptr<Stage>& stagePointer() const { return root; }

    /// The part of the output, in pixels, that the stage is scaled onto.
    [[nodiscard]] const Rect& viewport() const { return viewRect; }
    void setViewport(const Rect& pixels);
    /// Stage coordinates of a point in output pixels; the origin when the viewport is empty.
    [[nodiscard]] Point pixelsToStage(Point pixels) const;
    /// Output pixels of a point of the stage; the viewport's corner when the stage has no size.
    [[nodiscard]] Point stageToPixels(Point stagePoint) const;

    [[nodiscard]] int vertexLimit() const { return renderer.vertexLimit(); }
    void setVertexLimit(int limit) { renderer.setVertexLimit(limit); }

    /// A stopped display list neither tells of frames nor draws until it is started again.
    void stop() { running = false; }
    void start() { running = true; }
    [[nodiscard]] bool isRunning() const { return running; }

    /// The seconds since the previous frame go to every listener.
    [[nodiscard]] Subscription onFrame(std::function<void(double)> listener) {
        return frameListeners.connect(std::move(listener));
    }
    /// One frame: the listeners, then the picture. Returns whether a new picture was shown.
    bool frame(double passedSeconds);
    /// Asks, from a frame's listener, for the next frame even when this one shows nothing new: for work that
    /// goes on frame by frame, such as a world's step or a queue that runs one call a frame.
    void requestFrame() { frameRequested = true; }
    /// True when the last frame showed nothing new and no listener asked for another. Until input, a timer
    /// or posted work changes something, further frames would show the same, and the device may sleep.
    [[nodiscard]] bool isStill() const { return still; }

    /// The whole stage as it is now, in output pixels.
    [[nodiscard]] Bitmap drawToBitmap();
    [[nodiscard]] int drawCalls() const { return renderer.drawCalls(); }

    [[nodiscard]] TouchProcessor& touches() { return touchProcessor; }

private:
    EventLoop& loop;
    std::shared_ptr<Stage> root;
    Rect viewRect;
    Renderer renderer;
    TouchProcessor touchProcessor;
    Signal<double> frameListeners;
    bool running = true;
    bool frameRequested = false;
    bool still = false;
};

} // namespace tally
