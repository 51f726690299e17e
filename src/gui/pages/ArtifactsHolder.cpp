// Laying out the gifts panel's grid page by page, and turning its pages.
#include "gui/pages/ArtifactsHolder.h"

#include "Routines.h"
#include "StageSizeManager.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/AdsBonusInformer.h"
#include "gui/pages/ArtifactInformer.h"
#include "gui/pages/DailyGiftInformer.h"
#include "gui/pages/PageParams.h"
#include "gui/text/ShadowedTextField.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

// Treats the special cards and the world's artifacts as one numbered sequence and shows the
// stretch of it that belongs to the current page. The screen size gives columns and rows, their
// product gives the page size, and pageId times that size gives the first position shown. Turning
// a page just changes pageId and calls updateView, which places the cards, hides the rest and sets
// the paging buttons. The world should be given through initParamsFromObject, and the width
// through alignOnScreen, before updateView lays out the grid.
constexpr int nextIconFrame = 9;
constexpr int previousIconFrame = 10;
constexpr double pagingButtonsX = 200;
constexpr double pagingButtonsY = 10;
constexpr double pagingButtonWidth = 60;
constexpr double captionY = -12;
constexpr double captionWidth = 320;
/// The room kept clear of cards above the first row and below the last.
constexpr double firstRowY = 100;
constexpr double belowLastRow = 320;
/// The height that the top of the page and the panel's margins take from the screen.
constexpr double heightTakenAround = 370;
constexpr double gridMargins = 40;
constexpr double columnsSlack = 10;

std::shared_ptr<BitBtn> pagingButton(ArtifactsHolder& holder, int frame, double x,
                                     std::function<void(BasicButton&)> turn) {
    auto button = Routines::buildBitBtn("", frame, &holder, std::move(turn), static_cast<std::int32_t>(x),
                                        static_cast<std::int32_t>(pagingButtonsY));
    button->setIconTextMode(IconTextMode::icon);
    button->setBaseWidth(pagingButtonWidth);
    button->setVisible(false);
    return button;
}

} // namespace

// Both special cards are made whatever the flags say, because updateView and the accessors
// dereference them. The flags decide whether a card joins otherSlotHolders and so takes a slot;
// the order of joining puts the daily card before the hourly one.
ArtifactsHolder::ArtifactsHolder(bool mustShowDaily, bool mustShowHourly) {
    captionTx = ShadowedTextField::create("TXID_CAP_ARTIFACTS", {.field = {.y = static_cast<int>(captionY),
                                                                           .maxWidth = static_cast<int>(captionWidth),
                                                                           .maxLines = 1,
                                                                           .tint = 0xFFFFFF,
                                                                           .wrapMode = WrapMode::scale,
                                                                           .needsImmediateChangeOnLangChange = true}});
    captionTx->setVisible(false);
    addChild(captionTx);
    dailyInf = std::make_shared<DailyGiftInformer>(*this);
    dailyInf->setVisible(false);
    addChild(dailyInf);
    hourlyInf = std::make_shared<AdsBonusInformer>(*this);
    hourlyInf->setVisible(false);
    addChild(hourlyInf);
    if (mustShowDaily) {
        otherSlotHolders.push_back(dailyInf);
    }
    if (mustShowHourly) {
        otherSlotHolders.push_back(hourlyInf);
    }
    nextBtn = pagingButton(*this, nextIconFrame, pagingButtonsX,
                           lifeGuard.whileAlive([this](BasicButton&) { showNextPage(); }));
    prevBtn = pagingButton(*this, previousIconFrame, -pagingButtonsX,
                           lifeGuard.whileAlive([this](BasicButton&) { showPreviousPage(); }));
}

// Without an artifact code the page stays as it was. A code that is not found, or a world that is
// gone, turns to page 0.
void ArtifactsHolder::initParamsFromObject(const PageParams& paramsOb) {
    myWorld = paramsOb.world;
    if (paramsOb.specificArtifactCode.empty()) {
        return;
    }
    const auto world = myWorld.lock();
    const std::int32_t position =
        world ? world->artifactsController->findIdOfArtifactOfCode(paramsOb.specificArtifactCode) : -1;
    pageId = position == -1 ? 0 : findPageIdWhichContainsArtifactId(position);
}

void ArtifactsHolder::alignOnScreen() {
    sizeWidth = GuiEnvironment::current->sizes().gameWidth - gridMargins;
}

// A screen 960 wide gives a grid of 920; (920 - 10) / 410 is about 2.2, so two columns.
std::int32_t ArtifactsHolder::columnsIn(double width) {
    // A screen is at least 960 units across, so this takes effect only on a broken size; it keeps a column.
    return std::max(1, static_cast<std::int32_t>(std::floor((width - columnsSlack) / btnInfoSize)));
}

std::int32_t ArtifactsHolder::columns() const {
    return columnsIn(sizeWidth);
}

