// The frame's geometry: every visible image becomes one quad, or nine for a nine-slice, gathered into as few calls as
// keep the picture of the draw order.
#include "platform/display/Renderer.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tally {

namespace {

/// The atlas copy to sample: each level halves the picture, and one is taken as soon as it still has at
/// least a texel a screen pixel. Without mipmaps, a picture shrunk further drops texels and thin strokes
/// shimmer.
int levelFor(double texelsPerPixel) {
    int level = 0;
    while (level < Atlas::smallestLevel && texelsPerPixel >= 2.0) {
        texelsPerPixel /= 2;
        ++level;
    }
    return level;
}

std::uint8_t channel(std::uint32_t rgb, int shift) {
    return static_cast<std::uint8_t>((rgb >> shift) & 0xFF);
}

/// The three spans of one axis of a nine-slice: corner, middle, corner, in local units and in texels.
struct SliceAxis {
    std::array<double, 4> local;
    std::array<double, 4> texel;
};

SliceAxis sliceAxis(double nativeSize, double scale, double textureSize, double gridStart, double gridLength,
                    double frameStart, double density) {
    const double first = std::clamp(gridStart, 0.0, textureSize);
    const double last = std::clamp(textureSize - gridStart - gridLength, 0.0, textureSize - first);
    // The corners keep their size in the parent's space, so they shrink by the image's own scale.
    const double absoluteScale = std::abs(scale) > 0 ? std::abs(scale) : 1;
    double firstLocal = first / absoluteScale;
    double lastLocal = last / absoluteScale;
    if (firstLocal + lastLocal > nativeSize && firstLocal + lastLocal > 0) {
        const double fit = nativeSize / (firstLocal + lastLocal);
        firstLocal *= fit;
        lastLocal *= fit;
    }
    return {{0, firstLocal, nativeSize - lastLocal, nativeSize},
            {frameStart, frameStart + first * density, frameStart + (textureSize - last) * density,
             frameStart + textureSize * density}};
}

} // namespace

void Renderer::setVertexLimit(int limit) {
    maxVertices = std::max(limit, 4);
}

bool Renderer::render(const Stage& stage, const Rect& viewport) {
    collect(stage, viewport);
    const bool same = hasShown && !backend.needsRedraw() && shownClearColor == stage.color() &&
                      shownVertices == vertices && shownBatches == batches;
    if (same) {
        return false;
    }
    draw(stage.color());
    backend.present();
    return true;
}

Bitmap Renderer::renderToBitmap(const Stage& stage, const Rect& viewport) {
    collect(stage, viewport);
    draw(stage.color());
    Bitmap picture = backend.readPixels();
    backend.present();
    return picture;
}

void Renderer::collect(const Stage& stage, const Rect& viewport) {
    quads.clear();
    vertices.clear();
    batches.clear();
    if (viewport.isEmpty() || stage.stageWidth() <= 0 || stage.stageHeight() <= 0) {
        return;
    }
    const Matrix stageToPixels{viewport.width / stage.stageWidth(),   0,          0,
                               viewport.height / stage.stageHeight(), viewport.x, viewport.y};
    // The stage's own placement counts too, as it does for touches.
    collectObject(stage, stage.transformationMatrix().then(stageToPixels), 1);
    layOutVertices();
}

void Renderer::collectObject(const DisplayObject& object, const Matrix& toPixels, double alpha) {
    if (!object.isVisible() || object.alpha() <= 0) {
        return;
    }
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        collectImage(*image, toPixels, alpha * image->alpha());
        return;
    }
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        const double innerAlpha = alpha * container->alpha();
        for (const auto& child : container->allChildren()) {
            collectObject(*child, child->transformationMatrix().then(toPixels), innerAlpha);
        }
    }
}

void Renderer::collectImage(const Image& image, const Matrix& toPixels, double alpha) {
    const auto& texture = image.texture();
    if (!texture || !texture->atlas || image.nativeWidth() <= 0 || image.nativeHeight() <= 0) {
        return;
    }
    const auto& atlas = texture->atlas;
    const double density = atlas->density();
    const auto& grid = image.scale9Grid();
    double pixelsPerUnit = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    // A nine-slice's corners keep their size in the parent's space, and they carry its detail: the copy is
    // chosen by them, not by the stretched middle, which would sample the corners from too large a picture.
    if (const double stretch = std::sqrt(std::abs(image.scaleX() * image.scaleY())); grid && stretch > 0) {
        pixelsPerUnit /= stretch;
    }
    const int level = pixelsPerUnit > 0 ? levelFor(density / pixelsPerUnit) : 0;
    const Rect frame = texture->frame;

    if (!grid) {
        addQuad(atlas, level, toPixels, {0, 0, image.nativeWidth(), image.nativeHeight()},
                {frame.x, frame.y, frame.right(), frame.bottom()}, image.color(), alpha);
        return;
    }
    const SliceAxis across =
        sliceAxis(image.nativeWidth(), image.scaleX(), texture->width(), grid->x, grid->width, frame.x, density);
    const SliceAxis down =
        sliceAxis(image.nativeHeight(), image.scaleY(), texture->height(), grid->y, grid->height, frame.y, density);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Neighbouring cells take their shared edge from the same number, so that no rounding opens a
            // seam between them.
            const Edges local{across.local[column], down.local[row], across.local[column + 1], down.local[row + 1]};
            const Edges texels{across.texel[column], down.texel[row], across.texel[column + 1], down.texel[row + 1]};
            if (local.right > local.left && local.bottom > local.top) {
                addQuad(atlas, level, toPixels, local, texels, image.color(), alpha);
            }
        }
    }
}

