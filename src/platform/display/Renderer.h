// Walks the display list into one vertex buffer and draws it in as few calls as the atlases allow.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/RenderBackend.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tally {

class DisplayObject;
class Image;
class Stage;

class Renderer {
public:
    explicit Renderer(RenderBackend& backend) : backend(backend) {}

    /// The most vertices one draw call may take; a longer run of one atlas is split. At least 4.
    [[nodiscard]] int vertexLimit() const { return maxVertices; }
    void setVertexLimit(int limit);

    /// Draws the stage scaled onto the viewport (pixels of the output) and shows it, unless the picture
    /// would be the one already shown. Returns whether it showed a new picture.
    bool render(const Stage& stage, const Rect& viewport);
    /// Draws the stage as render() does and returns the picture, which is also shown.
    [[nodiscard]] Bitmap renderToBitmap(const Stage& stage, const Rect& viewport);

    /// Draw calls of the last picture built, for measuring.
    [[nodiscard]] int drawCalls() const { return static_cast<int>(batches.size()); }

private:
    /// A rectangle by its sides.
    struct Edges {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    /// One quad as collected, before the quads are laid out call by call.
    struct Quad {
        std::array<Vertex, 4> corners;
        Edges bounds;
        /// The next quad of the same call, or -1.
        int next = -1;
    };

    struct Batch {
        std::shared_ptr<const Atlas> atlas;
        int level = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstQuad = -1;
        int lastQuad = -1;
        /// Around every quad of the call.
        Edges bounds;

        friend bool operator==(const Batch& left, const Batch& right) {
            return left.atlas->id() == right.atlas->id() && left.level == right.level &&
                   left.firstVertex == right.firstVertex && left.vertexCount == right.vertexCount;
        }
    };

    void collect(const Stage& stage, const Rect& viewport);
    void collectObject(const DisplayObject& object, const Matrix& toPixels, double alpha);
    void collectImage(const Image& image, const Matrix& toPixels, double alpha);
    void addQuad(const std::shared_ptr<const Atlas>& atlas, int level, const Matrix& toPixels, const Edges& local,
                 const Edges& texels, std::uint32_t rgb, double alpha);
    /// The call that a quad of this atlas copy and these bounds can join without changing the picture, or -1.
    [[nodiscard]] int batchToJoin(std::uint64_t atlasId, int level, const Edges& bounds) const;
    void layOutVertices();
    void draw(std::uint32_t clearColor);

    RenderBackend& backend;
    int maxVertices = 65535;
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<int> indices;
    std::vector<Vertex> shownVertices;
    std::vector<Batch> shownBatches;
    /// Each atlas of the picture being drawn, with the bits of the copies drawn from it.
    std::vector<std::pair<std::shared_ptr<const Atlas>, unsigned>> prepared;
    std::uint32_t shownClearColor = 0;
    bool hasShown = false;
};

} // namespace tally
