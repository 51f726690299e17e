// A box over the interface with a caption, a text, answer buttons and a close button; pooled by the page manager.
#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class BitBtn;
class ComicFace;
class MultilangTextField;
class NinePartsBgd;
class SmallButton;
struct KeyEvent;

/// What an answer does before its box closes; none only closes the box.
using MessageEffect = std::function<void()>;

struct MessageFace {
    std::int32_t faceId = 0;
    /// 0 left, 1 middle, 2 right.
    std::int32_t posId = 0;
};

/// Every message starts from these values, whatever an earlier message in the same box had.
struct MessageOptions {
    /// -1: the text wraps without limit; another value shrinks it to that many lines.
    std::int32_t maxLines = -1;
    /// "top", "center" or "bottom"; any other word places like "top".
    std::string screenPos = "top";
    /// Runs after the box is closed by an answer, the close button, or Back or Escape.
    std::function<void()> closeFunc;
    std::optional<MessageFace> faceData;
    std::int32_t buttonsWidth = 274;
    /// The answer shown highlighted; -1 for none.
    std::int32_t highlightedButtonId = -1;
    std::optional<Milliseconds> autohideMS;
    /// The analytics code after "msg_"; the caption as passed when none.
    std::optional<std::string> statsCode;
    bool canClose = true;
};

/// A text given in pieces with a tint each.
struct ColoredText {
    std::vector<std::string> arOfText;
    std::vector<std::uint32_t> arOfColors;
};

/// Texts hold translation ids, which the box's fields translate. Answer buttons are made as first needed and reused.
/// The box's origin lies on its vertical centre line; the panel reaches 45 units above it.
class MessageBox : public DisplayContainer {
public:
    [[nodiscard]] static std::shared_ptr<MessageBox> create();
    MessageBox();

    void show(const std::string& caption, const std::string& text, const std::vector<std::string>& answers,
              std::vector<MessageEffect> effects, const std::vector<std::int32_t>& icons, MessageOptions options,
              std::shared_ptr<ComicFace> face);
    /// Has neither close function nor face.
    void showColored(const std::string& caption, ColoredText text, const std::vector<std::string>& answers,
                     std::vector<MessageEffect> effects, const std::vector<std::int32_t>& icons,
                     const MessageOptions& options);
    /// Hides the box; a face beside it slides away and is forgotten.
    void close();
    /// Back and Escape close a visible box whose close button is shown.
    bool handleKeyboardEvent(const KeyEvent& e);
    void alignOnScreen();

    [[nodiscard]] const std::string& statsCode() const { return analyticsCode; }
    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& buttons() const { return btns; }
    [[nodiscard]] int totalButtons() const { return buttonCount; }
    [[nodiscard]] SmallButton& closeButton() const { return *closer; }
    [[nodiscard]] MultilangTextField& captionField() const { return *caption; }
    [[nodiscard]] MultilangTextField& textField() const { return *body; }
    [[nodiscard]] NinePartsBgd& background() const { return *panel; }
    [[nodiscard]] const std::shared_ptr<ComicFace>& face() const { return associatedFace; }
    /// Changes with every message the box shows, so that whoever showed one can tell whether the box still holds it.
    [[nodiscard]] std::uint64_t messagesShown() const { return shownMessages; }

private:
    void fill(const std::string& captionText, const std::function<void()>& showBody,
              const std::vector<std::string>& answers, std::vector<MessageEffect> effects,
              const std::vector<std::int32_t>& icons, const MessageOptions& options);
    void notePressBegan(int index);
    /// Acts only while the box holds the message that the button's press began on.
    void answer(int index);
    void closeByButton();

    std::shared_ptr<NinePartsBgd> panel;
    std::shared_ptr<MultilangTextField> caption;
    std::shared_ptr<MultilangTextField> body;
    std::shared_ptr<SmallButton> closer;
    std::vector<std::shared_ptr<BitBtn>> btns;
    /// For each answer button, the message (as counted by `shownMessages`) on which a press of it began, until its
    /// release answers; none for a button not pressed, or clicked without a finger.
    std::vector<std::optional<std::uint64_t>> pressedOnMessage;
    std::vector<MessageEffect> buttonEffects;
    Timer autoHideTimer;
    std::string analyticsCode;
    int buttonCount = 0;
    std::string screenPos = "top";
    std::function<void()> onHumanCloseFunction;
    std::shared_ptr<ComicFace> associatedFace;
    /// Counts the messages shown, so that an answer whose effect filled the box anew leaves the new one open.
    std::uint64_t shownMessages = 0;
};

} // namespace tally
