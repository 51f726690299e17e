// The number world's flow: runs, sequences, tasks, the answer check, solves and the saved placement.
#include "gameplay/numbers/NumbersWorld.h"

#include "gameplay/numbers/NumbersBallanser.h"
#include "gameplay/numbers/TaskPhrases.h"
#include "gameplay/numbers/states/HintStates.h"
#include "gameplay/numbers/states/NumberState.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/visual/numbers/NumbersHUD.h"
#include "gameplay/worlds/WorldRewards.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "globals/controllers/CurrenciesController.h"
#include "gui/MainHUD.h"
#include "gui/pages/numbers/HintsScreen.h"
#include "gui/pages/numbers/NumbersMenuPanel.h"
#include "gui/pages/numbers/SequenceSelectorPage.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace tally {
namespace {

// Runs the number world from picking a sequence to storing its progress. initTaskSequence()
// selects a list and shows one of its tasks, showTask() prepares the accepted answers and the
// board, and checkEndGame() compares the board with those answers and records a solve.
// loadNextTask() then moves on, or leads back to the sequence selection after the last task. The
// list key and the task index are shared by these steps and also decide where the board's
// placement is stored, so the placement has to be saved before either is changed for another
// sequence.
NumbersBallanser& numbersBalanceOf(const std::shared_ptr<Ballanser>& ballanser) {
    auto* numbers = dynamic_cast<NumbersBallanser*>(ballanser.get());
    if (numbers == nullptr) {
        throw std::logic_error("the number world needs the number balance data in its catalogue entry");
    }
    return *numbers;
}

// A null pointer fails the cast just as a HUD of another class does, so the reference kept by the
// world is bound to a real number HUD or construction throws.
NumbersHUD& numbersHudOf(const std::shared_ptr<WorldHUD>& hud) {
    auto* numbers = dynamic_cast<NumbersHUD*>(hud.get());
    if (numbers == nullptr) {
        throw std::logic_error("the number world needs the number HUD in its catalogue entry");
    }
    return *numbers;
}

PlayersAccount& account() {
    return WorldEnvironment::get().account();
}

// Lets an answer match whatever its word breaks: "two plus five" becomes "twoplusfive".
std::string withoutBlanks(std::string phrase) {
    std::erase(phrase, ' ');
    return phrase;
}

} // namespace

// The two references are taken from objects the base class holds, so the base has to be
// constructed before they are bound.
NumbersWorld::NumbersWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
                           const std::shared_ptr<DisplayContainer>& viewHolder,
                           const std::shared_ptr<DisplayContainer>& front)
    : World(record, std::move(back), viewHolder, front),
      myBallanser(numbersBalanceOf(ballanser)),
      myHud(numbersHudOf(hud)) {}

// Replaces the HUD's callbacks with empty ones while the base, and with it the HUD, still exists.
NumbersWorld::~NumbersWorld() {
    myHud.linkWorld({});
}

LoadVerdict NumbersWorld::canLoadGameFromAr(const SaveArray& /*ar*/) const {
    return LoadVerdict::nothing;
}

// Needs the world to be owned by a shared_ptr already, so it cannot be called from the
// constructor.
void NumbersWorld::doInitialThings(bool isAfterRestart) {
    World::doInitialThings(isAfterRestart);
    // The HUD's buttons run from the button queue, a frame later, when this world may be gone.
    const std::weak_ptr<NumbersWorld> self = std::static_pointer_cast<NumbersWorld>(shared_from_this());
    // Wraps an action so that it holds the world only weakly: the lock keeps the world alive while
    // the action runs, and a button pressed for a world that is gone does nothing. The action is a
    // plain function pointer, so the lambdas passed in must capture nothing.
    const auto onWorld = [self](void (*action)(NumbersWorld&)) {
        return [self, action] {
            if (const auto world = self.lock()) {
                action(*world);
            }
        };
    };
    myHud.linkWorld({.loadNextTask = onWorld([](NumbersWorld& world) { world.loadNextTask(); }),
                     .discardHint = onWorld([](NumbersWorld& world) { world.startState<TaskState>(); }),
                     .openMenu = onWorld([](NumbersWorld& world) {
                         if (MainHUD::hud != nullptr) {
                             MainHUD::hud->showPageOfClass<NumbersMenuPanel>({.world = world.weak_from_this()});
                         }
                     }),
                     .openHints = onWorld([](NumbersWorld& world) {
                         if (MainHUD::hud != nullptr) {
                             MainHUD::hud->showPageOfClass<HintsScreen>({.world = world.weak_from_this()});
                         }
                     })});

    // "main" without a language holds the best progress over the languages, so the direct start
    // into the first task happens only until one main task is solved in any of them.
    if (readProgress("main") == 0) {
        initTaskSequence("main", readTasksLanguage());
    } else {
        showLevelSelection();
    }
}

