// The number game's own menu: news, sequences, gift codes, credits, the maker's games, languages, sound, consent,
// the screenshot post, the window modes and quitting.
#pragma once

#include "gui/pages/InterfacePage.h"
#include "gui/pages/PageParts.h"

#include <memory>
#include <string_view>

namespace tally {

class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class SmallButton;
class World;

/// Made once and then reused, so the controls that depend on the platform are decided when it is made: the code
/// button is left out on the Apple store and the consent button outside phones and tablets.
class NumbersMenuPanel : public InterfacePage {
public:
    static constexpr std::string_view className = "NumbersMenuPanel";
    static constexpr double wideButtonWidth = 490;
    static constexpr double rowButtonWidth = 390;

    NumbersMenuPanel();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const SmallButton& fullScreenButton() const { return *windowModes.fullScreen; }
    [[nodiscard]] const SmallButton& windowButton() const { return *windowModes.window; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }
    [[nodiscard]] const std::weak_ptr<World>& world() const { return myWorld; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void showLevels();
    void postScreenshot();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::weak_ptr<World> myWorld;
    std::shared_ptr<BitBtn> newsBtn;
    std::shared_ptr<BitBtn> levelsBtn;
    std::shared_ptr<BitBtn> creditsBtn;
    std::shared_ptr<BitBtn> moreBtn;
    std::shared_ptr<SmallButton> langBtn;
    /// Only on phones and tablets.
    std::shared_ptr<SmallButton> gdprBtn;
    std::shared_ptr<SmallButton> soundBtn;
    std::shared_ptr<SmallButton> screenshotBtn;
    /// Not on the Apple store.
    std::shared_ptr<BitBtn> codeBtn;
    PageParts::WindowModeButtons windowModes;
    std::shared_ptr<BitBtn> exitDosButton;
};

} // namespace tally
