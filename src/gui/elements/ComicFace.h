// A character's face that slides up from the bottom edge beside a message box.
#pragma once

#include "gui/service/UltimateTweener.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class LetterMC;

class ComicFace : public DisplayContainer {
public:
    /// Made through create(), since its tween holds the face image by a shared reference.
    [[nodiscard]] static std::shared_ptr<ComicFace> create();
    ComicFace();

    void showFaceId(int fid);
    /// 0 left, 1 middle, 2 right; another position keeps the x.
    void setPosId(int pid);
    [[nodiscard]] int getPosId() const { return positionId; }
    void alignOnScreen();
    void startShowing();
    /// The face becomes invisible, and free for reuse, once it has slid down.
    void startHiding();
    [[nodiscard]] double getFaceHeight() const { return 240; }
    [[nodiscard]] bool isHiding() const { return hiding; }
    [[nodiscard]] LetterMC& image() const { return *face; }

private:
    std::shared_ptr<LetterMC> face;
    UltimateTweener tweener;
    int positionId = 0;
    bool hiding = false;
};

} // namespace tally
