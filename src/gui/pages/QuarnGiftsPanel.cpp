// Placing the gifts panel on the screen and keeping its background around the grid.
#include "gui/pages/QuarnGiftsPanel.h"

#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/ArtifactsHolder.h"
#include "gui/pages/PageParts.h"
#include "gui/text/ShadowedTextField.h"

#include <algorithm>

namespace tally {
namespace {

// Frames a grid of gift cards that lives in a separate holder: the panel passes its parameters,
// layout and refreshes on to the holder, then reads the grid's size back to fit the background,
// close button and caption. The holder therefore has to be brought up to date before each fitting.
constexpr double panelTop = 120;
constexpr double captionY = -12;
/// Between the paging buttons.
constexpr double captionWidth = 320;
constexpr double closeFromRight = 50;

} // namespace

QuarnGiftsPanel::QuarnGiftsPanel() {
    bgd = PageParts::addPanel(*this);
    captionTx = ShadowedTextField::create("TXID_CAP_DAILYBONUS", {.field = {.y = static_cast<int>(captionY),
                                                                            .maxWidth = static_cast<int>(captionWidth),
                                                                            .maxLines = 1,
                                                                            .tint = 0xFFFFFF,
                                                                            .wrapMode = WrapMode::scale,
                                                                            .needsImmediateChangeOnLangChange = true}});
    addChild(captionTx);
    artifactsHolder = std::make_shared<ArtifactsHolder>();
    addChild(artifactsHolder);
    closeBtn = PageParts::addCloseButton(*this);
    // Comes last because the layout uses the background, caption, holder and close button created
    // above.
    alignOnScreen();
}

void QuarnGiftsPanel::initParamsFromObject(const PageParams& paramsOb) {
    UpdatedInterfacePage::initParamsFromObject(paramsOb);
    // Held weakly, so an open or kept panel does not prolong the world's life.
    myWorld = paramsOb.world;
    artifactsHolder->initParamsFromObject(paramsOb);
}

void QuarnGiftsPanel::alignOnScreen() {
    UpdatedInterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    setPosition(sizes.gameWidth / 2.0, panelTop + sizes.topMenuDelta);
    artifactsHolder->alignOnScreen();
    fitBackground();
}

// The grid is refreshed first, since its size and the kind of page it shows decide the fitting.
void QuarnGiftsPanel::updateView() {
    artifactsHolder->updateView();
    fitBackground();
}

void QuarnGiftsPanel::fitBackground() {
    // The panel keeps its usual width unless the grid is wider. With a usual width of 1000 and a
    // grid of 1100 it becomes 1100, and the close button moves to 550 - 50 = 500 from the middle.
    const double width = std::max(sizeWidth, artifactsHolder->gridWidth());
    bgd->setDims(width, artifactsHolder->gridHeight());
    closeBtn->setPosition(width / 2 - closeFromRight, 0);
    // The grid names its page itself when the page holds artifacts only.
    captionTx->setVisible(!artifactsHolder->showsArtifactsOnly());
}

bool QuarnGiftsPanel::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, true);
}

} // namespace tally
