// Frame dispatch, the viewport mapping and drawing on request.
#include "platform/display/DisplayList.h"

#include "platform/loop/EventLoop.h"

namespace tally {

// Joins the stage, the renderer and the touch processor around one viewport rectangle, at first
// the whole output. A frame runs the listeners through the loop's guard, then renders the stage
// into that rectangle, through which the two point mappings also convert in opposite directions.
// The touch processor is built from *root, so root must be initialised before it.
DisplayList::DisplayList(RenderBackend& backend, EventLoop& loop)
    : loop(loop),
      root(std::make_shared<Stage>(backend.outputWidth(), backend.outputHeight())),
      viewRect{0, 0, static_cast<double>(backend.outputWidth()), static_cast<double>(backend.outputHeight())},
      renderer(backend),
      touchProcessor(*root, [&loop](const std::function<void()>& work) { loop.runGuarded(work); }) {}

void DisplayList::setViewport(const Rect& pixels) {
    viewRect = pixels;
}

Point DisplayList::pixelsToStage(Point pixels) const {
    if (viewRect.isEmpty()) {
        return {};
    }
    // With a viewport at x 100, 400 wide, and a stage 200 wide, pixel 300 becomes (300 - 100) *
    // 200 / 400 = 100.
    return {(pixels.x - viewRect.x) * root->stageWidth() / viewRect.width,
            (pixels.y - viewRect.y) * root->stageHeight() / viewRect.height};
}

Point DisplayList::stageToPixels(Point stagePoint) const {
    if (root->stageWidth() <= 0 || root->stageHeight() <= 0) {
        return {viewRect.x, viewRect.y};
    }
    return {viewRect.x + stagePoint.x * viewRect.width / root->stageWidth(),
            viewRect.y + stagePoint.y * viewRect.height / root->stageHeight()};
}

bool DisplayList::frame(double passedSeconds) {
    if (!running) {
        return false;
    }
    // Cleared before the listeners run, since clearing it later would lose their requests.
    frameRequested = false;
    frameListeners.emitGuarded([this](const std::function<void()>& work) { loop.runGuarded(work); }, passedSeconds);
    // A listener may have stopped the display list; then this frame is not drawn either.
    const bool shown = running && renderer.render(*root, viewRect);
    still = !shown && !frameRequested;
    return shown;
}

Bitmap DisplayList::drawToBitmap() {
    return renderer.renderToBitmap(*root, viewRect);
}

} // namespace tally
