/*
 * Builds the running game's main screen and drives it: it owns the HUD, the button controller, the
 * touch controller, the current world and the environment through which worlds call back. Frames,
 * touches, keys and wheel events enter here and are passed on to these parts, with the HUD asked
 * before the world for keys and wheel. A repeating timer saves the world's slot and then the
 * global data. A cleared world remains current but is kept out of the slot save until
 * createOrLoadWorld builds another. Screens must be made through create, since construct needs a
 * shared owner.
 */
#include "NewGameScreen.h"

#include "Assets.h"
#include "Main.h"
#include "StarApp.h"
#include "gameplay/controllers/TouchController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldRewards.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/NewsController.h"
#include "globals/controllers/PlayerRequestsController.h"
#include "globals/controllers/WorldsSaveData.h"
#include "gui/FancyGuiController.h"
#include "gui/MainHUD.h"
#include "gui/elements/Console.h"
#include "gui/pages/GDPRPage.h"
#include "gui/pages/NewsPage.h"
#include "gui/pages/PreStartPage.h"
#include "gui/pages/QuarnGiftsPanel.h"
#include "gui/pages/QuarnMenuPanel.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/io/DebugLog.h"
#include "platform/loop/EventLoop.h"
#include "saves/NewSavedGame.h"
#include "saves/SaveArray.h"

