// The world view: its layers, its clamp to the allowed zone and its wrap.
#include "gameplay/visual/VisibleWorld.h"

#include "StageSizeManager.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

/// The world rectangle that reaches this far past the screen on every side.
constexpr double screenFieldWidth = 100;

double gameWidth() {
    return WorldEnvironment::get().sizes().gameWidth;
}

double gameHeight() {
    return WorldEnvironment::get().sizes().gameHeight;
}

} // namespace

// Layers are added in index order, so a higher layer id is drawn over a lower one. The rectangles
// are filled here so that they are usable before the first move.
VisibleWorld::VisibleWorld(World& world) : realWorld(&world) {
    for (auto& layer : layersAr) {
        layer = std::make_shared<DisplayContainer>();
        addChild(layer);
    }
    updateScreenRectOnScreen();
    updateWorldRects();
}

// Moves and scale changes refresh only the world rectangles, so this one has to be refreshed
// separately when the game size changes.
void VisibleWorld::updateScreenRectOnScreen() {
    screenRectOnScreen = {0, 0, gameWidth(), gameHeight()};
}

void VisibleWorld::registerUnmovedBackSprite(std::shared_ptr<DisplayContainer> container) {
    sprite4UnmovedBackObjects = std::move(container);
}

// Ids out of range are pulled to the nearest layer: -3 gives layer 0 and 12 gives layer 7.
const std::shared_ptr<DisplayContainer>& VisibleWorld::getLayerOfId(int layerId) const {
    return layersAr.at(static_cast<std::size_t>(std::clamp(layerId, 0, numLayers - 1)));
}

// Only stored; the view is held to the new zone from the next setNewCoords or
// setNewCoordsAndScale.
void VisibleWorld::setMaxVievedZoneFromRect(const Edges& newZone) {
    zone = newZone;
}

void VisibleWorld::initFields4Interface(const Edges& fields) {
    leftField4Inerface = fields.left;
    topField4Inerface = fields.top;
    rightField4Inerface = fields.right;
    botField4Inerface = fields.bottom;
}

void VisibleWorld::clampAndWrap() {
    const double scale = scaleX();
    const double width = gameWidth();
    const double height = gameHeight();
    double newX = x();
    double newY = y();
    // All four tests look at the position as asked; the corrections then apply in order, so with both sides
    // free a narrow zone ends against the right (or bottom) margin.
    const bool leftGap = zone.left * scale + newX > leftField4Inerface;
    // On a screen 1000 wide with a right margin of 200, scale 1 and a zone ending at 2000, an x of
    // -1300 puts that edge at 700, short of 800. The correction below then sets x to -1200.
    const bool rightGap = zone.right * scale + newX < width - rightField4Inerface;
    const bool topGap = zone.top * scale + newY > topField4Inerface;
    const bool bottomGap = zone.bottom * scale + newY < height - botField4Inerface;
    if (leftGap) {
        newX = leftField4Inerface - zone.left * scale;
    }
    if (rightGap) {
        newX = width - rightField4Inerface - zone.right * scale;
    }
    if (topGap) {
        newY = topField4Inerface - zone.top * scale;
    }
    if (bottomGap) {
        newY = height - botField4Inerface - zone.bottom * scale;
    }
    // Wrapping follows the clamp and is off while wrapX is 0. With wrapX 1000 and scale 0.5 the
    // period is 500 screen units, so an x of 120 becomes -380 and one of -620 becomes -120.
    if (wrapX > 0) {
        const double period = wrapX * scale;
        if (newX > 0) {
            newX -= period;
        }
        if (newX < -period) {
            newX += period;
        }
    }
    if (wrapY > 0) {
        const double period = wrapY * scale;
        if (newY > 0) {
            newY -= period;
        }
        if (newY < -period) {
            newY += period;
        }
    }
    setPosition(newX, newY);
}

// Needs the final position and scale, so it runs after clampAndWrap. The scale is uniform, which
// is why scaleX serves for heights too. At scale 2 the 100 unit screen field is 50 world units on
// each side.
void VisibleWorld::updateWorldRects() {
    const double width = gameWidth();
    const double height = gameHeight();
    screenRectInWorld = {scrX2World(0), scrY2World(0), width / scaleX(), height / scaleX()};
    screenRectWithFieldsInWorld = {scrX2World(-screenFieldWidth), scrY2World(-screenFieldWidth),
                                   (width + 2 * screenFieldWidth) / scaleX(),
                                   (height + 2 * screenFieldWidth) / scaleX()};
}

void VisibleWorld::setNewCoords(double newX, double newY) {
    setPosition(newX, newY);
    clampAndWrap();
    updateWorldRects();
    // Sent even when the clamp left everything as it was: the world's listeners expect one call per request.
    if (realWorld != nullptr) {
        realWorld->react2NewVisualizationCoords();
    }
}

void VisibleWorld::setNewCoordsAndScale(double newX, double newY, double newScale) {
    // The scale goes first because the clamp and the rectangles are worked out from it.
    setScale(newScale);
    setPosition(newX, newY);
    clampAndWrap();
    updateWorldRects();
    if (realWorld != nullptr) {
        realWorld->react2NewVisualizationScale();
    }
    // Tested again because the pointer becomes null if the scale reaction leads to forgetWorld.
    if (realWorld != nullptr) {
        realWorld->react2NewVisualizationCoords();
    }
}

double VisibleWorld::adjustScaleIfExceedsMinMax(double scale) const {
    // The minimum is applied last and so wins when the limits cross: with a maximum of 2 and a
    // minimum of 2.5 the result is 2.5.
    return std::max(std::min(scale, getMaxScale()), getMinScale());
}

void VisibleWorld::showWorldPointAtScreenCenter(double worldX, double worldY) {
    const double wholeX = std::trunc(worldX);
    const double wholeY = std::trunc(worldY);
    // For a world x of 300.7 at scale 2 on a screen 1000 wide, this asks for 500 - 600 = -100. The
    // clamp may still move the point off the centre when it lies near the zone's edge.
    setNewCoords(gameWidth() / 2 - wholeX * scaleX(), gameHeight() / 2 - wholeY * scaleX());
}

double VisibleWorld::getMinScale() const {
    // The margins are screen units, added to the zone's world size unscaled.
    const double zoneWidth = zone.right - zone.left + leftField4Inerface + rightField4Inerface;
    const double zoneHeight = zone.bottom - zone.top + topField4Inerface + botField4Inerface;
    // The largest candidate satisfies both axes and the fixed floor. A zone 1700 wide with margins
    // of 100 and 200 on a screen 1000 wide asks for at least 1000 / 2000 = 0.5.
    return std::max({gameWidth() / zoneWidth, gameHeight() / zoneHeight, minScaleVal});
}

Point VisibleWorld::getWorldPointAtScreenCenter() const {
    return {scrX2World(gameWidth() / 2), scrY2World(gameHeight() / 2)};
}

void VisibleWorld::addUnmovedSprite(std::shared_ptr<DisplayObject> sprite) {
    // With no container registered the sprite is not added anywhere, and this call's reference to
    // it is dropped.
    if (sprite4UnmovedBackObjects) {
        sprite4UnmovedBackObjects->addChild(std::move(sprite));
    }
}

} // namespace tally
