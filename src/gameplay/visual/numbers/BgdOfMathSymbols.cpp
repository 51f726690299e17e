// Keeps the background's symbols at their density, reusing finished ones.
#include "gameplay/visual/numbers/BgdOfMathSymbols.h"

#include "gameplay/visual/numbers/FadingMathSymbol.h"
#include "gui/GuiEnvironment.h"
#include "platform/loop/Random.h"

#include <algorithm>

namespace tally {

BgdOfMathSymbols::BgdOfMathSymbols(double width, double height) : showWidth(width), showHeight(height) {
    setTouchable(false);
}

void BgdOfMathSymbols::setSides(double width, double height) {
    showWidth = width;
    showHeight = height;
}

void BgdOfMathSymbols::step(double dt) {
    int shown = 0;
    for (const auto& symbol : symbols) {
        if (!symbol->isInPool) {
            // One that finishes in this step still counts, so its place is taken in the next frame.
            symbol->step(dt);
            ++shown;
        }
    }
    if (shown >= showWidth * showHeight * smbDensity) {
        return;
    }
    auto free = std::find_if(symbols.begin(), symbols.end(), [](const auto& symbol) { return symbol->isInPool; });
    std::shared_ptr<FadingMathSymbol> symbol;
    if (free != symbols.end()) {
        symbol = *free;
    } else {
        symbol = FadingMathSymbol::create();
        symbols.push_back(symbol);
        addChild(symbol);
    }
    Random& random = GuiEnvironment::current->random();
    const double x = random.next() * showWidth;
    symbol->showAtPoint(x, random.next() * showHeight);
}

} // namespace tally
