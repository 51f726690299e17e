// The number world: it starts a sequence of tasks, shows a task on the letter board, checks the board against the
// task's accepted phrases, records the progress and the bulb of a solve and keeps the board's placement.
#pragma once

#include "gameplay/numbers/TaskLists.h"
#include "gameplay/worlds/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tally {

class CurrenciesController;
class LetterPlace;
class NumbersBallanser;
class NumbersHUD;

/// Nothing of it is ever loaded from a world save array: each run builds it anew, and the progress and the
/// placement of the tokens live in named parameters of the account.
class NumbersWorld : public World {
public:
    static constexpr std::string_view bulbsCode = "currency_bulbs";

    NumbersWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
                 const std::shared_ptr<DisplayContainer>& viewHolder, const std::shared_ptr<DisplayContainer>& front);
    ~NumbersWorld() override;

    [[nodiscard]] LoadVerdict canLoadGameFromAr(const SaveArray& ar) const override;
    int save2Ar(SaveArray& ar, int index) override;

    /// Starts the list of the sequence in the language at the task, and restores the placement saved for it.
    void initTaskSequence(const std::string& code, const std::string& lang, std::int32_t index = 0);
    void showLevelSelection();
    void showTask(const TaskRecord& task);
    /// On a match: the solve is recorded (once per showing of a task), the solved look shows and the solved state
    /// starts.
    void checkEndGame();
    void loadNextTask();
    void hideTaskScreenElems();
    void fillCorrectPlace(const LetterPlace& slot, bool wholeWord = false);
    [[nodiscard]] std::string buildCurrentTaskText() const;

    /// The stored task language when it is one; otherwise the interface language when that is a task language,
    /// else "en", which is then stored.
    [[nodiscard]] std::string readTasksLanguage() const;
    /// The stored progress of a list or sequence; a stored negative counts as none.
    [[nodiscard]] std::int32_t readProgress(const std::string& name) const;

    /// The bulbs; none while the world runs without the account's controllers.
    [[nodiscard]] CurrenciesController* currencies() const;

    [[nodiscard]] NumbersBallanser& balance() const { return myBallanser; }
    [[nodiscard]] NumbersHUD& numbersHud() const { return myHud; }
    [[nodiscard]] std::int32_t taskIndex() const { return currentTaskId; }
    [[nodiscard]] const std::string& sequenceCode() const { return currentSequenceCode; }
    [[nodiscard]] const std::string& sequenceLanguage() const { return currentSequenceLangCode; }
    [[nodiscard]] const std::string& listKey() const { return currentSequenceFullCode; }
    [[nodiscard]] const std::vector<std::string>& acceptedPhrases() const { return phrasesPossibilities; }
    [[nodiscard]] const std::vector<std::string>& gluedAnswers() const { return gluedCorAnswers; }

protected:
    void doInitialThings(bool isAfterRestart) override;

private:
    void showCurrentTask();
    void recordTaskCompletion();
    [[nodiscard]] std::string placementName() const;
    /// Stores the board's placement under the running list, with the task index in front; nothing before the
    /// first sequence of the run.
    void storePlacement();

    NumbersBallanser& myBallanser;
    NumbersHUD& myHud;
    std::int32_t currentTaskId = 0;
    const std::vector<TaskRecord>* currentTaskSequence = nullptr;
    std::string currentSequenceCode;
    std::string currentSequenceLangCode;
    std::string currentSequenceFullCode;
    std::vector<std::string> phrasesPossibilities;
    std::vector<std::string> gluedCorAnswers;
    /// A solved board is checked again after a hint chosen while it stood solved; it pays only the first time.
    bool isShownTaskRecorded = false;
};

} // namespace tally
