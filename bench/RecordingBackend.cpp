/*
 * Passes all drawing on to an offscreen SDL backend and keeps copies of one frame's draw calls on
 * request. recordNextFrame() has to come before that frame is rendered; present() ends the
 * recording, and the copies stay until the next request.
 */
#include "RecordingBackend.h"

#include <cassert>
#include <cmath>

namespace tally::bench {

RecordingBackend::RecordingBackend(int width, int height) : inner(SdlRenderBackend::offscreen(width, height)) {
    assert(inner && "the software renderer needs no display");
}

void RecordingBackend::recordNextFrame() {
    calls.clear();
    recording = true;
}

void RecordingBackend::clear(std::uint32_t rgb) {
    inner->clear(rgb);
}

void RecordingBackend::drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level,
                                     std::span<const Vertex> vertices, std::span<const int> indices) {
    inner->drawTriangles(atlas, level, vertices, indices);
    if (!recording) {
        return;
    }
    // The spans only view the caller's arrays, so the vertices and indices are copied to outlive
    // this call.
    DrawCall call{atlas, level, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}};
    // The software backend rounds corners to whole pixels before SDL sees them; the bare loop gets what SDL got.
    for (Vertex& vertex : call.vertices) {
        // Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
        vertex.x = std::round(vertex.x);
        vertex.y = std::round(vertex.y);
    }
    calls.push_back(std::move(call));
}

void RecordingBackend::present() {
    inner->present();
    recording = false;
}

} // namespace tally::bench
