// Fills a message box, lays out its answers in centred rows, and answers, closes and places it.
#include "gui/MessageBox.h"

#include "EnhanceWrapper.h"
#include "StageSizeManager.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/ComicFace.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Input.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tally {

namespace {

constexpr double captionTop = 40;
// The body starts at 40 + caption height + 50: a caption 30 high puts it at 120.
constexpr double textBelowCaption = 50;
constexpr double buttonGap = 25;
constexpr double rowPitch = 75;
// Kept from the screen's edges, and also used between the text's bottom and the first row of
// answers.
constexpr double edgeMargin = 50;
/// A face stands this high above the bottom edge, and the box keeps clear of it.
constexpr double faceRoom = 240;

// `GuiEnvironment::current` must be set before the first box is built, since the constructor
// already reads the sizes.
const StageSizeManager& sizes() {
    return GuiEnvironment::current->sizes();
}

AnalyticsParameters countedCode(const std::string& code, int buttons) {
    return {{"msg_code", code}, {"num_buttonss", static_cast<double>(buttons)}};
}

} // namespace

// The close callback is registered here because a weak pointer to the box needs its shared owner,
// which does not exist inside the constructor. A strong one would form a cycle from box to button
// to callback to box.
std::shared_ptr<MessageBox> MessageBox::create() {
    auto box = std::make_shared<MessageBox>();
    box->closer->registerOnUpFunction([weak = std::weak_ptr(box)](BasicButton&) {
        if (const auto self = weak.lock()) {
            self->closeByButton();
        }
    });
    return box;
}

// The period of 1000 is a placeholder: fill() sets the real one before it starts the timer. Expiry
// goes straight to close(), so the close function does not run.
MessageBox::MessageBox()
    : autoHideTimer(GuiEnvironment::current->loop(), 1000, Timer::Mode::once, [this] { close(); }) {
    // Taken once, at construction: a fitter width of 1000 gives 700, inside a panel of 850.
    const int textWidth = static_cast<int>(0.7 * sizes().fitterWidth);
    panel = std::make_shared<NinePartsBgd>();
    addChild(panel);
    caption = MultilangTextField::create("", {.x = 0,
                                              .y = static_cast<int>(captionTop),
                                              .maxWidth = textWidth,
                                              .maxLines = 2,
                                              .tint = 0xFFFFFF,
                                              .wrapMode = WrapMode::scale});
    addChild(caption);
    // The y of 56 holds until the first fill(), which moves the body below the caption.
    body = MultilangTextField::create("", {.x = 0, .y = 56, .maxWidth = textWidth, .tint = 0xFFFFFF});
    addChild(body);
    closer = std::make_shared<SmallButton>(0);
    closer->setIconByCode("close");
    addChild(closer);
}

void MessageBox::show(const std::string& captionText, const std::string& text, const std::vector<std::string>& answers,
                      std::vector<MessageEffect> effects, const std::vector<std::int32_t>& icons,
                      MessageOptions options, std::shared_ptr<ComicFace> face) {
    // The function and the face are stored before fill(), which starts and aligns the face. fill()
    // then gets `options` with `closeFunc` moved out and must not read it.
    onHumanCloseFunction = std::move(options.closeFunc);
    associatedFace = std::move(face);
    fill(
        captionText, [&] { body->showText(text); }, answers, std::move(effects), icons, options);
}

void MessageBox::showColored(const std::string& captionText, ColoredText text, const std::vector<std::string>& answers,
                             std::vector<MessageEffect> effects, const std::vector<std::int32_t>& icons,
                             const MessageOptions& options) {
    // A pooled box may still hold both from an earlier message.
    onHumanCloseFunction = nullptr;
    associatedFace = nullptr;
    fill(
        captionText, [&] { body->showTextsOfDifferentColors(text.arOfText, text.arOfColors); }, answers,
        std::move(effects), icons, options);
}

