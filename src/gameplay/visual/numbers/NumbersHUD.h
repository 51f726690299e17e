// The number world's HUD: the symbol background, the letter board, the hint controls and the menu button.
#pragma once

#include "gameplay/worlds/StandardHUD.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tally {

class BgdOfMathSymbols;
class MultilangTextField;
class NumberScreen;

/// The layer holds, from the bottom: the symbol background, the board, the hint button, the discard-hint button,
/// the hint line and the menu button.
class NumbersHUD : public StandardHUD {
public:
    /// What the HUD's controls ask of the number world, which links itself once the HUD is built.
    struct WorldLinks {
        /// The board's Next button.
        std::function<void()> loadNextTask;
        /// The discard-hint button: back to the idle task state, which leaves the board as it was.
        std::function<void()> discardHint;
        /// The menu button: the number game's own menu, in place of the framework's.
        std::function<void()> openMenu;
        /// The hint button: the hints page.
        std::function<void()> openHints;
    };

    using StandardHUD::StandardHUD;
    ~NumbersHUD() override;

    void linkWorld(WorldLinks links);

    /// Shows the board with the task and lays it out.
    void startNewTask(std::int32_t n, std::string_view phrase, std::string_view explanation, std::string_view hint);
    void hideTaskElems();
    void showHintButton();
    void hideHintButton();
    void showDiscardHintButton();
    void hideDiscardHintButton();
    void showMenuButton();
    void hideMenuButton();
    /// Translated, and again whenever the interface language changes.
    void showHintText(std::string_view text);
    [[nodiscard]] std::string buildCurrentTaskText() const;

    void doAnimStep(double dt) override;

    std::shared_ptr<NumberScreen> taskScreen;

    [[nodiscard]] BgdOfMathSymbols& background() const { return *smbBgd; }
    [[nodiscard]] SmallButton& hintsButton() const { return *hintsBtn; }
    [[nodiscard]] SmallButton& hintsDiscardButton() const { return *hintsDiscardBtn; }
    [[nodiscard]] MultilangTextField& hintLine() const { return *hintsTxt; }

protected:
    void createHudElements() override;
    void alignElements() override;
    void onMenuClick(BasicButton& button) override;
    void onHintsClick();
    void onHintsDiscardClick();

private:
    std::shared_ptr<BgdOfMathSymbols> smbBgd;
    std::shared_ptr<SmallButton> hintsBtn;
    std::shared_ptr<SmallButton> hintsDiscardBtn;
    std::shared_ptr<MultilangTextField> hintsTxt;
    WorldLinks links;
};

} // namespace tally
