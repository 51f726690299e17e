// The world's construction, start, frame step, state switch, input routing and resize.
#include "gameplay/worlds/World.h"

#include "StageSizeManager.h"
#include "gameplay/basics/Ballanser.h"
#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/basics/Purchaser.h"
#include "gameplay/controllers/TouchController.h"
#include "gameplay/visual/UnMovedBGD.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/CodeBonusesController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gameplay/worlds/service/EffectsController.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "gameplay/worlds/service/OffersController.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "gameplay/worlds/service/TriggerController.h"
#include "gameplay/worlds/service/TutController.h"
#include "gameplay/worlds/states/NormalState.h"
#include "globals/PlayersAccount.h"
#include "managers/SpreadedCalculationsManager.h"

#include <string>

namespace tally {

// Only builds the parts: no save is read and no initial object is made here. That is left to
// loadOrCreateNew, which also needs weak_from_this, and that gives nothing usable before a
// shared_ptr owns the world.
World::World(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
             const std::shared_ptr<DisplayContainer>& viewHolder, const std::shared_ptr<DisplayContainer>& front)
    : worldTypeId(record.id), worldName(record.name), worldDesc(record.desc) {
    auto& environment = WorldEnvironment::get();
    currentSkinCode = environment.workingSkinCode();
    // The record's first skin is used only when the environment names none; if the record has no
    // skins either, the code stays empty.
    if (currentSkinCode.empty() && !record.skins.empty()) {
        currentSkinCode = record.skins.front().code;
    }

    // The HUD is set up while the world holds only its ids, so its set-up may use nothing else of the world.
    hud = record.hudCLS ? record.hudCLS(front, *this) : WorldHUD::create<WorldHUD>(front, *this);
    // Stays hidden until doInitialThings shows it, so a world that is not yet started has no
    // controls on screen.
    hud->hideAll();
    ballanser = record.balCLS ? record.balCLS() : Ballanser::create<Ballanser>();
    purchaser = record.purchCLS ? record.purchCLS() : std::make_shared<Purchaser>();

    visualization = std::make_shared<VisibleWorld>(*this);
    const auto& sizes = environment.sizes();
    // The zone the view may show starts as exactly one screen; react2Resize and expandMaxShownRect
    // widen it later.
    maxShownRect = {0, 0, static_cast<double>(sizes.gameWidth), static_cast<double>(sizes.gameHeight)};
    visualization->setMaxVievedZoneFromRect(maxShownRect);
    visualization->initFields4Interface(fields4Interface);
    visualization->registerUnmovedBackSprite(std::move(back));
    // Without a holder the visualization is still built and used, but it has no parent here.
    if (viewHolder) {
        viewHolder->addChild(visualization);
    }

    loadController = std::make_unique<LoadingController>(*this);
    timeController = std::make_unique<TimeFlowController>(*this);
    giftsController = std::make_unique<GiftsController>(*this);
    triggerController = std::make_unique<TriggerController>(*this);
    artifactsController = std::make_unique<ArtifactsController>(*this);
    timedBonusesController = std::make_unique<TimedBonusesController>(*this);
    codeBonusesController = std::make_unique<CodeBonusesController>(*this, record.availableGiftCodes);
    discoveryController = std::make_unique<DiscoveryController>(*this);
    // Plain pointers to controllers that the unique_ptr members own. Keep the order stable: the
    // head that the base gives a block is a plain zero that names no controller.
    paramsControllers = {timeController.get(),      giftsController.get(),        triggerController.get(),
                         artifactsController.get(), timedBonusesController.get(), codeBonusesController.get(),
                         discoveryController.get()};

    effectsController = std::make_unique<EffectsController>(*this);
    tutController = std::make_unique<TutController>(*this);
    offersController = std::make_unique<OffersController>(*this);
    spreadedCalculationsManager = std::make_unique<SpreadedCalculationsManager>(*this);

    // The rewards read the consent counters and count this world start.
    rewards = std::make_unique<WorldRewards>(*this);
    // The hooks capture a bare this, which holds because the world owns the rewards. They also
    // need discoveryController, made above.
    rewards->hooks.todoWaitingTime = [this] { return discoveryController->getCurrentWaitingTime(); };
    rewards->hooks.decreaseTodoWaitingTime = [this](double seconds) {
        discoveryController->decreaseWaitingTime(seconds);
    };

    // Comes last, so the state is given a world with all its controllers. It is set directly and
    // not through startState, so initProps is not called for this first state.
    currentState = std::make_shared<NormalState>(*this);
}

World::~World() {
    // The visualization is shared with its parent and may outlive the world it was built with, so
    // it has to drop the world before the world's members go.
    visualization->forgetWorld();
    visualization->removeFromParent();
}

// One account parameter per world type: the world with id 3 uses "loadingAttempt_W_3".
std::string World::loadingGuardName() const {
    return "loadingAttempt_W_" + std::to_string(worldTypeId);
}

void World::loadOrCreateNew() {
    auto& environment = WorldEnvironment::get();
    const LoadVerdict verdict = canLoadGameFrom(environment.account().newSavedGame());
    // Any verdict but loadable starts a new game, and only an unloadable save earns the bonus. The
    // bonus comes after createNew because createNew sets the money to 0.
    if (verdict != LoadVerdict::loadable) {
        createNew();
        if (verdict == LoadVerdict::unloadable) {
            giveBonus2OldTester();
        }
        return;
    }
    // The parameter equals this world's id when a load was begun and not completed. For world 3,
    // "3" leads to the question below, while "-1", also the default when nothing is stored, lets
    // the load go ahead.
    if (environment.account().getParamOfName(loadingGuardName(), "-1") != std::to_string(worldTypeId)) {
        loadGame();
        return;
    }
    // The last load of this world never finished: loading it silently again could fail the same way.
    const std::weak_ptr<World> self = weak_from_this();
    // Turns a member function into an answer's effect. It holds the world weakly, because the
    // message may still be open when the world is gone, and the answer then does nothing.
    const auto onWorld = [self](void (World::*action)()) {
        return [self, action] {
            if (const auto world = self.lock()) {
                ((*world).*action)();
            }
        };
    };
    // Answers and effects are matched by position, so the two lists must keep the same order and
    // length.
    showMessage({.caption = "TXID_LASTLOADATTEMPT",
                 .text = "TXID_SEND",
                 .answers = {"TXID_TRYLOADAGAIN", "TXID_SENDREPORT", "TXID_STARTNEW"},
                 .effects = {onWorld(&World::loadGame),
                             [self] {
                                 if (const auto world = self.lock()) {
                                     const auto& slots = WorldEnvironment::get().account().newSavedGame();
                                     // Save slots are counted from 0 and world ids from 1, so
                                     // world 1 uses slot 0.
                                     world->writeSaveDataReport(slots.getBigSaveArOfId(world->worldTypeId - 1));
                                 }
                             },
                             onWorld(&World::createNew)}});
}

void World::createNew() {
    // Clears the mark of an unfinished load, so that the next start does not ask about a save the
    // player has given up.
    WorldEnvironment::get().account().setParamOfName(loadingGuardName(), "-1");
    setWorldAnchorCoords();
    doInitialThings(false);
    // Has to follow doInitialThings, which puts the view back to (0, 0) at scale 1 and would undo
    // the centring.
    visualization->showWorldPointAtScreenCenter(screenCenterXAtCreation, screenCenterYAtCreation);
}

void World::setWorldAnchorCoords() {
    const auto& sizes = WorldEnvironment::get().sizes();
    screenCenterXAtCreation = sizes.gameWidth / 2.0;
    screenCenterYAtCreation = sizes.gameHeight / 2.0;
}

// Shared by a new game and a restart, which differ only in the first step. The objects, triggers
// and backgrounds are made anew each time, so a restart must call clearAllObjects first.
void World::doInitialThings(bool isAfterRestart) {
    if (isAfterRestart) {
        setAfterRestartMoneyAndOtherParams();
    } else {
        setVeryInitialMoneyAndOtherParams();
    }
    createBGDs();
    createInitialObjects();
    createTriggers();
    updateUnmovableBGDs();
    hud->showAll();
    // Set last, as makeAMoveOnFrame and canBSaved take 1 to mean that the world is built and
    // running.
    playStatus = 1;
}

void World::setVeryInitialMoneyAndOtherParams() {
    visualization->setNewCoordsAndScale(0, 0, 1);
    // Only a new game zeroes this. The restart variant leaves it alone, because doRestart has just
    // increased it.
    numRestarts = 0;
    money = 0;
}

void World::setAfterRestartMoneyAndOtherParams() {
    visualization->setNewCoordsAndScale(0, 0, 1);
    money = 0;
}

void World::createInitialObjects() {
    timeController->initTime4NewWorld();
}

void World::createTriggers() {
    // clearAllObjects empties the trigger controller but not triggersAr, so a restart registers
    // the same records again.
    for (const auto& record : triggersAr) {
        triggerController->registerTriggerIfNew(record);
    }
}

bool World::hasSomethingPreventingTutorial() const {
    return isSpeedingTime() || tutController->hasActiveTutorial() || WorldEnvironment::get().hasOpenPageOrMessage();
}

// Loading goes before play, so nothing moves in a half-read world. When neither applies, as after
// handleExit2MainMenu sets playStatus to -1, the frame does nothing.
void World::makeAMoveOnFrame() {
    if (loadController->isLoading()) {
        loadController->doLoadingStep();
    } else if (playStatus == 1) {
        makeNormalFrameStep();
    }
}

void World::makeNormalFrameStep() {
    // Must run first: each step length used below is read from the time controller.
    timeController->actualizeTime();
    // Missed seconds are not made up: after a stall the step runs once.
    if (timeController->getRealWorldTime() - lastActualizaionTime >= 1) {
        doSomethingEverySecond();
        lastActualizaionTime = timeController->getRealWorldTime();
    }
    // Three different steps are in use. The HUD, tutorial, offers and state follow outerWorldDt,
    // the timed bonuses follow the modelled outer time, and the effects follow in-game time.
    // Passing the wrong one would make a part speed up, or fail to, along with the game.
    const double realDt = timeController->outerWorldDt;
    hud->doAnimStep(realDt);
    tutController->doAnimStep(realDt);
    offersController->doStep(realDt);
    timedBonusesController->doStep(timeController->modelledOuterWorldDt);
    effectsController->doStep(timeController->correspondingIngameDt);
    // The step may switch states, so the copy keeps this one alive until it returns.
    if (const auto state = currentState) {
        state->doAnimStep(realDt);
    }
}

void World::doSomethingEverySecond() {
    triggerController->checkTriggers();
    giftsController->checkGifts();
    discoveryController->checkTodoItems(timeController->getRealWorldTime());
}

void World::startState(const StateFactory& stateClass, const StateProps& props) {
    // The old state may be the caller; this copy keeps it alive until the switch is done.
    if (const auto old = currentState) {
        old->finalize();
    }
    const auto fresh = stateClass(*this);
    // Assigned before initProps, so that code called from there already finds the new state as the
    // current one. Should initProps switch states again, the local copy keeps this one alive until
    // it returns.
    currentState = fresh;
    fresh->initProps(props);
}

bool World::canBSaved() const {
    // A state can hold off saving through canBAutoSaved; having no state at all does not.
    return !loadController->isLoading() && !isSpeedingTime() && playStatus == 1 &&
           (!currentState || currentState->canBAutoSaved);
}

bool World::isSpeedingTime() const {
    return timeController->isSpeedingTime();
}

void World::react2Resize() {
    const auto& sizes = WorldEnvironment::get().sizes();
    const double width = sizes.gameWidth;
    const double height = sizes.gameHeight;
    // The world point at the middle of the old screen has to be read before the view changes; it
    // is put back at the middle of the new screen below.
    const double oldCentreX = visualization->scrX2World(sizes.oldGameWidth / 2.0);
    const double oldCentreY = visualization->scrY2World(sizes.oldGameHeight / 2.0);
    // The zone grows to the new game size about its middle, and never shrinks.
    const double missingWidth = width - (maxShownRect.right - maxShownRect.left);
    // A zone from 0 to 1000 on a screen now 1200 wide lacks 200, so it becomes -100 to 1100 and
    // keeps its middle at 500.
    if (missingWidth > 0) {
        maxShownRect.left -= missingWidth / 2;
        maxShownRect.right += missingWidth / 2;
    }
    const double missingHeight = height - (maxShownRect.bottom - maxShownRect.top);
    if (missingHeight > 0) {
        maxShownRect.top -= missingHeight / 2;
        maxShownRect.bottom += missingHeight / 2;
    }
    visualization->updateScreenRectOnScreen();
    visualization->setMaxVievedZoneFromRect(maxShownRect);
    visualization->showWorldPointAtScreenCenter(oldCentreX, oldCentreY);
    TouchController::scaleViewAround(*visualization, 1, width / 2, height / 2);
    // The HUD and the state come last, so that they see the final zone and view.
    hud->react2Resize();
    if (const auto state = currentState) {
        state->react2Resize();
    }
}

void World::react2NewVisualizationCoords() {
    // A copy: a background may take itself out of the list.
    const auto backgrounds = unMovedBackObjects;
    for (const auto& background : backgrounds) {
        background->react2NewVisPos(visualization->x(), visualization->y(), visualization->scaleX());
    }
    hud->react2NewVisualizationCoords();
    if (const auto state = currentState) {
        state->react2NewVisualizationCoords();
    }
}

// The backgrounds are not told here; they receive the scale together with the position in
// react2NewVisualizationCoords.
void World::react2NewVisualizationScale() {
    hud->react2NewVisualizationScale();
    if (const auto state = currentState) {
        state->react2NewVisualizationScale();
    }
}

void World::callWorldDown(const Gesture& gesture) {
    // The handler may switch states; this copy keeps the old one alive until it returns.
    if (const auto state = currentState) {
        state->callWorldDown(gesture);
    }
}

// This handler and those below keep the state alive in the same way. While there is no state, as
// after clearAllObjects, the input is dropped.
void World::callWorldUp(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldUp(gesture);
    }
}