std::string NumbersWorld::readTasksLanguage() const {
    const auto& languages = myBallanser.availableTaskLanguages;
    const auto isTaskLanguage = [&languages](const std::string& code) {
        return std::ranges::find(languages, code) != languages.end();
    };
    std::string fallback = "en";
    // Without a translator, or with an interface language that has no tasks, the fallback stays
    // "en".
    if (Translator::translator != nullptr && isTaskLanguage(Translator::translator->getCurrentLanguage())) {
        fallback = Translator::translator->getCurrentLanguage();
    }
    std::string stored = account().getParamOfName("tasksLanguage", fallback);
    if (isTaskLanguage(stored)) {
        return stored;
    }
    // A value that names no task language would name no task list.
    account().setParamOfName("tasksLanguage", fallback);
    return fallback;
}

std::int32_t NumbersWorld::readProgress(const std::string& name) const {
    return std::max(0, account().getIntParamOfName(name, 0));
}

CurrenciesController* NumbersWorld::currencies() const {
    return rewards->hooks.currencies;
}

void NumbersWorld::showLevelSelection() {
    // The save tick may be half a minute away, and the next start of this sequence restores what is stored.
    storePlacement();
    startState<LevelSelectState>();
    if (MainHUD::hud != nullptr) {
        MainHUD::hud->showPageOfClass<SequenceSelectorPage>({.world = weak_from_this(), .canclose = false});
    }
}

void NumbersWorld::initTaskSequence(const std::string& code, const std::string& lang, std::int32_t index) {
    const auto list = myBallanser.allTasks.find(code + "_" + lang);
    // An unknown or empty list leaves the running sequence and its board as they are.
    if (list == myBallanser.allTasks.end() || list->second.empty()) {
        return;
    }
    // The board is about to be rebuilt; what stood on it must be what a later start of its sequence finds.
    storePlacement();
    // From here on placementName() refers to the new list, which is why the old board is stored
    // above.
    currentSequenceCode = code;
    currentSequenceLangCode = lang;
    currentSequenceFullCode = list->first;
    // Points into the balance data, so that list must not be replaced or resized while the
    // sequence runs.
    currentTaskSequence = &list->second;
    // The stored progress can equal the list size: index 12 in a list of 12 becomes 11, the last
    // task. The clamp relies on the list not being empty.
    currentTaskId = std::clamp(index, 0, static_cast<std::int32_t>(currentTaskSequence->size()) - 1);
    showCurrentTask();

    // Read after the task is shown, since the tokens go onto the new board. The first element is
    // the task index; a placement left from another task is ignored.
    const auto placement = account().getArrayParamOfName(placementName());
    if (placement && !placement->empty() && placement->front() == currentTaskId) {
        // No check follows: the next entry into the task state makes it.
        (void)myHud.taskScreen->placeLettersInSlots(std::span(*placement).subspan(1));
    }
}

// Requires currentTaskId to be below the list size; loadNextTask() can leave it equal to the size
// and then does not call this.
void NumbersWorld::showCurrentTask() {
    showTask((*currentTaskSequence)[static_cast<std::size_t>(currentTaskId)]);
}

