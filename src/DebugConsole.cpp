/*
 * Builds a centred panel that shows the tail of the debug log, with one button that copies the
 * whole log and one that takes the panel off its parent. create() makes the parts and subscribes
 * to the log and to touches; alignOnScreen() then sizes and places them and has to run before the
 * panel is readable, since the number of lines shown follows from areaHeight. After that, a new
 * log line rebuilds the text through showLatestLines() while the panel has a parent.
 */
#include "DebugConsole.h"

#include "Assets.h"
#include "Routines.h"
#include "gui/FancyGuiController.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Clipboard.h"
#include "platform/display/Image.h"
#include "platform/io/DebugLog.h"

#include <algorithm>

namespace tally {
namespace {

constexpr double widthShare = 0.67;
constexpr double heightShare = 0.75;
constexpr double padding = 12;
constexpr std::uint32_t backdropColor = 0x10131C;
constexpr double backdropAlpha = 0.92;
/// The font's own line height in game units at scale 1.
constexpr double fontLineHeight = 45;

} // namespace

DebugConsole::DebugConsole(DebugLog& log, Clipboard& clipboard) : log(log), clipboard(clipboard) {}

std::shared_ptr<DebugConsole> DebugConsole::create(DebugLog& log, Clipboard& clipboard) {
    auto console = std::make_shared<DebugConsole>(log, clipboard);
    // The handlers below capture this plain pointer. The console owns the buttons and
    // subscriptions that hold them, so a captured shared_ptr would make a cycle that keeps the
    // console alive.
    auto* self = console.get();
    self->backdrop = std::make_shared<Image>(Assets::texture("TEX_TMP_WHITESQUARE"));
    self->backdrop->setPivot(0, 0);
    self->backdrop->setColor(backdropColor);
    self->backdrop->setAlpha(backdropAlpha);
    self->addChild(self->backdrop);
    self->trace = MultilangTextField::create(
        "", {.tint = 0xE6E6E6, .align = TextAlign::left, .wrapMode = WrapMode::crop, .isTranslatable = false});
    self->addChild(self->trace);
    self->copyButton = Routines::buildBitBtn("Copy", -1, self, self->lifeGuard.whileAlive([self](BasicButton&) {
        static_cast<void>(self->clipboard.setText(self->log.text()));
    }));
    self->closeButton = Routines::buildBitBtn(
        "Close", -1, self, self->lifeGuard.whileAlive([self](BasicButton&) { self->removeFromParent(); }));
    for (const auto& button : {self->copyButton, self->closeButton}) {
        button->removeCaptionsFromTranslatableList();
    }
    // Weak, since the console may be dropped while the log goes on.
    self->newLines = log.onLine([weak = std::weak_ptr<DebugConsole>(console)](const std::string&) {
        // A line that arrives while the console is closed is not drawn, but it is not lost: the
        // text is read afresh from the log at the next layout.
        if (const auto shown = weak.lock(); shown && shown->parent() != nullptr) {
            shown->showLatestLines();
        }
    });
    // The console lies above the in-game screen, whose touches the button queue hears; it passes its own on.
    self->touches = self->onTouch([self](const TouchEvent& event) {
        if (auto* buttons = FancyGuiController::controller) {
            buttons->handleTouch(event, *self);
        }
    });
    return console;
}

void DebugConsole::alignOnScreen(double gameWidth, double gameHeight, double pixelsPerUnit) {
    // A ratio of zero or less counts as one pixel per unit, which avoids a division by zero.
    const double unitsPerPixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
    const double width = gameWidth * widthShare;
    areaHeight = gameHeight * heightShare;
    setPosition((gameWidth - width) / 2, (gameHeight - areaHeight) / 2);
    backdrop->setWidth(width);
    backdrop->setHeight(areaHeight);

    const double menuScale = menuFontPixels * unitsPerPixel / fontLineHeight;
    for (const auto& button : {copyButton, closeButton}) {
        // At 2 pixels per unit menuScale is 24 * 0.5 / 45 = 0.27, so the buttons get 0.53. At 1
        // pixel per unit the doubled value is 1.07 and is cut to 1.
        button->setScale(std::clamp(menuScale * 2, 0.4, 1.0));
    }
    // Read after the scaling above, so that the row is placed by the height the buttons are shown
    // at.
    const double buttonY = areaHeight - copyButton->height() / 2 - padding;
    copyButton->setPosition(width * 0.3, buttonY);
    closeButton->setPosition(width * 0.7, buttonY);

    trace->setMyFontScale(traceFontPixels * unitsPerPixel / fontLineHeight, false);
    trace->setMaxTextWidth(width - 2 * padding, false);
    trace->setPosition(padding + 12 * trace->getAdditionalSymbolScale(), padding + fontLineHeight * 0.8);
    showLatestLines();
}

void DebugConsole::showLatestLines() {
    const double lineHeight = std::max(1.0, trace->getSingleLineHeight());
    const double room = areaHeight - 2 * padding - copyButton->height() - padding;
    // With an area of 600, a button of 60 and lines of 40, room is 504 and 12 lines fit; of 50
    // logged lines the last 12 are shown, from index 38. The lower bound comes before the cast
    // because room can be negative, as when areaHeight is still 0, and a negative double has no
    // defined value as size_t.
    const auto fitting = static_cast<std::size_t>(std::max(1.0, room / lineHeight));
    const auto lines = log.lines();
    const auto first = lines.size() > fitting ? lines.size() - fitting : 0;
    std::string shown;
    for (auto index = first; index < lines.size(); ++index) {
        shown += lines[index];
        if (index + 1 < lines.size()) {
            shown += '\n';
        }
    }
    trace->setMaxTextLines(static_cast<int>(fitting), false);
    trace->showText(shown);
}

} // namespace tally
