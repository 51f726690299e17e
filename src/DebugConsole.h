// The on-screen debug log: the latest lines over everything else, with buttons to copy them and to close.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Subscription.h"

#include <memory>
#include <vector>

namespace tally {

class BitBtn;
class Clipboard;
class DebugLog;
class Image;
class MultilangTextField;

class DebugConsole : public DisplayContainer {
public:
    /// Font sizes in screen pixels, whatever the game's scale.
    static constexpr double menuFontPixels = 24;
    static constexpr double traceFontPixels = 22;

    [[nodiscard]] static std::shared_ptr<DebugConsole> create(DebugLog& log, Clipboard& clipboard);

    /// Lays the console out over that share of the screen: `pixelsPerUnit` turns screen pixels into game units.
    void alignOnScreen(double gameWidth, double gameHeight, double pixelsPerUnit);
    void showLatestLines();

    DebugConsole(DebugLog& log, Clipboard& clipboard);

private:
    DebugLog& log;
    Clipboard& clipboard;
    std::shared_ptr<Image> backdrop;
    std::shared_ptr<MultilangTextField> trace;
    std::shared_ptr<BitBtn> copyButton;
    std::shared_ptr<BitBtn> closeButton;
    Subscription newLines;
    Subscription touches;
    double areaHeight = 0;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
