// An image that shows one frame of a frame list by number: glyphs, icons, faces and multi-state art.
#pragma once

#include "gui/GuiEnvironment.h"
#include "platform/display/Image.h"

#include <memory>

namespace tally {

/// A number outside the list shows frame 0, so that a glyph the font lacks still takes its place. Without frames
/// (missing art) it shows nothing.
class LetterMC : public Image {
public:
    explicit LetterMC(std::shared_ptr<const FrameList> frames);
    /// The frames of a "TXS_" key, taken from the running interface.
    [[nodiscard]] static std::shared_ptr<LetterMC> ofKey(std::string_view key);

    /// Always shows the frame, taking its size and anchor; the scale stays.
    void setCurrentFrame(int n);
    [[nodiscard]] int currentFrame() const { return shownFrame; }
    /// Shows the frame only when it is not the one already shown.
    void changeCurrentFrame(int n);
    [[nodiscard]] int numFrames() const { return static_cast<int>(frameList->size()); }
    /// The unscaled width of the frame shown.
    [[nodiscard]] double frameWidth() const { return nativeWidth(); }

private:
    std::shared_ptr<const FrameList> frameList;
    int shownFrame = 0;
};

} // namespace tally