void Renderer::addQuad(const std::shared_ptr<const Atlas>& atlas, int level, const Matrix& toPixels, const Edges& local,
                       const Edges& texels, std::uint32_t rgb, double alpha) {
    const Point corners[] = {toPixels.apply({local.left, local.top}), toPixels.apply({local.right, local.top}),
                             toPixels.apply({local.right, local.bottom}), toPixels.apply({local.left, local.bottom})};
    // A position that went wrong (NaN, or far beyond any screen) would make the graphics driver round
    // nonsense into integers; such a quad is not drawn at all.
    constexpr double farthest = 1 << 24;
    for (const Point& p : corners) {
        if (!(std::abs(p.x) < farthest && std::abs(p.y) < farthest)) {
            return;
        }
    }
    Quad quad;
    quad.bounds = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
        quad.bounds = {std::min(quad.bounds.left, p.x), std::min(quad.bounds.top, p.y),
                       std::max(quad.bounds.right, p.x), std::max(quad.bounds.bottom, p.y)};
    }
    const double atlasWidth = atlas->width();
    const double atlasHeight = atlas->height();
    const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const auto corner = [&](const Point& at, double texelX, double texelY) {
        return Vertex{static_cast<float>(at.x),
                      static_cast<float>(at.y),
                      channel(rgb, 16),
                      channel(rgb, 8),
                      channel(rgb, 0),
                      opacity,
                      static_cast<float>(texelX / atlasWidth),
                      static_cast<float>(texelY / atlasHeight)};
    };
    quad.corners = {corner(corners[0], texels.left, texels.top), corner(corners[1], texels.right, texels.top),
                    corner(corners[2], texels.right, texels.bottom), corner(corners[3], texels.left, texels.bottom)};

    int joined = batchToJoin(atlas->id(), level, quad.bounds);
    if (joined < 0) {
        joined = static_cast<int>(batches.size());
        batches.push_back({atlas, level, 0, 0, -1, -1, quad.bounds});
    }
    Batch& batch = batches[static_cast<std::size_t>(joined)];
    const int index = static_cast<int>(quads.size());
    quads.push_back(quad);
    if (batch.lastQuad >= 0) {
        quads[static_cast<std::size_t>(batch.lastQuad)].next = index;
    } else {
        batch.firstQuad = index;
    }
    batch.lastQuad = index;
    batch.vertexCount += 4;
    batch.bounds = {std::min(batch.bounds.left, quad.bounds.left), std::min(batch.bounds.top, quad.bounds.top),
                    std::max(batch.bounds.right, quad.bounds.right), std::max(batch.bounds.bottom, quad.bounds.bottom)};
}

int Renderer::batchToJoin(std::uint64_t atlasId, int level, const Edges& bounds) const {
    // A quad may join an earlier call of its atlas copy when it shares no pixel with anything drawn in the
    // calls between: blending is then free to happen in either order, and the picture stays the same. Text
    // and art of two atlases, or of two sizes of one, would otherwise cost a call at every change. The search
    // is bounded, so that a frame of many small calls does not cost the square of their number.
    constexpr int callsSearched = 16;
    int quadsLeftToTest = 256;
    const auto apart = [](const Edges& a, const Edges& b) {
        // A pixel of margin, for corners that the backend rounds to whole pixels.
        return a.right + 1 < b.left || b.right + 1 < a.left || a.bottom + 1 < b.top || b.bottom + 1 < a.top;
    };
    const int oldest = std::max(0, static_cast<int>(batches.size()) - callsSearched);
    for (int at = static_cast<int>(batches.size()) - 1; at >= oldest; --at) {
        const Batch& batch = batches[static_cast<std::size_t>(at)];
        if (batch.atlas->id() == atlasId && batch.level == level) {
            return batch.vertexCount + 4 <= maxVertices ? at : -1;
        }
        if (apart(bounds, batch.bounds)) {
            continue;
        }
        for (int quad = batch.firstQuad; quad >= 0; quad = quads[static_cast<std::size_t>(quad)].next) {
            if (--quadsLeftToTest < 0 || !apart(bounds, quads[static_cast<std::size_t>(quad)].bounds)) {
                return -1;
            }
        }
    }
    return -1;
}

void Renderer::layOutVertices() {
    vertices.clear();
    for (Batch& batch : batches) {
        batch.firstVertex = static_cast<int>(vertices.size());
        for (int quad = batch.firstQuad; quad >= 0; quad = quads[static_cast<std::size_t>(quad)].next) {
            const auto& corners = quads[static_cast<std::size_t>(quad)].corners;
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        }
    }
}

void Renderer::draw(std::uint32_t clearColor) {
    // The copies of each atlas that the picture draws, in the order of their first call.
    prepared.clear();
    for (const Batch& batch : batches) {
        const auto same = [&](const auto& entry) { return entry.first->id() == batch.atlas->id(); };
        if (const auto found = std::find_if(prepared.begin(), prepared.end(), same); found != prepared.end()) {
            found->second |= 1U << batch.level;
        } else {
            prepared.emplace_back(batch.atlas, 1U << batch.level);
        }
    }
    for (const auto& [atlas, levels] : prepared) {
        backend.prepare(atlas, levels);
    }
    backend.clear(clearColor);
    for (const Batch& batch : batches) {
        const auto quads = static_cast<std::size_t>(batch.vertexCount / 4);
        while (indices.size() < quads * 6) {
            const int base = static_cast<int>(indices.size() / 6 * 4);
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        backend.drawTriangles(batch.atlas, batch.level,
                              std::span(vertices).subspan(static_cast<std::size_t>(batch.firstVertex),
                                                          static_cast<std::size_t>(batch.vertexCount)),
                              std::span(indices).first(quads * 6));
    }
    shownVertices = vertices;
    shownBatches = batches;
    shownClearColor = clearColor;
    hasShown = true;
}

} // namespace tally
