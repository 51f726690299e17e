// The interface-language page: a grid of buttons, one per language in its own name, with the current
// language's translator credit and website under it. The task-language page builds on it.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class BasicButton;
class BitBtn;
class MultilangTextField;
class NinePartsBgd;
class SmallButton;

class LanguageSelectionPage : public InterfacePage {
public:
    static constexpr std::string_view className = "LanguageSelectionPage";
    /// Clicks in a row on the first language that reveal the developer tools.
    static constexpr std::int32_t cheatClicksToReveal = 7;

    LanguageSelectionPage();

    void alignOnScreen() override;
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const std::vector<std::shared_ptr<BitBtn>>& languageButtons() const { return langBtnsWithNames; }
    [[nodiscard]] const std::string& websiteLink() const { return transWebSiteLink; }
    [[nodiscard]] bool toolsShown() const;

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;
    virtual void onLangSelClick(BasicButton& button);
    void composeInfoText();
    void layOutGrid();

    std::vector<std::string> langCodes{"en"};
    std::function<void()> onLangChangeCallBack;

private:
    void revealTools();
    void changeVertexLimit(std::int32_t direction);

    std::shared_ptr<NinePartsBgd> background;
    std::shared_ptr<SmallButton> closeButton;
    std::shared_ptr<MultilangTextField> caption;
    std::vector<std::shared_ptr<BitBtn>> langBtnsWithNames;
    std::shared_ptr<MultilangTextField> infoText;
    std::shared_ptr<BitBtn> websiteButton;
    std::vector<std::shared_ptr<BitBtn>> toolButtons;
    std::string transWebSiteLink;
    std::int32_t numCheatClicks = 0;
    std::int32_t lastChangeStep = 1;
    std::int32_t lastChangeDir = 1;
};

} // namespace tally