void NumbersWorld::showTask(const TaskRecord& task) {
    phrasesPossibilities = acceptedPhrasesOf(task, myBallanser.alphabet4LetterTokens, rewards->draws());
    gluedCorAnswers.clear();
    for (const auto& phrase : phrasesPossibilities) {
        gluedCorAnswers.push_back(withoutBlanks(phrase));
    }
    isShownTaskRecorded = false;
    myHud.startNewTask(task.n, phrasesPossibilities.empty() ? std::string() : phrasesPossibilities.front(),
                       task.expl.value_or(""), task.hint.value_or(""));
    startState<TaskState>();
}

void NumbersWorld::checkEndGame() {
    const std::string text = myHud.taskScreen->buildText();
    // Any accepted alternative solves the task, not only the one shown on the board.
    if (std::ranges::find(gluedCorAnswers, text) == gluedCorAnswers.end()) {
        return;
    }
    if (!isShownTaskRecorded) {
        isShownTaskRecorded = true;
        recordTaskCompletion();
    }
    myHud.taskScreen->showNextButton();
    startState<SolvedState>();
}

void NumbersWorld::recordTaskCompletion() {
    const std::int32_t solved = currentTaskId + 1;
    // Stored under the list key and the sequence code, for example "main_en" and "main". Progress
    // is a count that only rises: solving index 4 stores 5, and replaying index 2 later would give
    // 3 and changes nothing.
    for (const auto& name : {currentSequenceFullCode, currentSequenceCode}) {
        if (readProgress(name) < solved) {
            account().setIntParamOfName(name, solved);
        }
    }
    // Outside the progress test, so a replayed task pays a bulb too.
    if (auto* bulbs = currencies()) {
        bulbs->gainCurrency(std::string(bulbsCode), 1);
    }
}

void NumbersWorld::loadNextTask() {
    if (currentTaskSequence == nullptr) {
        return;
    }
    const auto total = static_cast<std::int32_t>(currentTaskSequence->size());
    // May end one past the last task: in a list of three, index 2 becomes 3 and stays there on
    // further calls. The placement stored on the way to the selection then carries index 3, which
    // no later start can match after its clamp, so the finished board is not restored.
    currentTaskId = std::min(currentTaskId + 1, total);
    if (currentTaskId < total) {
        showCurrentTask();
        return;
    }
    // The message may be answered after the world is gone; the cast of an empty pointer stays
    // empty and the effect does nothing.
    const std::weak_ptr<World> self = weak_from_this();
    showMessage({.caption = "TXID_MSGCAP_CONGRAT!",
                 .text = "TXID_MSGCAP_SOLVEDALL!\nTXID_MSGCAP_LOOKOTHER",
                 .answers = {"OK"},
                 .effects = {[self] {
                     if (const auto world = std::static_pointer_cast<NumbersWorld>(self.lock())) {
                         world->showLevelSelection();
                     }
                 }}});
}

void NumbersWorld::hideTaskScreenElems() {
    myHud.hideTaskElems();
}

void NumbersWorld::fillCorrectPlace(const LetterPlace& slot, bool wholeWord) {
    myHud.taskScreen->fillCorrectPlace(slot, wholeWord);
}

std::string NumbersWorld::buildCurrentTaskText() const {
    return myHud.buildCurrentTaskText();
}

std::string NumbersWorld::placementName() const {
    return currentSequenceFullCode + "_placement";
}

void NumbersWorld::storePlacement() {
    if (currentSequenceFullCode.empty()) {
        return;
    }
    // The index goes first so that initTaskSequence() can tell which task the token codes belong
    // to; for task 4 the array is 4 followed by the codes.
    std::vector<double> placement{static_cast<double>(currentTaskId)};
    for (const std::int32_t code : myHud.taskScreen->saveTokensPlacement2Array()) {
        placement.push_back(code);
    }
    account().setArrayParamOfName(placementName(), placement);
}

int NumbersWorld::save2Ar(SaveArray& ar, int index) {
    // The placement goes into the account, not into the array, which gets only what the base class
    // writes.
    storePlacement();
    return World::save2Ar(ar, index);
}

} // namespace tally
