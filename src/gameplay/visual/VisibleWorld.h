// The world view: eight layers of a world's drawn content, placed by one position and one uniform scale that
// keep an allowed world zone on the screen.
#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/display/Geometry.h"

#include <array>
#include <memory>

namespace tally {

class World;

/// Left, top, right and bottom edges; the world keeps its shown zone and its interface margins in this form.
struct Edges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const Edges&, const Edges&) = default;
};

/// A world point w is drawn at the screen point w × scale + position. Every change of position or scale goes
/// through setNewCoords or setNewCoordsAndScale, which clamp and wrap and then tell the world.
class VisibleWorld final : public DisplayContainer {
public:
    static constexpr int numLayers = 8;

    /// The world owns its view and tells it when it goes (forgetWorld); until then the view reports to it.
    explicit VisibleWorld(World& world);

    void updateScreenRectOnScreen();
    void registerUnmovedBackSprite(std::shared_ptr<DisplayContainer> container);
    [[nodiscard]] const std::shared_ptr<DisplayContainer>& getLayerOfId(int layerId) const;

    [[nodiscard]] double wrlX2Screen(double worldX) const { return worldX * scaleX() + x(); }
    [[nodiscard]] double wrlY2Screen(double worldY) const { return worldY * scaleX() + y(); }
    [[nodiscard]] double scrX2World(double screenX) const { return (screenX - x()) / scaleX(); }
    [[nodiscard]] double scrY2World(double screenY) const { return (screenY - y()) / scaleX(); }

    void setMaxVievedZoneFromRect(const Edges& zone);
    void setNewCoords(double newX, double newY);
    /// The scale is taken as it is: callers bring it within the limits first.
    void setNewCoordsAndScale(double newX, double newY, double newScale);
    [[nodiscard]] double adjustScaleIfExceedsMinMax(double scale) const;
    /// Takes whole world units, the fraction dropped toward zero.
    void showWorldPointAtScreenCenter(double worldX, double worldY);
    [[nodiscard]] double getMinScale() const;
    [[nodiscard]] double getMaxScale() const { return maxScale; }
    void initFields4Interface(const Edges& fields);
    [[nodiscard]] Point getWorldPointAtScreenCenter() const;
    void addUnmovedSprite(std::shared_ptr<DisplayObject> sprite);

    /// The world is going: later changes tell nobody.
    void forgetWorld() { realWorld = nullptr; }

    double maxScale = 2;
    double minScaleVal = 0.1;
    std::shared_ptr<DisplayContainer> sprite4UnmovedBackObjects;
    double wrapX = 0;
    double wrapY = 0;
    /// None once the world has gone.
    World* realWorld;
    std::array<std::shared_ptr<DisplayContainer>, numLayers> layersAr;
    Rect screenRectInWorld;
    Rect screenRectWithFieldsInWorld;
    Rect screenRectOnScreen;

private:
    void clampAndWrap();
    void updateWorldRects();

    Edges zone;
    double topField4Inerface = 100;
    double botField4Inerface = 200;
    double leftField4Inerface = 100;
    double rightField4Inerface = 200;
};

} // namespace tally
