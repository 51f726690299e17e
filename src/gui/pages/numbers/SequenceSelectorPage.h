// The sequence selector: a tile per sequence with the progress in the task language, and the rows that choose
// the interface and the task language.
#pragma once

#include "gui/pages/InterfacePage.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class MultilangTextField;
class NinePartsBgd;
class NumbersWorld;
class SequenceInformer;
class SmallButton;

/// Stays open under the language pages, so it never goes on the back stack; starting a sequence hides it.
class SequenceSelectorPage : public InterfacePage {
public:
    static constexpr std::string_view className = "SequenceSelectorPage";
    static constexpr double tilePitchX = 370;
    static constexpr double tilePitchY = 270;

    SequenceSelectorPage();

    void alignOnScreen() override;
    /// Back and Escape close the page while its close button shows.
    bool handleKeyboardEvent(const KeyEvent& e) override;

    [[nodiscard]] const std::vector<std::shared_ptr<SequenceInformer>>& tiles() const { return lvlButtons; }
    [[nodiscard]] const std::string& taskLanguage() const { return myLangCode; }
    [[nodiscard]] MultilangTextField& taskLanguageLabel() const { return *taskLangText; }
    [[nodiscard]] MultilangTextField& interfaceLanguageLabel() const { return *mainLangText; }
    [[nodiscard]] SmallButton& taskLanguageButton() const { return *taskLangButton; }
    [[nodiscard]] SmallButton& interfaceLanguageButton() const { return *mainLangButton; }

protected:
    void initParamsFromObject(const PageParams& paramsOb) override;

private:
    void updateLangInfos();
    /// The refresh that the language pages call after a choice; it reaches this page only while it lives.
    [[nodiscard]] std::function<void(const std::string&)> refreshOnLanguageChange();
    void placeCaption();
    void onMainLangBtnClick();
    void onTaskLangBtnClick();
    void updateLevelsButtons();
    void hideAllLevelButtons();
    std::shared_ptr<SequenceInformer> getOrCreateInformer();

    std::shared_ptr<NinePartsBgd> bgd;
    std::shared_ptr<SmallButton> closeBtn;
    std::shared_ptr<MultilangTextField> cap;
    std::weak_ptr<NumbersWorld> myWorld;
    bool canClose = false;
    std::vector<std::shared_ptr<SequenceInformer>> lvlButtons;
    std::string myLangCode = "en";
    std::shared_ptr<SmallButton> mainLangButton;
    std::shared_ptr<SmallButton> taskLangButton;
    std::shared_ptr<MultilangTextField> mainLangText;
    std::shared_ptr<MultilangTextField> taskLangText;
};

} // namespace tally
