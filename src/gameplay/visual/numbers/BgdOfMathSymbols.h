// The play background: faint math symbols that fade in and out at a fixed number per screen area.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>
#include <vector>

namespace tally {

class FadingMathSymbol;

/// Symbols are never destroyed: a finished one stays, invisible, and is shown again before any new one is made.
class BgdOfMathSymbols : public DisplayContainer {
public:
    /// Symbols per square unit.
    static constexpr double smbDensity = 0.000025;

    BgdOfMathSymbols(double width, double height);

    /// Steps the shown symbols and, while fewer than the area holds are shown, shows one more.
    void step(double dt);
    void setSides(double width, double height);

    [[nodiscard]] const std::vector<std::shared_ptr<FadingMathSymbol>>& listOfSymbols() const { return symbols; }

private:
    std::vector<std::shared_ptr<FadingMathSymbol>> symbols;
    double showWidth = 0;
    double showHeight = 0;
};

} // namespace tally
