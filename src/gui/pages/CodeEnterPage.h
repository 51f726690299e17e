// The gift-code page: an on-screen keyboard of capitals and digits, also driven by the computer's keyboard, that
// hands the typed code to the world's gift-code checker and shows its answer.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <cstdint>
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
class World;

/// Made once and reused until the pages are dropped, so the code, the answer and the hidden count stay as they
/// were between openings; only the world is taken anew.
class CodeEnterPage : public InterfacePage {
public:
    static constexpr std::string_view className = "CodeEnterPage";
    /// DEL presses on the empty field that make the checker build a fresh set of codes.
    static constexpr std::int32_t cheatClicksForNewCodes = 12;

    CodeEnterPage();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    /// The code as the field shows it: the typed code, or the translated placeholder.
    [[nodiscard]] std::string shownCode() const;
    [[nodiscard]] bool showsPlaceholder() const { return isCapClear; }
    [[nodiscard]] const MultilangTextField& resultLine() const { return *resTxt; }
    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& keyButtons() const { return keyBtns; }
    /// The weekly-gift caption and the hints line, shown on the Apple store only.
    [[nodiscard]] bool showsWeeklyGiftTexts() const;

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    static const std::vector<std::string>& keyRows();

    void type(const BitBtn& key);
    /// Whether a typed code lost a character.
    bool deleteLast();
    void onDelete();
    void onSubmit();
    void showPlaceholder();

    std::shared_ptr<NinePartsBgd> bgd;
    std::vector<std::shared_ptr<BitBtn>> keyBtns;
    std::shared_ptr<SmallButton> closeBtn;
    bool isCapClear = true;
    std::weak_ptr<World> myWorld;
    std::shared_ptr<MultilangTextField> bigCap;
    std::shared_ptr<MultilangTextField> cap;
    std::shared_ptr<MultilangTextField> resTxt;
    std::int32_t numCheatClicks = 0;
    const std::map<int, std::string>& allCodeDict;

    std::string typedCode;
    std::shared_ptr<BitBtn> okBtn;
    std::shared_ptr<BitBtn> delBtn;
    std::shared_ptr<MultilangTextField> hintsLine;
    std::shared_ptr<BitBtn> linkBtn;
};

} // namespace tally
