// Drawing through SDL's renderer: into a window on the GPU, or into memory with SDL's software renderer.
#pragma once

#include "platform/display/RenderBackend.h"

#include <memory>

struct SDL_Window;

namespace tally {

class SdlRenderBackend final : public RenderBackend {
public:
    /// Draws into memory; needs neither a display nor a GPU. None when SDL cannot make the renderer.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> offscreen(int width, int height);
    /// Draws into the window, on the GPU when there is one and in software otherwise. None on failure.
    [[nodiscard]] static std::unique_ptr<SdlRenderBackend> forWindow(SDL_Window* window);
    ~SdlRenderBackend() override;

    /// Offscreen only: a new, cleared picture of that size. A side below 1 counts as 1.
    void resizeOffscreen(int width, int height);
    /// The window system lost the picture; the next frame is drawn whatever it holds.
    void markNeedsRedraw() { redrawNeeded = true; }
    /// The GPU lost its textures (a driver reset): every atlas is uploaded again when next drawn.
    void forgetUploads();
    /// The renderer's name ("software", "opengl", ...), for the log.
    [[nodiscard]] std::string rendererName() const;

    [[nodiscard]] int outputWidth() const override;
    [[nodiscard]] int outputHeight() const override;
    void prepare(const std::shared_ptr<const Atlas>& atlas, unsigned levels) override;
    void clear(std::uint32_t rgb) override;
    void drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    [[nodiscard]] Bitmap readPixels() override;
    void present() override;
    [[nodiscard]] bool needsRedraw() const override { return redrawNeeded; }

    /// SDL's objects; made only by the two factories above.
    struct Resources;
    explicit SdlRenderBackend(std::unique_ptr<Resources> resources);

private:
    std::unique_ptr<Resources> resources;
    bool redrawNeeded = true;
};

} // namespace tally