// Lays the box out from top to bottom, with `bottom` as the running lower edge. `showBody` is
// called inside, so its captured references stay valid, and it comes after the line limit and wrap
// mode are set.
void MessageBox::fill(const std::string& captionText, const std::function<void()>& showBody,
                      const std::vector<std::string>& answers, std::vector<MessageEffect> effects,
                      const std::vector<std::int32_t>& icons, const MessageOptions& options) {
    // Raised before anything changes, so a press begun on the earlier message no longer matches.
    ++shownMessages;
    screenPos = options.screenPos;
    buttonEffects = std::move(effects);
    if (associatedFace) {
        associatedFace->startShowing();
    }

    body->setMaxTextLines(options.maxLines, false);
    body->setWordWrapMode(options.maxLines == -1 ? WrapMode::normal : WrapMode::scale, false);
    showBody();
    caption->showText(captionText);
    body->setY(captionTop + caption->getTextHeight() + textBelowCaption);
    double bottom = body->y() + body->getTextHeight();

    // Buttons outnumbering the new answers must vanish: two answers after four leave the last two
    // hidden.
    for (const auto& button : btns) {
        button->setVisible(false);
    }
    const double fitterWidth = sizes().fitterWidth;
    const double width = options.buttonsWidth;
    const double pitch = width + buttonGap;
    const int count = static_cast<int>(answers.size());
    // With a fitter width of 1000 and buttons of 274, the pitch is 299 and 850 / 299 gives two
    // columns. At least one is kept for very wide buttons, as the loop divides by this number.
    const int columns = std::max(1, static_cast<int>(std::floor(0.85 * fitterWidth / pitch)));
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Buttons are added in index order, one at a time, together with an entry in
        // `pressedOnMessage`, so both lists stay equally long.
        if (index == btns.size()) {
            auto button = std::make_shared<BitBtn>();
            // Weak, since a queued press may run after the box has left the interface.
            const auto weak = std::weak_ptr(std::static_pointer_cast<MessageBox>(shared_from_this()));
            button->registerOnPressBeganFunction([weak](BasicButton& pressed) {
                if (const auto self = weak.lock()) {
                    self->notePressBegan(pressed.numVal);
                }
            });
            button->registerOnUpFunction([weak](BasicButton& pressed) {
                if (const auto self = weak.lock()) {
                    self->answer(pressed.numVal);
                }
            });
            addChild(button);
            btns.push_back(std::move(button));
            pressedOnMessage.emplace_back();
        }
        BitBtn& button = *btns[index];
        button.setBaseWidth(width);
        button.setVisible(true);
        // The callbacks read this value when they run, so a reused button needs no new
        // registration.
        button.numVal = i;
        button.setCaption(answers[index]);
        button.setViewMode(i == options.highlightedButtonId ? "highlighted" : "standard");
        const int column = i % columns;
        const int row = i / columns;
        // Three answers in two columns give rows of two and one. At a pitch of 299 the first row
        // sits at -149.5 and 149.5, and the last button at 0.
        const int inRow = std::min(count - row * columns, columns);
        button.setPosition(pitch * column - pitch * (inRow - 1) / 2, bottom + edgeMargin);
        // An icon list shorter than the answers leaves the remaining buttons with text only, as -1
        // does.
        const int icon = index < icons.size() ? icons[index] : -1;
        if (icon == -1) {
            button.setIconTextMode(IconTextMode::text);
        } else {
            button.setIconTextMode(IconTextMode::icontext);
            button.setIcon(icon);
        }
        // Grows after the last button of a row, full or not, so buttons in one row share a y.
        if (column >= inRow - 1) {
            bottom += rowPitch;
        }
    }
    buttonCount = count;

    closer->setPosition(0.4 * fitterWidth, 0);
    // Must come before alignOnScreen(), which reads the panel's height.
    panel->setDims(0.85 * fitterWidth, bottom + 20);
    analyticsCode = "msg_" + options.statsCode.value_or(captionText);
    if (options.autohideMS) {
        autoHideTimer.setPeriod(*options.autohideMS);
        autoHideTimer.restart();
    } else {
        // A delay of an earlier message must not close this one.
        autoHideTimer.stop();
    }
    // Hiding the button also turns off Back and Escape, as handleKeyboardEvent() checks its
    // visibility.
    closer->setVisible(options.canClose);
    EnhanceWrapper::logEventObject("message_shown", countedCode(analyticsCode, buttonCount));

    alignOnScreen();
    // Adding the box again puts it above whatever opened since. This needs a box owned by a shared
    // pointer.
    if (auto* container = parent()) {
        container->addChild(shared_from_this());
    }
    setVisible(true);
}

