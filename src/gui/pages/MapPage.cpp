// Laying out the world map, its informers and its vote.
#include "gui/pages/MapPage.h"

#include "Main.h"
#include "NewGameScreen.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/WorldOnMapInformer.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

// Lays a map over the whole stage, a row of world informers on it and a vote at the bottom. Every
// change of state goes through alignOnScreen(): opening the page, resizing it and voting all run
// the full layout again, which also refreshes the informers. The vote's options and its result
// share one place, and `hasAlreadyVoted` decides which of them is visible. The page's origin is
// the top middle of the stage, so x runs from minus half the width to plus half.
constexpr double informersY = 250;
constexpr double captionY = 50;
constexpr double mapTop = 100;
constexpr double sideRoom = 40;
constexpr double optionPitch = 400;
constexpr double optionWidth = 390;
constexpr double belowCaption = 30;
constexpr double rowPitch = 80;
constexpr double lastRowAboveBottom = 50;
/// The panel's top border stands above its origin; the panel is moved down by it to cover the stage from its top.
constexpr double borderAbove = 45;

} // namespace

MapPage::MapPage() {
    // Added first, because later children stand over earlier ones and the map has to cover the
    // panel.
    bgd = PageParts::addPanel(*this);
    auto image = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_MAPBGD"), this, 0, 0,
                                                 Routines::HorizontalAlign::center, Routines::VerticalAlign::top);
    // The sizes are taken before any scaling, so that each layout works out its scale from the
    // original art and not from the last result.
    mapWidth = image->width();
    mapHeight = image->height();
    mapImage = image;
    caption = MultilangTextField::create("TXID_CAP_AVAILABLEWORLDS", {.y = static_cast<int>(captionY),
                                                                      .maxLines = 1,
                                                                      .tint = 0xFFFFFF,
                                                                      .wrapMode = WrapMode::scale,
                                                                      .needsImmediateChangeOnLangChange = true});
    addChild(caption);
    // Without a game screen the page has no informers, but the map and the vote still work.
    if (NewGameScreen::screen != nullptr) {
        for (const auto& entry : NewGameScreen::screen->worldsController.worldData) {
            auto informer = std::make_shared<WorldOnMapInformer>(entry.id, *this);
            addChild(informer);
            worlds.push_back(informer);
        }
    }
    voteCap = ShadowedTextField::create(
        "TXID_VOTETOWER",
        {.field = {.tint = 0xFFFFFF, .wrapMode = WrapMode::scale, .needsImmediateChangeOnLangChange = true}});
    addChild(voteCap);
    for (const auto option : voteOptions) {
        auto button = Routines::buildBitBtn(option, -1, this, whileAlive([this](BasicButton&) { vote(); }));
        button->setBaseWidth(optionWidth);
        // A long landmark name shrinks to one line rather than spill out of its button.
        button->setMaxCaptionLines(1);
        options.push_back(button);
    }
    resultCap = MultilangTextField::create("TXID_VOTERESULT TXID_DISCORDSUGGESTIONS",
                                           {.tint = 0xFFFFFF, .needsImmediateChangeOnLangChange = true});
    addChild(resultCap);
    // The lambda uses nothing of the page, so it needs no whileAlive().
    communityBtn = Routines::buildBitBtn("Discord", -1, this, [](BasicButton&) {
        if (auto* performer = MenuCommandsPerformer::self; performer != nullptr && Main::self != nullptr) {
            performer->openLink(Main::self->config.addresses.communityInvite);
        }
    });
    communityBtn->removeCaptionsFromTranslatableList();
    // The close button comes last, so that it stands over the map and the informers.
    closeBtn = PageParts::addCloseButton(*this);
    alignOnScreen();
}

void MapPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    // InterfacePage::show() calls this before show() lays the page out, so `callerWorld` is
    // already set when the informers are refreshed.
    callerWorld = paramsOb.world;
}

void MapPage::show(const PageParams& paramsOb) {
    InterfacePage::show(paramsOb);
    // Informers are refreshed only as part of the layout, so each opening runs it with the new
    // parameters in place.
    alignOnScreen();
}