void World::callWorldMove(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldMove(gesture);
    }
}

void World::callWorldHover(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldHover(gesture);
    }
}

void World::callWorldClick(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldClick(gesture);
    }
}

void World::callWorldDoubleClick(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldDoubleClick(gesture);
    }
}

void World::callWorldLongTap(const Gesture& gesture) {
    if (const auto state = currentState) {
        state->callWorldLongTap(gesture);
    }
}

void World::callWorldLeave() {
    if (const auto state = currentState) {
        state->callWorldLeave();
    }
}

bool World::handleKeyboardEent(const KeyEvent& event) {
    const auto state = currentState;
    // False also when there is no state, so the caller can tell that nobody took the key.
    return state && state->handleKeyboardEent(event);
}

bool World::handleMouseWheel(const WheelEvent& event) {
    const auto state = currentState;
    return state && state->handleMouseWheel(event);
}

void World::showMessage(WorldMessage message) {
    WorldEnvironment::get().showMessage(std::move(message));
}

void World::showColoredMessage(WorldMessage message) {
    WorldEnvironment::get().showColoredMessage(std::move(message));
}

void World::showSpreadedCalculationsStart() {
    hud->showSpreadedCalculationsStart();
}

void World::showSpreadedCalculationsProgress(int numDone, int numTotal) {
    hud->showSpreadedCalculationsProgress(numDone, numTotal);
}

