// Builds, places and presses the keys of the pages that type.
#include "gui/pages/TypingKeys.h"

#include "Routines.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/InterfacePage.h"
#include "gui/pages/PageParts.h"
#include "platform/Text.h"
#include "platform/device/Input.h"

namespace tally::TypingKeys {
namespace {

/// The visible key whose caption the physical key carries in any layout, or none.
const BitBtn* keyOfCode(const std::vector<std::shared_ptr<BitBtn>>& keys, const std::map<int, std::string>& table,
                        int keyCode) {
    const auto found = table.find(keyCode);
    if (found == table.end()) {
        return nullptr;
    }
    for (const auto& key : keys) {
        const auto& caption = key->getCaptionText();
        // The empty caption is ruled out because searching for an empty string succeeds at once,
        // so such a key would match each code in the table. The caption may stand anywhere in the
        // listed characters: with "qй" listed for a code, a key captioned "q" and one captioned
        // "й" both match.
        if (key->isVisible() && !caption.empty() && found->second.find(caption) != std::string::npos) {
            return key.get();
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<BitBtn> addKey(InterfacePage& page, std::string_view character,
                               std::function<void(const BitBtn& key)> onType) {
    // The button keeps its own copy of the handler, moved into the closure, so the caller's
    // function need not outlive this call.
    auto key = Routines::buildBitBtn(character, -1, &page, [onType = std::move(onType)](BasicButton& pressed) {
        if (const auto* released = dynamic_cast<const BitBtn*>(&pressed)) {
            onType(*released);
        }
    });
    key->setBaseWidth(keyWidth);
    key->setBaseHeight(keyHeight);
    key->setIconTextMode(IconTextMode::text);
    key->removeCaptionsFromTranslatableList();
    return key;
}

std::shared_ptr<BitBtn> addCommand(InterfacePage& page, std::string_view caption,
                                   std::function<void(BasicButton&)> onUp, std::int32_t x, std::int32_t y) {
    auto button = Routines::buildBitBtn(caption, -1, &page, std::move(onUp), x, y);
    button->setBaseWidth(commandWidth);
    // OK and DEL stand one above the other, a key row apart: a button of the usual height would sit on the next.
    button->setBaseHeight(keyHeight);
    button->setIconTextMode(IconTextMode::text);
    button->removeCaptionsFromTranslatableList();
    return button;
}

// The half step centres odd and even rows alike: three keys land at -60, 0 and 60, four at -90,
// -30, 30 and 90. The count is turned into a double first, as an integer half of three would shift
// the row.
void placeRow(std::span<const std::shared_ptr<BitBtn>> row, double y) {
    const double count = static_cast<double>(row.size());
    for (std::size_t column = 0; column < row.size(); ++column) {
        row[column]->setPosition((static_cast<double>(column) - count / 2 + 0.5) * keyPitch, y);
    }
}

bool handleKeyboardEvent(InterfacePage& page, const SmallButton& closeButton,
                         const std::vector<std::shared_ptr<BitBtn>>& keys, const std::map<int, std::string>& table,
                         const KeyEvent& e, const Typing& typing) {
    if (!page.isVisible()) {
        return false;
    }
    if (e.keyCode == KeyCode::backspace || e.keyCode == KeyCode::deleteKey) {
        typing.deleteLast();
        return true;
    }
    if (PageParts::closeOnBackKey(page, closeButton, e, true)) {
        return true;
    }
    // Without a shift handler the key falls through to the table check below.
    if (e.keyCode == KeyCode::shift && typing.shift) {
        typing.shift();
        return true;
    }
    if (!table.contains(e.keyCode)) {
        return false;
    }
    // A key of the table counts as taken even when no visible key matches it, so it does nothing
    // here but is not offered further.
    if (const auto* key = keyOfCode(keys, table, e.keyCode)) {
        typing.type(*key);
    }
    return true;
}

std::string withKey(const std::string& text, const BitBtn& key, std::int64_t limit) {
    // The length is counted in UTF-16 units, not in bytes: with a limit of 5, a text of four
    // Cyrillic letters, eight bytes long, still takes another key.
    if (static_cast<std::int64_t>(toUtf16(text).size()) >= limit) {
        return text;
    }
    return text + key.getCaptionText();
}

std::string withoutLastCharacter(std::string_view text) {
    // The cut is made on UTF-16 units because a Cyrillic letter takes two bytes in UTF-8, and
    // dropping the last byte would leave half of it behind.
    auto units = toUtf16(text);
    if (!units.empty()) {
        units.pop_back();
    }
    return toUtf8(units);
}

} // namespace tally::TypingKeys
