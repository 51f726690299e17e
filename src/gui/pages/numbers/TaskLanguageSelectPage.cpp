// Stores the chosen task language.
#include "gui/pages/numbers/TaskLanguageSelectPage.h"

#include "globals/PlayersAccount.h"
#include "gui/buttons/BasicButton.h"

namespace tally {

// Stores the clicked button's language before hiding the page and calling back, so that a listener
// which reads the setting again gets the new choice.
void TaskLanguageSelectPage::onLangSelClick(BasicButton& button) {
    if (PlayersAccount::account != nullptr) {
        PlayersAccount::account->setParamOfName("tasksLanguage", button.strVal);
    }
    hide();
    if (onLangChangeCallBack) {
        onLangChangeCallBack();
    }
}

} // namespace tally
