// The paged grid of the gifts panel: the daily-gift and hourly-bonus cards first, then one card per artifact of
// the world, as many to a page as the screen holds.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tally {

class AdsBonusInformer;
class ArtifactInformer;
class BitBtn;
class DailyGiftInformer;
class ShadowedTextField;
class World;
struct PageParams;

/// Lives as long as its panel, so the page shown is kept between openings. Artifact cards are made as a page
/// first needs them and reused in order on every page after.
class ArtifactsHolder : public DisplayContainer {
public:
    /// The size of one card's cell.
    static constexpr double btnInfoSize = 410;
    static constexpr double btnHeightSize = 280;

    explicit ArtifactsHolder(bool mustShowDaily = true, bool mustShowHourly = true);

    /// Takes the world, and turns to the page of "specificArtifactCode" when the record names one.
    void initParamsFromObject(const PageParams& paramsOb);
    /// The grid takes the screen's width less a margin.
    void alignOnScreen();
    /// Refreshes the cards and lays the current page out.
    void updateView();
    /// The page that holds the artifact at this list position, with the grid as wide as the screen allows.
    [[nodiscard]] std::int32_t findPageIdWhichContainsArtifactId(std::int32_t listPosition) const;
    void showNextPage();
    void showPreviousPage();

    [[nodiscard]] std::shared_ptr<World> world() const { return myWorld.lock(); }
    [[nodiscard]] std::int32_t currentPage() const { return pageId; }
    [[nodiscard]] std::int32_t cardsPerPage() const;
    [[nodiscard]] std::int32_t columns() const;
    [[nodiscard]] double gridHeight() const { return sizeHeight; }
    [[nodiscard]] double gridWidth() const { return sizeWidth; }
    /// Whether the current page shows artifacts only, so that its title should say so.
    [[nodiscard]] bool showsArtifactsOnly() const { return isArtifactsOnlyPage; }
    [[nodiscard]] const DailyGiftInformer& dailyCard() const { return *dailyInf; }
    [[nodiscard]] AdsBonusInformer& hourlyCard() const { return *hourlyInf; }
    [[nodiscard]] const std::vector<std::shared_ptr<ArtifactInformer>>& artifactCards() const { return infsPool; }
    [[nodiscard]] const BitBtn& nextButton() const { return *nextBtn; }
    [[nodiscard]] const BitBtn& previousButton() const { return *prevBtn; }
    [[nodiscard]] const ShadowedTextField& caption() const { return *captionTx; }

private:
    [[nodiscard]] std::int32_t rowsOnScreen() const;
    [[nodiscard]] static std::int32_t columnsIn(double width);
    [[nodiscard]] std::int32_t artifactCount() const;
    ArtifactInformer& poolCard(std::size_t index);

    std::shared_ptr<ShadowedTextField> captionTx;
    std::vector<std::shared_ptr<ArtifactInformer>> infsPool;
    std::vector<std::shared_ptr<DisplayContainer>> otherSlotHolders;
    std::shared_ptr<DailyGiftInformer> dailyInf;
    std::shared_ptr<AdsBonusInformer> hourlyInf;
    std::int32_t pageId = 0;
    std::shared_ptr<BitBtn> nextBtn;
    std::shared_ptr<BitBtn> prevBtn;
    std::weak_ptr<World> myWorld;
    double sizeWidth = 640;
    double sizeHeight = 640;
    bool isArtifactsOnlyPage = false;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
