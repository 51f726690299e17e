// The gifts panel's card of the daily gift: the gift waiting to be taken with its GET button, or the time till
// the next one and the way to the weekly gift codes.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <memory>

namespace tally {

class ArtifactsHolder;
class BitBtn;
class Image;
class MultilangTextField;
class ShadowedTextField;

/// Exactly one of its two buttons shows: GET while a gift waits, the weekly gifts otherwise.
class DailyGiftInformer : public DisplayContainer {
public:
    explicit DailyGiftInformer(ArtifactsHolder& panel);

    void updateView();
    /// Gives the waiting gift with its notice and schedules the next one.
    void onGetPress();
    /// Opens the gift-code page over the panel, which goes on the back stack.
    void onWeeklyPress();

    [[nodiscard]] const MultilangTextField& description() const { return *descTx; }
    [[nodiscard]] const BitBtn& getButton() const { return *getBtn; }
    [[nodiscard]] const BitBtn& weeklyButton() const { return *weeklyBtn; }
    [[nodiscard]] bool showsPresent() const;

private:
    ArtifactsHolder& myPanel;
    std::shared_ptr<Image> presentIm;
    std::shared_ptr<ShadowedTextField> captionTx;
    std::shared_ptr<MultilangTextField> descTx;
    std::shared_ptr<BitBtn> getBtn;
    std::shared_ptr<BitBtn> weeklyBtn;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
