// Shows one frame of a list and keeps the frame's own anchor.
#include "gui/text/LetterMC.h"

#include "platform/display/Texture.h"

#include <cassert>

namespace tally {

LetterMC::LetterMC(std::shared_ptr<const FrameList> frames) : frameList(std::move(frames)) {
    assert(frameList && "an empty list stands for missing art, not a null one");
    setCurrentFrame(0);
}

std::shared_ptr<LetterMC> LetterMC::ofKey(std::string_view key) {
    assert(GuiEnvironment::current && "the interface runs inside a game or a test that provides its services");
    return std::make_shared<LetterMC>(GuiEnvironment::current->frames(key));
}

void LetterMC::setCurrentFrame(int n) {
    shownFrame = n > 0 && n < numFrames() ? n : 0;
    const auto frame = frameList->empty() ? nullptr : (*frameList)[static_cast<std::size_t>(shownFrame)];
    setTexture(frame);
    readjustSize();
    // Stretched button faces keep their corners; the art says where they are.
    setScale9Grid(frame ? frame->sliceGrid() : std::nullopt);
    if (frame) {
        setPivot(frame->anchor.x, frame->anchor.y);
    }
}

void LetterMC::changeCurrentFrame(int n) {
    if (n != shownFrame) {
        setCurrentFrame(n);
    }
}

} // namespace tally
