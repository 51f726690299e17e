// The symbol's look drawn anew at every showing, and its fade.
#include "gameplay/visual/numbers/FadingMathSymbol.h"

#include "Routines.h"
#include "platform/Numbers.h"
#include "platform/loop/Random.h"

#include <cmath>
#include <numbers>

namespace tally {
namespace {

constexpr std::int32_t symbolSaturation = 24;
constexpr std::int32_t symbolValue = 100;
constexpr double smallestScale = 0.4;
constexpr double scaleSpread = 0.2;

Random& chance() {
    return GuiEnvironment::current->random();
}

} // namespace

std::shared_ptr<FadingMathSymbol> FadingMathSymbol::create() {
    auto symbol = std::make_shared<FadingMathSymbol>(Key{});
    // Every key frame but the peak is the symbol as it stands now, so the fade writes the opacity alone and leaves
    // the place, size and turn of each showing untouched.
    symbol->setAlpha(0);
    symbol->fade.registerDob(symbol, symbol->fadeSeconds);
    symbol->fade.addAnimNode(peakAt, symbol->x(), symbol->y(), symbol->rotation(), symbol->scaleX(), symbol->scaleY(),
                             symbol->skewX(), symbol->skewY(), peakAlpha);
    return symbol;
}

FadingMathSymbol::FadingMathSymbol(Key)
    : LetterMC(GuiEnvironment::current->frames("TXS_MATHBGDSYMBOLS")), fadeSeconds((2 + chance().next()) * 2) {
    setTouchable(false);
}

void FadingMathSymbol::showAtPoint(double ax, double ay) {
    isInPool = false;
    setCurrentFrame(toInt32(std::floor(chance().next() * numFrames())));
    setColor(Routines::convertHSV2Color(toInt32(std::floor(chance().next() * 360)), symbolSaturation, symbolValue));
    setPosition(ax, ay);
    setScale(smallestScale + scaleSpread * chance().next());
    setRotation(2 * std::numbers::pi * chance().next());
    setAlpha(0);
    fade.startAnimation(1, 0);
}

void FadingMathSymbol::step(double dt) {
    if (!fade.isAnimationRunning()) {
        return;
    }
    fade.doAnimStep(dt);
    if (!fade.isAnimationRunning()) {
        isInPool = true;
    }
}

} // namespace tally