void World::showSpreadedCalculationsEnd() {
    hud->showSpreadedCalculationsEnd();
}

void World::prepare2LoadNew() {
    // Leaves the world without a current state, so whoever fills it afterwards has to start one,
    // as doRestart does.
    clearAllObjects();
    // A save names only the artifacts owned when it was made, so a load, a rollback above all, starts from none.
    artifactsController->clearQuantities();
    hud->resetAfterRestart();
    WorldEnvironment::get().clearPageStack();
}

void World::clearAllObjects() {
    // Goes backwards through the lists and their objects, so what was added last is prepared for
    // removal first.
    for (auto list = vecs4Objects.rbegin(); list != vecs4Objects.rend(); ++list) {
        for (auto object = list->rbegin(); object != list->rend(); ++object) {
            (*object)->prepare4Removal();
        }
    }
    removeQuedForRemovelObjects();
    // Whatever was not queued for removal is still in the lists, and is dropped here.
    for (auto& list : vecs4Objects) {
        list.clear();
    }
    triggerController->clear();
    offersController->clear();
    tutController->clear();
    effectsController->clear();
    WorldEnvironment::get().closeAllMessages();
    if (const auto state = currentState) {
        // The state is taken out before it is finalized, so finalize finds no current state. In
        // startState the old state is still the current one at that point. The local copy keeps it
        // alive meanwhile.
        currentState.reset();
        state->finalize();
    }
}

