// SDL's software renderer in memory that draws every frame, and can write down what a frame submitted.
#pragma once

#include "platform/display/RenderBackend.h"
#include "platform/sdl/SdlRenderBackend.h"

#include <memory>
#include <vector>

namespace tally::bench {

/// One draw call as the renderer made it.
struct DrawCall {
    std::shared_ptr<const Atlas> atlas;
    int level = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class RecordingBackend final : public RenderBackend {
public:
    RecordingBackend(int width, int height);

    /// The calls of the next frame are written down, and only that frame's.
    void recordNextFrame();
    [[nodiscard]] const std::vector<DrawCall>& recorded() const { return calls; }

    int outputWidth() const override { return inner->outputWidth(); }
    int outputHeight() const override { return inner->outputHeight(); }
    void clear(std::uint32_t rgb) override;
    void drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    Bitmap readPixels() override { return inner->readPixels(); }
    void present() override;
    /// Always: a measured frame is drawn whole even when it equals the one before.
    bool needsRedraw() const override { return true; }

private:
    std::unique_ptr<SdlRenderBackend> inner;
    std::vector<DrawCall> calls;
    bool recording = false;
};

} // namespace tally::bench
