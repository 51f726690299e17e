// Sizes the text strip to the screen and to its text.
#include "gui/elements/Console.h"

#include "Routines.h"
#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/text/MultilangTextField.h"
#include "platform/display/Image.h"

namespace tally {

namespace {

// Draws a half-transparent strip with a text inset from its edges. The screen sets the width of
// both, and the text sets the strip's height, so the two sizes are updated by separate methods.
constexpr double textInset = 50;

} // namespace

Console::Console() {
    strip = Routines::buildImageFromTexture(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"), this, 0, 0,
                                            Routines::HorizontalAlign::left, Routines::VerticalAlign::top);
    strip->setAlpha(0.5);
    textField = MultilangTextField::create("", {.x = static_cast<int>(textInset),
                                                .y = static_cast<int>(textInset),
                                                .maxWidth = 500,
                                                .fontScale = 0.5,
                                                .tint = 0,
                                                .align = TextAlign::left,
                                                .isTranslatable = false});
    addChild(textField);
    setTouchable(false);
    // Strip and text must both exist by now, since this call sizes them.
    alignOnScreen();
}

void Console::showText(std::string_view text) {
    textField->showText(text);
    // The inset is counted once, above the text: text 120 high gives a strip of 170.
    strip->setHeight(textInset + textField->getTextHeight());
}

void Console::alignOnScreen() {
    const double width = GuiEnvironment::current->sizes().gameWidth;
    // The inset is taken off both sides, so a screen 1000 wide leaves 900 for the text.
    textField->setMaxTextWidth(width - 2 * textInset);
    strip->setWidth(width);
}

} // namespace tally
