// The base of a one-shot visual effect of a world, kept in its controller's pool between showings.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tally {

class EffectsController;
class ImageModifier;
class SimplePooledEffect;

/// What a subclass reads when it starts: named numbers of its own choosing.
using EffectProps = std::map<std::string, double, std::less<>>;

/// A class of effect: the key its pool is kept by and how to make one.
struct EffectClass {
    std::string typeKey;
    std::function<std::shared_ptr<SimplePooledEffect>(EffectsController&)> create;
};

/// A subclass animates itself in doStep and ends by calling back2Pool from there.
class SimplePooledEffect : public DisplayContainer {
public:
    explicit SimplePooledEffect(EffectsController& controller);
    ~SimplePooledEffect() override;

    /// Advances the effect's time and its running animators by the in-game step.
    virtual void doStep(double step);
    virtual void startEffect(double startX, double startY, const EffectProps& props);
    /// Stops the animators and hides the effect, leaving it in its container for the next showing.
    virtual void back2Pool();

    double timeExisting = 0;
    std::string myClass;
    bool isInPool = true;

protected:
    ImageModifier& createImageModifier(const std::shared_ptr<DisplayObject>& object, double cycleLength,
                                       bool relative = false);

    std::vector<std::unique_ptr<ImageModifier>> imageModifiers;
    EffectsController& myController;
};

} // namespace tally