void World::removeQuedForRemovelObjects() {
    for (auto& list : vecs4Objects) {
        const auto before = list.size();
        // Going backwards, an erase moves only objects already visited: after index 3 of 5 is
        // erased, the former 4 becomes 3 and the loop goes on with 2. The index is tested before
        // it is decreased, so an empty list is skipped without wrapping around.
        for (auto index = list.size(); index-- > 0;) {
            if (list[index]->isQueued4Removeal) {
                // The list may hold the last reference, so this copy keeps the object alive for
                // the call after the erase. By then the object is out of its list.
                const auto object = list[index];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                object->getRemovedFromScreenCompletely();
            }
        }
        // An object's arId is its position in its list, so each removal calls for renumbering:
        // without the object at 1, those at 2 and 3 become 1 and 2. Untouched lists are skipped.
        if (list.size() != before) {
            for (std::size_t position = 0; position < list.size(); ++position) {
                list[position]->arId = static_cast<std::int32_t>(position);
            }
        }
    }
}

void World::resetViewAtItsPlace() {
    visualization->setNewCoordsAndScale(visualization->x(), visualization->y(), visualization->scaleX());
}

void World::doRestart() {
    ++numRestarts;
    // Comes before the clearing and before doInitialThings zeroes the money, so the prestige can
    // still be worked out from the finished run.
    calcPrestigeAfterRestart();
    clearAllObjects();
    setWorldAnchorCoords();
    doInitialThings(true);
    hud->resetAfterRestart();
    WorldEnvironment::get().clearPageStack();
    resetViewAtItsPlace();
    // clearAllObjects has already finalized and dropped the old state, so this only makes the new
    // one.
    startState<NormalState>();
}

