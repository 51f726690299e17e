// The world's gifts panel: the daily gift, the hourly bonus and the world's artifacts, on a paged grid of cards.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <memory>
#include <string_view>

namespace tally {

class ArtifactsHolder;
class NinePartsBgd;
class ShadowedTextField;
class SmallButton;
class World;

/// Opened with the world in its parameters, and "specificArtifactCode" to turn to that artifact's page. Made once
/// per world start, so the page shown is kept between openings; it refreshes itself while open.
class QuarnGiftsPanel : public UpdatedInterfacePage {
public:
    static constexpr std::string_view className = "QuarnGiftsPanel";

    QuarnGiftsPanel();

    void updateView() override;
    void alignOnScreen() override;
    /// Back and Escape close the panel and reopen the page under it.
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] ArtifactsHolder& holder() const { return *artifactsHolder; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }
    [[nodiscard]] const ShadowedTextField& caption() const { return *captionTx; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void fitBackground();

    std::shared_ptr<NinePartsBgd> bgd;
    std::weak_ptr<World> myWorld;
    std::shared_ptr<ShadowedTextField> captionTx;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<ArtifactsHolder> artifactsHolder;
};

} // namespace tally
