// The task-language page: the interface-language page turned to choosing the language of the tasks.
#pragma once

#include "gui/pages/LanguageSelectionPage.h"

namespace tally {

/// Choosing a language stores it for the tasks and closes the page; the interface language stays.
class TaskLanguageSelectPage : public LanguageSelectionPage {
public:
    static constexpr std::string_view className = "TaskLanguageSelectPage";

protected:
    void onLangSelClick(BasicButton& button) override;
};

} // namespace tally