namespace tally {
namespace {

constexpr std::uint32_t backdropColor = 0x444444;

} // namespace

NewGameScreen* NewGameScreen::screen = nullptr;

// The callback checks the listener flag, so ticks do nothing before createListeners or after
// removeListeners, even if the timer is running.
NewGameScreen::NewGameScreen()
    : saveTimer(Main::self->device().loop(), savePeriod, Timer::Mode::repeating, [this] {
          if (saveListenerInstalled) {
              onSaveTimer();
          }
      }) {}

// Listeners go first, so that no frame, touch or save tick reaches a partly dismantled screen. The
// world is released before the environment made for it.
NewGameScreen::~NewGameScreen() {
    removeListeners();
    currentWorld.reset();
    worldEnvironment.reset();
    hud.reset();
    fgc.reset();
    // Cleared only while it still names this screen; a newer screen may have taken the pointer
    // already, and destroying the old one must not wipe it.
    if (screen == this) {
        screen = nullptr;
    }
}

// Two steps are needed because construct calls shared_from_this, which throws std::bad_weak_ptr
// until a shared_ptr owns the object.
std::shared_ptr<NewGameScreen> NewGameScreen::create() {
    auto created = std::make_shared<NewGameScreen>();
    created->construct();
    return created;
}

// The order matters: currencies are set up from the catalogue before the saved global data is
// loaded into the controllers, and the HUD exists before runTimers, which uses it. The environment
// can be built before the HUD because its callbacks look up MainHUD::hud only when they are
// called.
void NewGameScreen::construct() {
    screen = this;
    auto& main = *Main::self;
    services = EnhanceWrapper::init({.devices = main.services(),
                                     .loop = main.device().loop(),
                                     .files = main.files(),
                                     .log = main.log(),
                                     .config = main.config,
                                     .userId = PlayersAccount::account->playerNewUID});
    controllers.currenciesController->initCurrenciesAr(worldsController.consumableCurrencies);
    PlayersAccount::account->loadGlobalData(controllers.allControllers);
    controllers.newsController->loadNews(StarApp::app->httpClient(), main.log(), main.config);
    worldEnvironment = std::make_unique<WorldEnvironment>(WorldEnvironment::Setup{
        .clock = main.device().loop().clock(),
        .loop = main.device().loop(),
        .config = main.config,
        .sizes = main.sizeManager,
        .account = *PlayersAccount::account,
        .catalogue = worldsController,
        .showMessage =
            [](WorldMessage message) {
                MessageOptions options;
                options.statsCode = message.statsCode;
                MainHUD::hud->showMessage(message.caption, message.text, message.answers, std::move(message.effects),
                                          message.icons, std::move(options));
            },
        .showColoredMessage =
            [](WorldMessage message) {
                MessageOptions options;
                options.statsCode = message.statsCode;
                MainHUD::hud->showColoredMessage(message.caption,
                                                 {std::move(message.textPieces), std::move(message.pieceColors)},
                                                 message.answers, std::move(message.effects), message.icons, options);
            },
        .closeAllMessages = [] { MainHUD::hud->closeAllMessages(); },
        .clearPageStack = [] { MainHUD::hud->clearStack(); },
        .showConsoleLines =
            [](const std::vector<std::string>& lines) {
                Main::self->showConsole();
                for (const auto& line : lines) {
                    Main::self->log().write(line);
                }
            },
        .hasOpenPageOrMessage = [] { return MainHUD::hud->hasOpenPage() || MainHUD::hud->hasOpenMessage(); },
        .workingSkinCode = [] { return Assets::workingSkinCode(); },
        .hasNewNews = [this] { return controllers.newsController->hasNewNews(); },
        .openNewsPage = [] { MainHUD::hud->showPageOfClass<NewsPage>({}, MainHUD::forgetStack); },
        .showRateGameRequest =
            [this] {
                if (auto* performer = MenuCommandsPerformer::self) {
                    controllers.playerRequestsController->showRateGameRequest(performer->rateRequestDialogue());
                }
            },
        .openWorldMenu =
            [](World& world) {
                PageParams params;
                // The page gets a weak reference, so an open menu doesn't keep a dropped world
                // alive.
                params.world = world.weak_from_this();
                MainHUD::hud->showPageOfClass<QuarnMenuPanel>(std::move(params), MainHUD::forgetStack);
            },
        .openGiftsPanel =
            [](World& world) {
                MainHUD::hud->showPageOfClass<QuarnGiftsPanel>({.world = world.weak_from_this()}, MainHUD::forgetStack);
            },
        .unlockWorld =
            [this](std::int32_t worldId) {
                if (controllers.worldsSaveData) {
                    controllers.worldsSaveData->setWorldUnlockedInRecords(worldId);
                }
            }});
    touchController = std::make_unique<TouchController>();
    touchController->registerSenstitiveSprite(shared_from_this());
    hud = std::make_shared<MainHUD>(std::static_pointer_cast<DisplayContainer>(shared_from_this()));
    fgc = std::make_shared<FancyGuiController>();
    createListeners();
    runTimers();
    hud->showPageOfClass(PageClass::of<PreStartPage>(), {}, 0);
}

void NewGameScreen::checkGDPRAndStartSession() {
    // A missing answer reads as "unknown", so a mobile player sees the consent page until
    // "consentGiven" is stored. Other device families go straight to the opt-in call.
    const bool needsConsent = Main::self->isMobile() &&
                              PlayersAccount::account->getParamOfName("dataOptInResult", "unknown") != "consentGiven";
    if (needsConsent) {
        hud->showPageOfClass(PageClass::of<GDPRPage>(), {}, 0);
    } else {
        EnhanceWrapper::serviceTermsOptIn();
    }
}

void NewGameScreen::createListeners() {
    saveListenerInstalled = true;
    touches = onTouch([this](const TouchEvent& event) { handleScreenTouch(event); });
    frames = Main::self->device().display().onFrame([this](double) { onFrame(); });
}

// The save timer itself is not stopped here; lowering the flag is what silences its ticks.
void NewGameScreen::removeListeners() {
    saveListenerInstalled = false;
    touches.cancel();
    frames.cancel();
}

void NewGameScreen::onFrame() {
    // The world's step, the page queue and the button queue may each drop this screen's pages or its world;
    // the copies keep them alive until their step returns.
    if (const auto world = currentWorld) {
        world->makeAMoveOnFrame();
    }
    if (const auto pages = hud) {
        pages->onFrame();
    }
    if (const auto buttons = fgc) {
        buttons->onFrame();
    }
    // A world steps on every frame and each queue runs one call a frame, so these want the next frame even
    // when this one showed nothing new. Without them a still page lets the device sleep until input or a timer.
    const bool worldGoesOn = currentWorld && (currentWorld->playStatus == 1 || currentWorld->loader().isLoading());
    if (worldGoesOn || (hud && hud->queuedPages() > 0) || (fgc && fgc->queuedCalls() > 0)) {
        Main::self->device().display().requestFrame();
    }
}

void NewGameScreen::handleScreenTouch(const TouchEvent& event) {
    if (const auto buttons = fgc) {
        buttons->handleTouch(event, *this);
    }
    // Checked after the buttons have handled the touch, so the test sees the world as they left
    // it. Outside playStatus 1 the touch controller gets nothing.
    if (currentWorld && currentWorld->playStatus == 1) {
        touchController->react2Touch(event);
    }
}

// A cleared world is still held in currentWorld, so the flag is what keeps its state from being
// written over the slot. Global data is saved and flushed on each tick, with or without a world.
void NewGameScreen::onSaveTimer() {
    if (currentWorld && !isCurrentWorldCleared && currentWorld->canBSaved()) {
        saveWorldSlot();
    }
    doSaving();
    PlayersAccount::account->doFlush();
}

// Needs a current world; onSaveTimer checks that before calling.
void NewGameScreen::saveWorldSlot() {
    auto& account = *PlayersAccount::account;
    auto& slots = account.newSavedGame();
    // Slots count from 0 and world type ids from 1: world 1 is saved in slot 0.
    const auto slot = currentWorld->worldTypeId - 1;
    slots.defaultLoadedWorldId = slot;
    slots.setSaveVersion(slot, Main::self->config.saveVersion);
    // A reference, so the world writes straight into the slot's own storage. The array is then cut
    // to the length that save2Ar returns: if 120 values were stored and 100 are returned, the last
    // 20 are dropped. The backup comes afterwards and so sees the finished array.
    auto& array = slots.slotArray(slot);
    array.resize(currentWorld->save2Ar(array, 0));
    slots.backupSave2File(slot);
    slots.fixSavedInitialization(slot);
    controllers.worldsSaveData->updateWorldsRecord(currentWorld->worldTypeId, currentWorld->getDiscoveryPercentage());
    account.save2DiscNew();
}

void NewGameScreen::doSaving() {
    PlayersAccount::account->saveGlobalData(controllers.allControllers);
}

// Frame and touch listeners stay active; only the periodic save and the HUD's update timers pause
// until runTimers.
void NewGameScreen::stopTimers() {
    saveTimer.stop();
    hud->stopUpdateTimers();
}

void NewGameScreen::runTimers() {
    saveTimer.restart();
    hud->runUpdateTimers();
}

// Switches the art only; the world itself is made by startPreloadedWorld. An index outside the
// list falls back to the first skin: with three skins, both -1 and 5 become 0. The empty list is
// handled separately, because there even 0 is out of range.
void NewGameScreen::startPlayingWorld(const WorldCatalogueEntry& worldOb, std::int32_t skinId) {
    if (skinId < 0 || skinId >= static_cast<std::int32_t>(worldOb.skins.size())) {
        skinId = 0;
    }
    if (worldOb.skins.empty()) {
        return;
    }
    StarApp::app->switchMergedArt4World(worldOb.id, worldOb.skins[static_cast<std::size_t>(skinId)]);
}

void NewGameScreen::startPreloadedWorld(std::int32_t worldId) {
    createOrLoadWorld(worldId);
}

// The world object is kept, not released. The flag marks it as unfit for saving until a new world
// is built.
void NewGameScreen::clearCurrentWorld() {
    if (currentWorld) {
        currentWorld->prepare2LoadNew();
        isCurrentWorldCleared = true;
    }
}

void NewGameScreen::rebuildPools() {
    hud->clearPool();
}

// Children are added in a fixed order: backdrop, back container, whatever the world's factory adds
// to this screen, then the front container. The front container is created early because the
// factory takes it, but added late so that it follows the world's own children.
void NewGameScreen::createOrLoadWorld(std::int32_t worldId) {
    const auto& sizes = Main::self->sizeManager;
    console = std::make_shared<Console>();
    sensitiveIm = std::make_shared<Image>(Assets::texture("TEX_TMP_WHITESQUARE"));
    sensitiveIm->setPivot(0, 0);
    sensitiveIm->setPosition(0, 0);
    sensitiveIm->setColor(backdropColor);
    sensitiveIm->setWidth(sizes.gameWidth);
    sensitiveIm->setHeight(sizes.gameHeight);
    addChild(sensitiveIm);
    const auto* entry = worldsController.getObOfId(worldId);
    controllers.worldsSaveData->setCurrentlyPlayedWorldUID(worldId);
    backContainer = std::make_shared<DisplayContainer>();
    addChild(backContainer);
    frontContainer = std::make_shared<DisplayContainer>();
    // False both for an id that is not in the catalogue and for an entry that has no factory.
    const bool isBuilt = entry != nullptr && entry->cls;
    if (isBuilt) {
        currentWorld = entry->cls(*entry, backContainer, std::static_pointer_cast<DisplayContainer>(shared_from_this()),
                                  frontContainer);
        // From here on the save timer may write this world's slot, subject to canBSaved.
        isCurrentWorldCleared = false;
    }
    addChild(frontContainer);
    hud->registerBaseDob(frontContainer);
    // Without a world of that id the one cleared for it stays current, and cleared: loading it again here would
    // start it anew, or read its save back, behind the player's choice.
    if (!isBuilt || !currentWorld) {
        return;
    }
    // Connected before loading starts, so the hook is already there for whatever the load does. It
    // is a plain pointer; the controllers keep ownership.
    currentWorld->rewards->hooks.currencies = controllers.currenciesController.get();
    touchController->registerMovedSprite(currentWorld->visualization);
    if (const auto& specific = Main::self->config.specificSave2Test) {
        currentWorld->loadGameFromSpecificAr(SaveArray(*specific));
    } else {
        currentWorld->loadOrCreateNew();
    }
}

// Sizes are read from the size manager, which must be updated before this call. Backdrop, console
// and world are checked because they don't exist until createOrLoadWorld has run, while the HUD
// and the touch controller date from construct.
void NewGameScreen::react2Resize() {
    const auto& sizes = Main::self->sizeManager;
    hud->react2Resize();
    if (sensitiveIm) {
        sensitiveIm->setWidth(sizes.gameWidth);
        sensitiveIm->setHeight(sizes.gameHeight);
    }
    if (console) {
        console->alignOnScreen();
    }
    if (currentWorld) {
        currentWorld->react2Resize();
    }
    touchController->cheatController.react2Resize();
}

bool NewGameScreen::handleKeyDown(KeyEvent& event) {
    if (hud->handleKeyboardEvent(event)) {
        return true;
    }
    // The copy keeps the world alive if its own handler makes this screen drop it.
    const auto world = currentWorld;
    return world && world->handleKeyboardEent(event);
}

bool NewGameScreen::handleMouseWheel(const WheelEvent& event) {
    if (hud->handleMouseWheel(event)) {
        return true;
    }
    const auto world = currentWorld;
    return world && world->handleMouseWheel(event);
}

// Either source is enough: open from the start in the catalogue, or unlocked later and kept in the
// records.
bool NewGameScreen::isWorldUnlocked(std::int32_t wid) const {
    return worldsController.isWorldUnlockedFromStart(wid) || controllers.worldsSaveData->isWorldUnlockedInRecords(wid);
}

// Text that arrives before the first createOrLoadWorld is dropped, as there is no console yet. The
// console joins the screen with its first text, and the parent check keeps later texts from adding
// it again.
void NewGameScreen::consoleText(const std::string& txt) {
    if (!console) {
        return;
    }
    console->showText(txt);
    if (console->parent() == nullptr) {
        addChild(console);
    }
}

} // namespace tally
