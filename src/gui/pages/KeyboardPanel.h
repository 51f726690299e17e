// The on-screen keyboard: a caption, the typed text, rows of character keys and OK, DEL and SHIFT, also driven
// by the computer's keyboard.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class SmallButton;

class KeyboardPanel : public InterfacePage {
public:
    static constexpr std::string_view className = "KeyboardPanel";

    /// Physical key code → the characters whose on-screen keys it presses: the Latin pair and the Cyrillic
    /// letters of the same key position. Shared with the gift-code page's own keyboard.
    [[nodiscard]] static const std::map<int, std::string>& allCodeDict();
    [[nodiscard]] static const std::vector<std::string>& defaultSymbolsAr();

    KeyboardPanel();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const std::string& typedText() const { return typed; }
    [[nodiscard]] bool isUpperCase() const { return upperCase; }
    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& keyBtns() const { return keys; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void layOutKeys(const std::vector<std::string>& rows);
    void type(const BitBtn& key);
    void deleteLast();
    void shift();
    void complete();
    void showTyped();

    std::function<void(const std::string&)> onCompleteHandler;
    std::int32_t maxStringLength = 8;
    bool upperCase = true;
    std::string typed;
    std::vector<std::shared_ptr<BitBtn>> keys;

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::shared_ptr<MultilangTextField> typedField;
    std::shared_ptr<BitBtn> okBtn;
    std::shared_ptr<BitBtn> delBtn;
    std::shared_ptr<BitBtn> shiftBtn;
};

} // namespace tally
