// The slot's picture, its occupant and its life in the pool.
#include "gameplay/visual/numbers/LetterPlace.h"

#include "gameplay/visual/numbers/LetterToken.h"
#include "gui/GuiEnvironment.h"
#include "platform/display/Image.h"

namespace tally {

LetterPlace::LetterPlace() : picture(std::make_shared<Image>(GuiEnvironment::current->texture("TEX_LETTERPLACE"))) {
    addChild(picture);
    setTouchGroup(true);
}

void LetterPlace::setProperties(double ax, double ay, DisplayContainer* par, const std::any&) {
    takeAt(ax, ay, par);
}

void LetterPlace::back2Pool() {
    PooledObject::back2Pool();
    correctLetter = 0;
    removeFromParent();
    setFree();
}

void LetterPlace::init(double ax, double ay, double scale, int index) {
    setPosition(ax, ay);
    setScale(scale);
    arId = index;
    setFree();
}

void LetterPlace::setFree() {
    isTaken = false;
    token.reset();
}

void LetterPlace::setOccupiedBy(const std::shared_ptr<LetterToken>& occupant) {
    token = occupant;
    isTaken = true;
}

} // namespace tally
