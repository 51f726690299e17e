// A strip across the top of the screen that shows a text, for looking into a running game.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <memory>
#include <string_view>

namespace tally {

class Image;
class MultilangTextField;

class Console : public DisplayContainer {
public:
    Console();

    /// The strip grows to hold the text.
    void showText(std::string_view text);
    /// Spans the strip across the screen.
    void alignOnScreen();

    [[nodiscard]] const MultilangTextField& text() const { return *textField; }
    [[nodiscard]] const Image& background() const { return *strip; }

private:
    std::shared_ptr<Image> strip;
    std::shared_ptr<MultilangTextField> textField;
};

} // namespace tally
