// Slides a face in from below the screen and out again.
#include "gui/elements/ComicFace.h"

#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/text/LetterMC.h"

namespace tally {

namespace {

// Keeps the container at the bottom edge of the screen and slides only the image inside it, from
// 240 units below up to 0 and back. One completion handler serves both directions, and the hiding
// flag tells it which slide has ended.
constexpr int slideSteps = 15;
constexpr double sideInset = 180;

} // namespace

std::shared_ptr<ComicFace> ComicFace::create() {
    auto face = std::make_shared<ComicFace>();
    // The tweener belongs to the face, so a strong pointer in its handler would keep the face
    // alive for good.
    face->tweener.setCompleteHandler([weak = std::weak_ptr(face)] {
        const auto self = weak.lock();
        if (self && self->hiding) {
            self->setVisible(false);
            self->hiding = false;
        }
    });
    return face;
}

ComicFace::ComicFace() : tweener(GuiEnvironment::current->loop()) {
    face = LetterMC::ofKey("TXS_FACES");
    addChild(face);
    setTouchable(false);
}

void ComicFace::showFaceId(int fid) {
    const int count = face->numFrames();
    if (count > 0) {
        face->setCurrentFrame(((fid % count) + count) % count);
    }
}

void ComicFace::setPosId(int pid) {
    positionId = pid;
    alignOnScreen();
}

void ComicFace::alignOnScreen() {
    const auto& sizes = GuiEnvironment::current->sizes();
    setY(sizes.gameHeight);
    switch (positionId) {
    case 0:
        setX(sideInset);
        break;
    case 1:
        setX(sizes.gameWidth * 0.5);
        break;
    case 2:
        setX(sizes.gameWidth - sideInset);
        break;
    default:
        break;
    }
}

void ComicFace::startShowing() {
    // Clearing the flag first keeps the end of this slide from hiding the face, even when it
    // interrupts a slide out.
    hiding = false;
    face->setY(getFaceHeight());
    tweener.tweenItem2State(face, slideSteps, 0, 0);
    setVisible(true);
}

void ComicFace::startHiding() {
    hiding = true;
    tweener.tweenItem2State(face, slideSteps, 0, static_cast<int>(getFaceHeight()));
}

} // namespace tally
