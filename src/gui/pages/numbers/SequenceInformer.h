// One tile of the sequence selector: a sequence's name and progress in a task language, its start button and
// its info button.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <functional>
#include <memory>
#include <string>

namespace tally {

class BitBtn;
class Image;
class MultilangTextField;
class NumbersWorld;
class SmallButton;

/// Reused by the selector for whatever sequence it shows next, so every showing sets the whole look again.
class SequenceInformer : public DisplayContainer {
public:
    static constexpr double width = 350;
    static constexpr double height = 250;

    /// `onStarted` runs once a sequence has been started from the tile.
    SequenceInformer(std::weak_ptr<NumbersWorld> world, std::function<void()> onStarted);

    void show4Code(const std::string& code, const std::string& langCd);

    [[nodiscard]] const std::string& code() const { return myCode; }
    [[nodiscard]] bool isLocked() const { return isTaskLocked; }
    [[nodiscard]] BitBtn& start() const { return *startButton; }
    [[nodiscard]] SmallButton& info() const { return *infoButton; }
    [[nodiscard]] MultilangTextField& progressText() const { return *tasksCap; }

private:
    void onInfoClick();
    void onStartClick();
    void resetAndStart();
    void initGameSequence();
    [[nodiscard]] std::string listKey() const { return myCode + "_" + myLangCode; }

    std::weak_ptr<NumbersWorld> myWorld;
    std::function<void()> started;
    std::string myCode;
    std::string myLangCode = "en";
    std::shared_ptr<MultilangTextField> nameCap;
    std::shared_ptr<MultilangTextField> tasksCap;
    std::shared_ptr<BitBtn> startButton;
    std::shared_ptr<SmallButton> infoButton;
    std::shared_ptr<Image> bgd;
    bool isTaskLocked = false;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
