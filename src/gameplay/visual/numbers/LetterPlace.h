// One slot of the letter board: a recess in the slot rows that holds at most one letter token.
#pragma once

#include "gameplay/basics/PooledObject.h"

#include <memory>

namespace tally {

class Image;
class LetterToken;

/// Touched as a whole, so a touch on its picture reports the slot. Its picture is centred on its position, exactly
/// under a token that stands there.
class LetterPlace : public PooledObject {
public:
    /// The side of the slot picture at scale 1.
    static constexpr double artSide = 200;

    LetterPlace();

    /// Index in the board's slots, in phrase letter order.
    int arId = 0;
    bool isTaken = false;
    std::weak_ptr<LetterToken> token;
    /// The phrase letter that belongs here; 0 while the slot is in the pool.
    char16_t correctLetter = 0;

    void setProperties(double ax, double ay, DisplayContainer* par, const std::any& props) override;
    void back2Pool() override;
    void init(double ax, double ay, double scale, int index);

    void setFree();
    void setOccupiedBy(const std::shared_ptr<LetterToken>& occupant);
    [[nodiscard]] std::shared_ptr<LetterToken> occupant() const { return token.lock(); }

    void setScreenPosition(double ax, double ay) { setPosition(ax, ay); }
    void modScreenPositionBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }
    void setSide(double side) { setScale(side / artSide); }

private:
    std::shared_ptr<Image> picture;
};

} // namespace tally
