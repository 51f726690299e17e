// Making, filling and placing the timed-bonus informers.
#include "gameplay/visual/TimedBonusesInformersController.h"

#include "gameplay/visual/TimedBonusInformer.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/service/TimedBonus.h"
#include "gui/MessageBox.h"
#include "platform/display/DisplayContainer.h"

#include <algorithm>

namespace tally {
namespace {

/// The position of the lowest visible page or message box of the layer, or its top when there is none.
int lowestCover(const DisplayContainer& layer, int lowestPage) {
    int lowest = lowestPage >= 0 ? lowestPage : layer.numChildren();
    const auto& children = layer.allChildren();
    for (int index = 0; index < lowest; ++index) {
        const auto& child = children[static_cast<std::size_t>(index)];
        if (child->isVisible() && dynamic_cast<const MessageBox*>(child.get()) != nullptr) {
            lowest = index;
        }
    }
    return lowest;
}

} // namespace

void TimedBonusesInformersController::updateInformers(const std::vector<TimedBonusInfo>& records) {
    for (const auto& informer : informers) {
        informer->setVisible(false);
    }
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (index == informers.size()) {
            auto informer = std::make_shared<TimedBonusInformer>();
            // Below the pages and the message boxes, so that whatever the player is reading covers the informers.
            if (const auto& layer = myHud.parSpr) {
                layer->addChildAt(informer, lowestCover(*layer, myHud.findIndexOfLowestVisiblePage()));
            }
            informers.push_back(std::move(informer));
        }
        informers[index]->setVisible(true);
        informers[index]->showData(records[index]);
    }
}

void TimedBonusesInformersController::setZone4Informers(std::int32_t x0, std::int32_t y0, std::int32_t w) {
    zoneCenterX = x0;
    zoneCenterY = y0;
    zoneWidth = w;
}

void TimedBonusesInformersController::alignInformers() {
    visibleInformers.clear();
    for (const auto& informer : informers) {
        if (informer->isVisible()) {
            visibleInformers.push_back(informer.get());
        }
    }
    const int count = static_cast<int>(visibleInformers.size());
    // A zone narrower than one cell still holds one informer a row.
    const int perRow = std::max(1, static_cast<int>(zoneWidth / TimedBonusInformer::cellWidth));
    const int lastRow = count / perRow;
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        const int column = index % perRow;
        const int inRow = row == lastRow ? count % perRow : perRow;
        const double x =
            zoneCenterX - TimedBonusInformer::cellWidth * (inRow - 1) / 2.0 + TimedBonusInformer::cellWidth * column;
        const double y = zoneCenterY + TimedBonusInformer::cellHeight * row;
        visibleInformers[static_cast<std::size_t>(index)]->setPosition(x, y);
    }
}

} // namespace tally
