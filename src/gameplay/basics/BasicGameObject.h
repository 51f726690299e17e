// The base of the objects that live on the world view's layers and in the world's object lists: their times,
// seldom refreshes, placement on layers, saved record and touch handling.
#pragma once

#include "gameplay/basics/Ballanser.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class MouseController;
class SaveArray;
class TouchInfo;
class World;
struct Touch;

/// The world makes, loads, sweeps and saves objects; the hooks that are empty here are a game's to fill.
class BasicGameObject : public DisplayContainer {
public:
    /// The saved record: class number, place, position, times and purchase, then reserved zeros.
    static constexpr int savedSlots = 15;

    BasicGameObject();
    ~BasicGameObject() override;

    /// The object takes no touches until it gets a mouse controller, and then is hit as a whole.
    virtual void functionFromConstructor();
    /// Takes x and y from the first two values and answers how many values it used.
    virtual int initProperties(const std::vector<double>& values);
    virtual void afterInitProcessing() {}
    virtual void initVisuals() {}
    virtual void changeGraphicsFromAfterLoadParams() {}
    virtual void initBorderRect();
    /// The object's bounds in its parent's coordinates, mirrored and rotated as the object is.
    virtual Rect getBoundsOfBiggestPart();
    virtual void initMouseController();
    /// The object goes to the first layer, extra part i to layer (i + 1) modulo the number of layers.
    virtual void distribute2Layers(const std::vector<std::shared_ptr<DisplayContainer>>& layers);
    /// Moves the extra parts by the same difference as the object.
    virtual void changePos(double newX, double newY);
    virtual void reflectVertically() {}
    virtual void setCreatedAndCurrentRealTimeMoment(double t);
    virtual void setCreatedAndCurrentMoment(double t);
    /// Brings the in-game times up to t and refreshes the parameters when their real-time delay has passed.
    virtual void calcStateInMoment(double t);
    virtual void react2NewRealTime(double t);
    virtual void seldomActualizeInterface() {}
    virtual void seldomActualizeParams() {}
    /// Refreshes the interface when its real-time delay has passed.
    virtual void actualizeVisuals();
    [[nodiscard]] virtual std::string toString() const;
    /// Marks the object for removal; the world then takes it off its list and the screen.
    virtual void prepare4Removal() { isQueued4Removeal = true; }
    /// Pooled children go back to their pool instead of being dropped with the object.
    virtual void getRemovedFromScreenCompletely();
    virtual void modObjScalesBy(double /*factor*/) {}
    /// Mirrors the object's x inside the rectangle, when one is given.
    virtual void reflectInsideRect(const std::optional<Rect>& rect);
    virtual void getRotatedBy(double /*angle*/) {}
    virtual void getRotatedRelativelyByAngle(double /*angle*/) {}
    virtual void setAllVisible(bool value);
    virtual void setAllAlpha(double value);
    virtual void moveAll2Layer(DisplayContainer& layer);

    // The touch hooks answer whether they consumed the touch.
    virtual bool reaction2MouseDown() { return false; }
    virtual bool reaction2MouseUp() { return false; }
    virtual bool reaction2MouseEnter() { return false; }
    virtual bool reaction2MouseExit() { return false; }
    virtual bool reaction2MouseMoveTouched() { return false; }
    virtual bool reaction2MouseMoveUntouched() { return false; }
    /// The finger that touched the object has moved on to something else.
    virtual void react2TouchLeave(const Touch* touch, TouchInfo& finger);
    /// A finger's touch on the object; true consumes it, so that the finger does not pan the view.
    virtual bool react2Touch(const Touch* touch, TouchInfo& finger);

    virtual void onCreated() {}
    virtual void initSpecialCallBacksFromWorld() {}
    /// Writes the object's record from `index` and returns the index after it.
    virtual int save2Ar(SaveArray& ar, int index);
    /// Reads the record that save2Ar writes; its first slot is the loader's.
    virtual int loadPropertiesFromAr(const SaveArray& ar, int index);
    virtual void afterLoadProcessing() {}
    virtual void secondAfterLoadProcessing() {}
    virtual void registerMyWorld(World& world) { myWorld = &world; }
    /// Takes the class record's layers, name and description where it has them.
    virtual void copyWorldPropertiesFromRecord(const EntityRecord& record);
    [[nodiscard]] virtual std::string getNameStr() const;
    [[nodiscard]] virtual std::string getDescStr() const;
    [[nodiscard]] virtual bool hasSpecificProperties(const std::vector<double>& /*props*/) const { return false; }
    [[nodiscard]] double getX() const { return x(); }
    [[nodiscard]] double getY() const { return y(); }
    [[nodiscard]] std::int32_t getArId() const { return arId; }
    [[nodiscard]] std::int32_t getVecId() const { return vecId; }
    [[nodiscard]] MouseController* mouse() const { return mouseController.get(); }

    WorldObjectClass myClass;
    /// The world that holds the object; it outlives the object's place in its lists.
    World* myWorld = nullptr;
    std::int32_t arId = 0;
    std::int32_t vecId = 0;
    double timeOfCreation = 0;
    double totalLifeTime = 0;
    double lastCalculatedMomentInSeconds = 0;
    double timePassedSinceLastCheck = 0;
    double timeofCreationInRealTime = 0;
    double lastCalculatedRealTimeMoment = 0;
    double realTimePassedSinceLastCheck = 0;
    bool isQueued4Removeal = false;
    /// A tentative object: the world does not call its onCreated when it makes it.
    bool canBRolledBack = false;
    std::int32_t purchaseId = -1;
    std::int32_t purchasedOrder = -1;
    /// Extra display parts, placed on further layers.
    std::vector<std::shared_ptr<DisplayObject>> distributedSprites;
    /// The view layers of the object, its own first.
    std::vector<int> layersIds{0};

protected:
    std::string nameStr;
    std::string descStr;
    double lastParamsActualizationMoment = 0;
    double lastInterfaceActualizationMoment = 0;
    std::unique_ptr<MouseController> mouseController;
    std::optional<Rect> cachedRect;
    double delayBetweenParamsActualizations;
    double delayBetweenInterfaceActualizations;
};

} // namespace tally
