// One letter token of the letter board: a tinted tile with its letter that stands at home or in a slot.
#pragma once

#include "gameplay/basics/PooledObject.h"
#include "gui/service/UltimateTweener.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>

namespace tally {

class Image;
class LetterMC;
class LetterPlace;

/// Touched as a whole, so a touch on its base, cover or letter reports the token. Moves change the flags at once;
/// the tween only carries the picture there.
class LetterToken : public PooledObject {
public:
    static constexpr double newTokenScale = 0.5;
    /// The letter sits this far above the token's position, in the token's own units, so that it looks centred.
    static constexpr double letterLift = 23;
    /// Seven steps of a sixty-a-second timer, whatever the distance.
    static constexpr int moveSteps = 7;

    LetterToken();

    char16_t letter = 0;
    /// Home cell, index within that cell's stack from 0, and the stack's height.
    int slotId = 0;
    int subSlotId = 0;
    int totSubSlots = 1;
    /// At home or on the way home.
    bool isAtHome = true;
    bool isFixed = false;
    std::weak_ptr<LetterPlace> takenPlace;
    double baseX = 0;
    double baseY = 0;
    bool wasColorized = false;
    std::uint32_t myColor = 0xFFFFFF;
    /// The bound target: the word and the letter position within it; -1 for none.
    int corWordId = -1;
    int corSmbId = -1;
    /// Index in the board's tokens.
    int arId = 0;
    double homeScale = newTokenScale;
    Point moveDeltaPoint;

    void setProperties(double ax, double ay, DisplayContainer* par, const std::any& props) override;
    void back2Pool() override;
    /// At home, no slot, not fixed, uncoloured and still; the letter, the home and the tint stay.
    void cleanState();
    void init(double ax, double ay, char16_t newLetter);

    void setSlotId(int stack, int indexInStack, int stackHeight);
    /// A frame the letter images lack shows frame 0.
    void showLetterFrame(int frame);
    void colorize(std::uint32_t color);
    /// At home the token takes the scale at once; in a slot it keeps the slot's.
    void setHomeScale(double scale);
    /// Sets the home; the token jumps there when at home, and to its slot's position when in one.
    void setScreenPosition(double ax, double ay);
    void modScreenPositionBy(double dx, double dy);

    /// Takes the slot: an unfixed occupant goes home, or into this token's old slot when it came from one; a fixed
    /// occupant keeps the slot and this token goes home.
    void go2Place(const std::shared_ptr<LetterPlace>& target);
    void goHome();
    void bring2Front();
    void setFixed(bool flag = true);

    /// Keeps the offset between the token and the finger.
    void registerInitialFingerCoords(double fingerX, double fingerY);
    /// Puts the token at the finger moved by the offset, and lets the offset shrink so the token creeps up to it.
    void moveWithFinger(double fingerX, double fingerY);

    [[nodiscard]] std::shared_ptr<LetterPlace> place() const { return takenPlace.lock(); }
    [[nodiscard]] const LetterMC& cover() const { return *bs; }
    [[nodiscard]] const LetterMC& letterImage() const { return *ltrMC; }
    [[nodiscard]] const Image& base() const { return *colorizedBase; }
    [[nodiscard]] bool isMoving() const { return twn.isTweening(); }

private:
    void tweenTo(double targetX, double targetY, double targetScale);
    void jumpToWhereItBelongs();

    std::shared_ptr<Image> colorizedBase;
    std::shared_ptr<LetterMC> bs;
    UltimateTweener twn;
    std::shared_ptr<LetterMC> ltrMC;
};

} // namespace tally
