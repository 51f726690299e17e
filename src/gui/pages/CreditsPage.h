// The credits: who made the game and whom its makers thank, shrunk to fewer, smaller lines when the screen is short.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class SmallButton;

/// The names that the credits thank, each list in display order.
struct CreditsLists {
    std::vector<std::string> specialThanks;
    std::vector<std::string> translatorThanks;
    std::vector<std::string> soundThanks;
    /// Where the sounds came from; shown after the sound list.
    std::string soundSite;
};

/// Where the buttons go and how many lines the text may keep so that the page ends above the screen's bottom.
struct CreditsFit {
    double bottom = 0;
    /// -1: the text keeps all its lines.
    int lineLimit = -1;
};

class CreditsPage : public InterfacePage {
public:
    static constexpr std::string_view className = "CreditsPage";

    /// The lists of this game.
    [[nodiscard]] static const CreditsLists& lists();
    /// The text with its translation ids; the mod author's line ends it when a mod is selected. No line ends inside
    /// a name of the lists.
    [[nodiscard]] static std::string composeCreditsText(const CreditsLists& lists,
                                                        const std::optional<std::string>& modAuthor);
    /// The text stands at `textTop` with a full-size height of `textHeight` in `lines` lines; the room ends 50
    /// above the screen's bottom.
    [[nodiscard]] static CreditsFit fitText(double textTop, double textHeight, int lines, double gameHeight,
                                            double pageY);

    CreditsPage();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const MultilangTextField& text() const { return *txt; }
    [[nodiscard]] const BitBtn& contactButton() const { return *contactBtn; }
    [[nodiscard]] const BitBtn& okButton() const { return *okBtn; }
    [[nodiscard]] const NinePartsBgd& background() const { return *bgd; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void updateCreditsCaption();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::shared_ptr<MultilangTextField> txt;
    std::shared_ptr<BitBtn> contactBtn;
    std::shared_ptr<BitBtn> okBtn;
};

} // namespace tally
