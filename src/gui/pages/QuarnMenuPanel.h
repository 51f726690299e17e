// The world framework's in-game menu: the world's gifts, news, restart, gift codes, backups, skins and map, the
// credits and the maker's games, languages, sound, consent, the screenshot post, the window modes and quitting.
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
/// row stays empty on the Apple store and the consent button exists only on phones and tablets. Every row keeps
/// its place whatever is missing, so a player finds a row where it was on any device.
class QuarnMenuPanel : public InterfacePage {
public:
    static constexpr std::string_view className = "QuarnMenuPanel";
    static constexpr double wideButtonWidth = 490;
    static constexpr double rowButtonWidth = 390;

    QuarnMenuPanel();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const SmallButton& fullScreenButton() const { return *windowModes.fullScreen; }
    [[nodiscard]] const SmallButton& windowButton() const { return *windowModes.window; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }
    [[nodiscard]] const BitBtn& quitButton() const { return *exitBtn; }
    /// None on the Apple store.
    [[nodiscard]] const BitBtn* codeButton() const { return codeBtn.get(); }
    [[nodiscard]] std::shared_ptr<World> world() const { return myWorld.lock(); }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void requestRestart();
    void switchSkin();
    void postScreenshot();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::weak_ptr<World> myWorld;
    std::shared_ptr<BitBtn> dailyBonusBtn;
    std::shared_ptr<BitBtn> newsBtn;
    std::shared_ptr<BitBtn> restartBtn;
    /// Not on the Apple store.
    std::shared_ptr<BitBtn> codeBtn;
    std::shared_ptr<BitBtn> backupsBtn;
    std::shared_ptr<BitBtn> skinBtn;
    std::shared_ptr<BitBtn> mapBtn;
    std::shared_ptr<BitBtn> creditsBtn;
    std::shared_ptr<BitBtn> moreBtn;
    /// Only on the desktop.
    std::shared_ptr<BitBtn> exitBtn;
    std::shared_ptr<SmallButton> screenshotBtn;
    PageParts::WindowModeButtons windowModes;
    std::shared_ptr<SmallButton> langBtn;
    std::shared_ptr<SmallButton> soundBtn;
    /// Only on phones and tablets.
    std::shared_ptr<SmallButton> gdprBtn;
};

} // namespace tally