void World::handleExit2MainMenu() {
    // Stops the frame steps and rules out saving, while the objects and the state stay in place.
    playStatus = -1;
    hud->hideAll();
    spreadedCalculationsManager->stopAllCalculations();
}

void World::continueGame() {
    loadGame();
}

bool World::canContinuePreviousGame() {
    // Asks only whether the save can be read; the mark of an unfinished load, which
    // loadOrCreateNew checks, plays no part.
    return canLoadGameFrom(WorldEnvironment::get().account().newSavedGame()) == LoadVerdict::loadable;
}

std::string World::getMyName() const {
    // Read from the catalogue on each call and not from the worldName kept at construction. An id
    // the catalogue lacks gives an empty text.
    const auto* entry = WorldEnvironment::get().catalogue().getObOfId(worldTypeId);
    return entry != nullptr ? entry->name : std::string();
}

std::string World::getMyDescription() const {
    const auto* entry = WorldEnvironment::get().catalogue().getObOfId(worldTypeId);
    return entry != nullptr ? entry->desc : std::string();
}

std::string World::getMyDiscordIcon() const {
    const auto* entry = WorldEnvironment::get().catalogue().getObOfId(worldTypeId);
    return entry != nullptr ? entry->discordIcon : std::string();
}

void World::expandMaxShownRect(const std::string& side, double distance) {
    // A positive distance moves a side outwards, so left and top go down and right and bottom go
    // up: 50 on the left turns 0 into -50. An unknown side leaves the zone as it is.
    if (side == "left") {
        maxShownRect.left -= distance;
    } else if (side == "top") {
        maxShownRect.top -= distance;
    } else if (side == "right") {
        maxShownRect.right += distance;
    } else if (side == "bottom") {
        maxShownRect.bottom += distance;
    }
    visualization->setMaxVievedZoneFromRect(maxShownRect);
}

double World::calcPurchasePrice4Code(const std::string& code) const {
    return purchaser->priceOfNextPurchase(code);
}

double World::getMasterTimeCoef(double /*duration*/) const {
    // The duration is ignored here: the factor is the "timeSpeed" bonus alone.
    return timedBonusesController->getBonusOfCode("timeSpeed");
}

void World::receiveResource(const std::string& code, double value) {
    // The base world knows only money; a value for any other code is dropped without notice, and
    // getResourceVal answers 0 for it.
    if (code == "money") {
        money += value;
    }
}

double World::getResourceVal(const std::string& code) const {
    return code == "money" ? money : 0;
}

} // namespace tally
