// The on-screen keys that the keyboard page and the gift-code page type with, and the computer's keys that press
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BasicButton;
class BitBtn;
class InterfacePage;
class SmallButton;
struct KeyEvent;

/// Both pages type alike: a key's release, or the computer's key that carries its character in some layout, adds
/// the key's caption to the typed text; Backspace and Delete take the last character away; Back and Escape close
/// the page and reopen the one under it. What the typed text is, and what an empty one shows, is each page's own.
namespace TypingKeys {

inline constexpr double keyWidth = 55;
inline constexpr double keyHeight = 50;
inline constexpr double keyPitch = 60;
inline constexpr double commandWidth = 150;
inline constexpr double rowPitch = 55;
inline constexpr std::int64_t noLimit = std::numeric_limits<std::int64_t>::max();

/// A text button of one character, added to the page; its release hands the key to `onType`.
std::shared_ptr<BitBtn> addKey(InterfacePage& page, std::string_view character,
                               std::function<void(const BitBtn& key)> onType);

/// A text button of a command (OK, DEL, SHIFT), its caption as written, added to the page at (x, y).
std::shared_ptr<BitBtn> addCommand(InterfacePage& page, std::string_view caption,
                                   std::function<void(BasicButton&)> onUp, std::int32_t x = 0, std::int32_t y = 0);

/// Places a row of keys a pitch apart, centred on the page's middle, at the height y.
void placeRow(std::span<const std::shared_ptr<BitBtn>> row, double y);

/// What a page does with the keys that it takes.
struct Typing {
    std::function<void(const BitBtn& key)> type;
    std::function<void()> deleteLast;
    /// None on a page without a shift key, which then leaves Shift to others.
    std::function<void()> shift;
};

/// The computer's keys, taken only while the page is visible: Backspace and Delete delete; Back and Escape close
/// while the close button shows; Shift shifts; every key of the table of physical keys (key code → the characters
/// that it carries in the layouts) is taken, and types the first visible key, in the order given, whose caption
/// the table lists for it. Whether the key was taken.
bool handleKeyboardEvent(InterfacePage& page, const SmallButton& closeButton,
                         const std::vector<std::shared_ptr<BitBtn>>& keys, const std::map<int, std::string>& table,
                         const KeyEvent& e, const Typing& typing);

/// The text with the key's caption added, unless it already holds `limit` characters.
[[nodiscard]] std::string withKey(const std::string& text, const BitBtn& key, std::int64_t limit = noLimit);
/// The text without its last character (an empty text stays empty).
[[nodiscard]] std::string withoutLastCharacter(std::string_view text);

} // namespace TypingKeys
} // namespace tally
