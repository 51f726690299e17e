// One faint math symbol of the play background: it shows up at a random place, look and size, fades in and out once,
// and then waits to be shown again.
#pragma once

#include "gui/service/ImageModifier.h"
#include "gui/text/LetterMC.h"

#include <memory>

namespace tally {

/// Takes no touches. Made only through create(), since its fade holds the symbol itself.
class FadingMathSymbol : public LetterMC {
public:
    static constexpr double peakAlpha = 0.3;
    static constexpr double peakAt = 0.6;

    [[nodiscard]] static std::shared_ptr<FadingMathSymbol> create();

    class Key {
        friend class FadingMathSymbol;
        Key() = default;
    };
    explicit FadingMathSymbol(Key);

    /// Free for reuse: not yet shown, or its fade has ended.
    bool isInPool = true;

    void showAtPoint(double ax, double ay);
    /// Advances the fade by seconds; at its end the symbol is invisible and free again.
    void step(double dt);
    /// Between 4 and 6 seconds, drawn once and kept for every showing.
    [[nodiscard]] double fadeLength() const { return fadeSeconds; }

private:
    ImageModifier fade;
    double fadeSeconds = 0;
};

} // namespace tally