void MessageBox::notePressBegan(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < pressedOnMessage.size()) {
        pressedOnMessage[static_cast<std::size_t>(index)] = shownMessages;
    }
}

void MessageBox::answer(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < pressedOnMessage.size()) {
        // The box may have been closed and filled anew while the finger was down: the release answers only the
        // message that the press began on, and that one is gone.
        const auto pressedMessage = std::exchange(pressedOnMessage[static_cast<std::size_t>(index)], std::nullopt);
        // A press noted on message 4 and released when the box shows 5 is dropped. A click without
        // a noted press passes. The exchange has used up the note, so it cannot affect a later
        // click.
        if (pressedMessage && *pressedMessage != shownMessages) {
            return;
        }
    }
    // The answer's button and the box stay alive through the effect, which may clear the whole interface.
    const auto keep = shared_from_this();
    // These are copied because the effect may close the box and show a new message in it,
    // overwriting the members.
    const std::uint64_t message = shownMessages;
    const std::string code = analyticsCode;
    const int buttons = buttonCount;
    const auto onClose = onHumanCloseFunction;
    if (index >= 0 && static_cast<std::size_t>(index) < buttonEffects.size()) {
        // A copy of the effect, so refilling `buttonEffects` cannot destroy it while it runs.
        if (const auto effect = buttonEffects[static_cast<std::size_t>(index)]) {
            effect();
        }
    }
    AnalyticsParameters parameters = countedCode(code, buttons);
    // Goes between the code and the button count.
    parameters.insert(parameters.begin() + 1, {"ans_id", static_cast<double>(index)});
    EnhanceWrapper::logEventObject("message_answered", parameters);
    // If the effect refilled this box, closing now would shut the new message.
    if (message == shownMessages) {
        close();
    }
    // Belongs to the answered message, so it runs even when the box already holds another.
    if (onClose) {
        onClose();
    }
}

void MessageBox::closeByButton() {
    const std::string code = analyticsCode;
    const int buttons = buttonCount;
    const auto onClose = onHumanCloseFunction;
    // Closed first, so the close function finds the box free for another message; the event then
    // logs the copied code.
    close();
    if (onClose) {
        onClose();
    }
    EnhanceWrapper::logEventObject("message_closed", countedCode(code, buttons));
}

// The bare closing: callers acting for the player run the close function themselves. A second call
// is harmless to the face, which the exchange has already taken.
void MessageBox::close() {
    setVisible(false);
    autoHideTimer.stop();
    if (const auto face = std::exchange(associatedFace, nullptr)) {
        face->startHiding();
    }
}

bool MessageBox::handleKeyboardEvent(const KeyEvent& e) {
    // False lets the manager offer the key to the next box or page.
    if (!isVisible() || !closer->isVisible()) {
        return false;
    }
    if (e.keyCode != KeyCode::back && e.keyCode != KeyCode::escape) {
        return false;
    }
    // A copy, since the function may show a message in this box and replace the member.
    const auto onClose = onHumanCloseFunction;
    close();
    if (onClose) {
        onClose();
    }
    return true;
}

void MessageBox::alignOnScreen() {
    const auto& screen = sizes();
    const double height = panel->image().height();
    setX(screen.gameWidth / 2.0);
    double y = edgeMargin + screen.topMenuDelta;
    if (screenPos == "center") {
        y = (screen.gameHeight - screen.topMenuDelta - height) / 2;
    } else if (screenPos == "bottom") {
        // A game height of 800 and a panel of 300 give 450.
        y = screen.gameHeight - edgeMargin - height;
    }
    if (associatedFace) {
        // In that example the panel ends at 750, the face begins at 560, and the box moves up by
        // 190 to 260. It stops at the top margin, even if a tall box then still overlaps the face.
        const double excess = std::trunc(y + height) - std::trunc(screen.gameHeight - faceRoom);
        if (excess > 0) {
            y = std::max(y - excess, std::trunc(edgeMargin + screen.topMenuDelta));
        }
        // Placed along with the box, so a resize moves both.
        associatedFace->alignOnScreen();
    }
    setY(y);
}

} // namespace tally
