// A display container that steps key-frame animators of its own and of the visuals embedded in it.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>
#include <vector>

namespace tally {

class DisplayObject;
class ImageModifier;

/// Hit as a whole. Animators are addressed by the order of their making; an id past them does nothing.
class BasicMachineVisual : public DisplayContainer {
public:
    BasicMachineVisual(double x, double y);
    ~BasicMachineVisual() override;

    /// Steps each running animator by dt, then each embedded visual.
    void doAnimStep(double dt);
    void embedVisual(const std::shared_ptr<BasicMachineVisual>& visual);
    void setAnimLength(int id, double length);
    void setAnimLambda(int id, double fraction);
    void interpolateAnimLambda(int id, double fraction, double share);
    void runAnimId(int id, int cycles, double phase);
    void stopAnimId(int id);
    ImageModifier& createImageModifier(const std::shared_ptr<DisplayObject>& object, double cycleLength,
                                       bool relative = false);
    void setCoords(double x, double y) { setPosition(x, y); }
    [[nodiscard]] ImageModifier* getAnimOfId(int id) const;
    [[nodiscard]] const std::vector<std::unique_ptr<ImageModifier>>& getVecOfImageModifiers() const {
        return imageModifiers;
    }

private:
    std::vector<std::unique_ptr<ImageModifier>> imageModifiers;
    std::vector<std::weak_ptr<BasicMachineVisual>> embeddedVisuals;
};

} // namespace tally