// Rounds to the nearest row instead of down, so a row counts once at least half of it fits. A
// height of 1100 gives 730 / 280, about 2.6, and so three rows; 1000 gives 2.25 and two rows.
std::int32_t ArtifactsHolder::rowsOnScreen() const {
    const double rows =
        std::floor((GuiEnvironment::current->sizes().gameHeight - heightTakenAround) / btnHeightSize + 0.5);
    return std::max(1, static_cast<std::int32_t>(rows));
}

std::int32_t ArtifactsHolder::cardsPerPage() const {
    return columns() * rowsOnScreen();
}

// A world that is gone counts as having no artifacts, which keeps updateView from reaching for its
// list.
std::int32_t ArtifactsHolder::artifactCount() const {
    const auto world = myWorld.lock();
    return world ? static_cast<std::int32_t>(world->artifactsController->artifacts.size()) : 0;
}

// The width is taken from the screen because sizeWidth holds its starting value until
// alignOnScreen has run. The special cards push artifacts back: with two of them and four cards to
// a page, list position 2 becomes (2 + 2) / 4, page 1.
std::int32_t ArtifactsHolder::findPageIdWhichContainsArtifactId(std::int32_t listPosition) const {
    const std::int32_t perPage = columnsIn(GuiEnvironment::current->sizes().gameWidth - gridMargins) * rowsOnScreen();
    return (listPosition + static_cast<std::int32_t>(otherSlotHolders.size())) / perPage;
}

// Grows the pool up to the index asked for. The returned reference is to the card itself, not to
// the vector's element, so later growth does not invalidate it.
ArtifactInformer& ArtifactsHolder::poolCard(std::size_t index) {
    while (infsPool.size() <= index) {
        auto card = std::make_shared<ArtifactInformer>(*this);
        addChild(card);
        infsPool.push_back(std::move(card));
    }
    return *infsPool[index];
}

void ArtifactsHolder::updateView() {
    dailyInf->updateView();
    hourlyInf->updateView();
    const auto world = myWorld.lock();
    const std::int32_t perColumn = columns();
    const std::int32_t perPage = cardsPerPage();
    const auto others = static_cast<std::int32_t>(otherSlotHolders.size());
    const std::int32_t artifacts = artifactCount();
    std::vector<const DisplayObject*> placed;
    std::size_t poolUsed = 0;
    double lastY = -1;
    bool placedOther = false;
    for (std::int32_t slot = 0; slot < perPage; ++slot) {
        // Computed wide, since a page index may come from outside and run far past the last card.
        const std::int64_t position = slot + std::int64_t{pageId} * perPage;
        DisplayObject* card = nullptr;
        if (position >= 0 && position < others) {
            card = otherSlotHolders[static_cast<std::size_t>(position)].get();
            placedOther = true;
        } else if (position >= others && position - others < artifacts) {
            auto& artifactCard = poolCard(poolUsed++);
            artifactCard.showForArtifact(
                world->artifactsController->artifacts[static_cast<std::size_t>(position - others)]);
            card = &artifactCard;
        }
        if (card == nullptr) {
            continue;
        }
        const std::int32_t column = slot % perColumn;
        const std::int32_t row = slot / perColumn;
        // Centres the columns on x = 0: two columns stand at -205 and 205, three at -410, 0 and
        // 410.
        const double x = std::trunc((column - (perColumn - 1) / 2.0) * btnInfoSize);
        lastY = firstRowY + row * btnHeightSize;
        card->setPosition(x, lastY);
        card->setVisible(true);
        placed.push_back(card);
    }
    // A page with fewer artifacts than an earlier one leaves pool cards over, which would
    // otherwise stay on screen with their old contents.
    for (std::size_t index = poolUsed; index < infsPool.size(); ++index) {
        infsPool[index]->setVisible(false);
    }
    for (const auto& other : otherSlotHolders) {
        if (std::find(placed.begin(), placed.end(), other.get()) == placed.end()) {
            other->setVisible(false);
        }
    }
    const std::int64_t pageStart = std::int64_t{pageId} * perPage;
    // With two special cards, seven artifacts and four cards to a page, page 1 starts at 4 and 9 >
    // 8 shows the next button; page 2 starts at 8 and 9 > 12 fails, so it is the last.
    nextBtn->setVisible(others + artifacts > pageStart + perPage);
    prevBtn->setVisible(pageStart > 0);
    isArtifactsOnlyPage = !placedOther && poolUsed > 0;
    captionTx->setVisible(isArtifactsOnlyPage);
    // Two filled rows put lastY at 380 and the height at 700; a page without cards gets 420.
    sizeHeight = (placed.empty() ? firstRowY : lastY) + belowLastRow;
}

void ArtifactsHolder::showNextPage() {
    ++pageId;
    updateView();
}

void ArtifactsHolder::showPreviousPage() {
    pageId = std::max(0, pageId - 1);
    updateView();
}

} // namespace tally