bool MapPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, true);
}

void MapPage::vote() {
    hasAlreadyVoted = true;
    // The layout hides the caption and the options and shows the result in their place.
    alignOnScreen();
}

void MapPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = sizes.gameWidth;
    const double height = sizes.gameHeight;
    setPosition(width / 2, 0);
    bgd->setDims(width, height);
    bgd->setY(borderAbove);
    // Art without a size is left as it is, which avoids dividing by zero.
    if (mapWidth > 0 && mapHeight > 0) {
        // The smaller ratio keeps the whole map on the stage: a map of 1600 by 800 on a stage of
        // 1280 by 720 is scaled by 0.8 to 1280 by 640.
        const double scale = std::min(width / mapWidth, height / mapHeight);
        mapImage->setScale(scale);
        const double shownHeight = mapHeight * scale;
        // The map hangs at 100 if there is room under it and otherwise stands on the bottom edge.
        // A shown height of 640 goes to y = 80 on a stage 720 high, but to 100 on one 900 high.
        mapImage->setY(height > shownHeight + mapTop ? mapTop : height - shownHeight);
    }
    closeBtn->setPosition(width / 2 - 40, 40 + sizes.topMenuDelta);
    caption->setMaxTextWidth(sizes.fitterWidth);
    const double count = static_cast<double>(worlds.size());
    for (std::size_t index = 0; index < worlds.size(); ++index) {
        // Each world stands in the middle of an equal share of the width: four worlds on 1280 go
        // to -480, -160, 160 and 480. With no worlds the loop does not run, so nothing is divided
        // by a count of 0.
        worlds[index]->setPosition((static_cast<double>(index) + 0.5) * width / count - width / 2, informersY);
        worlds[index]->updateView();
    }
    layOutVote();
}

void MapPage::layOutVote() {
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = sizes.gameWidth;
    const double height = sizes.gameHeight;
    // The width comes before getTextHeight() below, as it can change the height of the caption.
    voteCap->setMaxTextWidth(width - sideRoom);
    voteCap->setY(height / 2);
    // A width of 1280 gives 1240 / 400, so 3 columns, and a narrow stage still gets one.
    const int columns = std::max(1, static_cast<int>(std::floor((width - sideRoom) / optionPitch)));
    const double firstRow = height / 2 + voteCap->getTextHeight() + belowCaption;
    // Rounds up, so that an incomplete last row counts as well: 7 options in 3 columns make 3
    // rows.
    const int rows = (static_cast<int>(options.size()) + columns - 1) / columns;
    // The caption and the grid move down together until the last row stands just above the bottom.
    const double shift = height - lastRowAboveBottom - (firstRow + rowPitch * (rows - 1));
    // On a stage 720 high with a caption 40 high, the first of 3 rows would stand at 430 and the
    // last at 590. The shift is then 80, which puts the caption at 440 and the last row at 670. If
    // the rows need more room than that, the shift is negative and moves the block up.
    voteCap->setY(height / 2 + shift);
    for (std::size_t index = 0; index < options.size(); ++index) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        // The pitch only decides how many columns there are; the columns themselves share the full
        // width equally, so 2 on a stage of 1000 stand at -250 and 250.
        options[index]->setPosition((column + 0.5) * width / columns - width / 2, firstRow + shift + rowPitch * row);
        options[index]->setVisible(!hasAlreadyVoted);
    }
    voteCap->setVisible(!hasAlreadyVoted);
    resultCap->setMaxTextWidth(width - sideRoom);
    // The result takes the caption's final place, so this has to follow the shift above.
    resultCap->setY(voteCap->y());
    // Placed by the height of the result text, which is known only after its width has been set.
    communityBtn->setPosition(0, resultCap->y() + resultCap->getTextHeight() + belowCaption);
    resultCap->setVisible(hasAlreadyVoted);
    communityBtn->setVisible(hasAlreadyVoted);
}

} // namespace tally
