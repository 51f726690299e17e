/*
 * Drives the program from the first loading screen to a running world, and again through each
 * change of art. start() makes what loading needs and begins two loads; the completion of the main
 * one builds the account, sound, translator, menu commands and screen, in an order where later
 * ones use earlier ones. A world change empties the screen, loads the other art and rebuilds on
 * the same screen object. Load callbacks go through guarded(), so they do nothing once the root is
 * gone. News about saving may arise before there is a page to show it on, so it is held in members
 * and retried on each frame.
 */
#include "StarApp.h"

#include "AppPreloader.h"
#include "Assets.h"
#include "EnhanceWrapper.h"
#include "Main.h"
#include "ModsManager.h"
#include "NewGameScreen.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/KeptProgressMessage.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PhraseTable.h"
#include "globals/PlayersAccount.h"
#include "globals/SaveFailureMessage.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/pages/CreditsPage.h"
#include "gui/pages/KeyboardPanel.h"
#include "managers/ExternalTranslationsManager.h"
#include "managers/MyPool.h"
#include "managers/SoundPlayer.h"
#include "platform/device/Audio.h"
#include "platform/device/Device.h"
#include "platform/display/AssetLoader.h"
#include "platform/display/DisplayList.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Http.h"
#include "platform/loop/EventLoop.h"
#include "saves/NewSavedGame.h"
#include "saves/SaveArray.h"
#include "saves/StorageError.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tally {
namespace {

void reportStorageError(const StorageError& error) {
    AnalyticsParameters parameters{{"error_type", error.errorType}};
    // The path is left out when there is none, so an event without it means an error not tied to a
    // path.
    if (!error.path.empty()) {
        parameters.push_back({"path", error.path});
    }
    parameters.push_back({"error_ID", static_cast<double>(error.errorId)});
    parameters.push_back({"error_name", error.errorName});
    parameters.push_back({"error_message", error.errorMessage});
    parameters.push_back({"stack_trace", error.stackTrace});
    EnhanceWrapper::logEventObject("error_reporting", parameters);
}

/// The menu commands ask their questions as plain records; the page manager shows them as boxes, in the given box
/// when there is one. Returns the box, none without a page manager.
std::shared_ptr<MessageBox> showMessageRequest(MessageRequest request,
                                               const std::shared_ptr<MessageBox>& box = nullptr) {
    auto* hud = MainHUD::hud;
    if (hud == nullptr) {
        return nullptr;
    }
    // The three arrays run in parallel: one index means the same answer in each, so they must be
    // filled together. The request was taken by value, which lets the effects be moved out of it.
    std::vector<std::string> answers;
    std::vector<MessageEffect> effects;
    std::vector<std::int32_t> icons;
    for (auto& answer : request.answers) {
        answers.push_back(answer.caption);
        effects.push_back(std::move(answer.effect));
        icons.push_back(answer.icon);
    }
    MessageOptions options;
    if (!request.statsCode.empty()) {
        options.statsCode = request.statsCode;
    }
    if (!box) {
        return hud->showMessage(request.caption, request.text, answers, std::move(effects), icons, std::move(options));
    }
    box->show(request.caption, request.text, answers, std::move(effects), icons, std::move(options), nullptr);
    return box;
}

/// The system's first preferred language, which the translator settles on at the first start.
std::string systemLanguage(const Device& device) {
    const auto languages = device.systemInfo().preferredLanguages;
    return languages.empty() ? std::string() : languages.front();
}

/// The call, made only while the root that holds the lifetime token lives: a load may finish after it is gone.
template <typename Call>
auto guarded(const std::shared_ptr<int>& lifetime, Call call) {
    // The token is held weakly, so a pending load does not keep it alive. The wrapped call may
    // capture a bare this, because it is not entered after the token has expired.
    return [alive = std::weak_ptr<int>(lifetime), call = std::move(call)](auto&&... arguments) {
        if (!alive.expired()) {
            call(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace

// Does not own the root. create() sets it and the destructor clears it.
StarApp* StarApp::app = nullptr;

StarApp::StarApp() = default;

StarApp::~StarApp() {
    // The reverse of the order of creation: the screen's pages use everything else.
    if (screen) {
        screen->removeFromParent();
    }
    screen.reset();
    pool.reset();
    commands.reset();
    translator.reset();
    soundPlayer.reset();
    account.reset();
    http.reset();
    Assets::shutdown();
    gui.reset();
    // Cleared only if it still points here, so that destroying an older root does not wipe the
    // pointer to a newer one.
    if (app == this) {
        app = nullptr;
    }
}

// start() runs after construction rather than inside it, so the root already has a shared owner
// and app already points to it when the first child is added and the first load begins.
std::shared_ptr<StarApp> StarApp::create() {
    auto root = std::make_shared<StarApp>();
    app = root.get();
    root->start();
    return root;
}

// Needs Main::self to be set. The gui environment comes before the loading screen, and the loading
// screen before both loads, whose callbacks use it without a check.
void StarApp::start() {
    auto& main = *Main::self;
    gui = std::make_unique<GuiEnvironment>(
        GuiEnvironment::Setup{.loop = main.device().loop(),
                              .random = main.random(),
                              .sizes = main.sizeManager,
                              .texture = [](std::string_view key) { return Assets::texture(key); },
                              .frames = [](std::string_view key) { return Assets::frames(key); },
                              .mods = [] { return Assets::modsManager(); }});
    http = std::make_unique<Http>(main.device().loop());
    loadingScreen = AppPreloader::create(main.sizeManager, [] {
        if (Main::self != nullptr) {
            Main::self->showConsole();
        }
    });
    addChild(loadingScreen);
    loadingScreen->registerTouchListener();

    auto& device = main.device();
    // The loading screen's own pictures have a separate loader, apart from the main art, so they
    // can appear while that is still on its way. The loader is a member because its completion
    // reads the pictures from it.
    preloaderPictures =
        std::make_unique<AssetLoader>(main.files(), device.loop(), device.imageDecoder(), device.audio(),
                                      [&log = main.log()](std::string_view line) { log.write(line); });
    preloaderPictures->enqueueFolder(std::string(AppPreloader::pictureFolder));
    preloaderPictures->loadQueue(
        {.onComplete = guarded(lifetime, [this] { loadingScreen->takePictures(*preloaderPictures); })});

    // Progress, completion and error all return to this root through guarded(). Completion leads
    // to onAssetsLoadComplete(), which creates the remaining services.
    Assets::init({.files = main.files(),
                  .loop = device.loop(),
                  .decoder = device.imageDecoder(),
                  .audio = device.audio(),
                  .withSound = main.config.doesGameHaveSound,
                  .log = [&log = main.log()](std::string_view line) { log.write(line); }},
                 -1,
                 {.onProgress = guarded(lifetime, [this](double ratio) { onAssetsLoadProgress(ratio); }),
                  .onComplete = guarded(lifetime, [this] { onAssetsLoadComplete(); }),
                  .onError = guarded(lifetime, [this](const std::string& error) { onAssetsLoadError(error); })});
}

void StarApp::onAssetsLoadProgress(double ratio) {
    loadingScreen->showPercentage(ratio);
}

void StarApp::onAssetsLoadError(const std::string& /*error*/) {}

// Runs once the first art is in, and the order matters. The scales and asset variables are set
// before anything is built from them; the account precedes the sound player and translator, which
// read their settings through it; the screen comes last, as its pages use the rest.
void StarApp::onAssetsLoadComplete() {
    auto& main = *Main::self;
    main.setupScales();
    Assets::setVariables();
    // Images made from here on take the frames of the art just loaded.
    gui->forgetFrames();
    auto& device = main.device();
    // The hooks capture this and may fire while screen is still null, so the functions they lead
    // to must work without a page manager.
    account = std::make_unique<PlayersAccount>(
        main.config, main.files(), main.log(), device.loop().clock(), main.random(),
        PlayersAccount::Hooks{
            .reportError = reportStorageError,
            .openStorageSettings = [this](const StorageError& error) { tellOfSaveFailure(error); },
            .savedAfterAll = [this] { tellSavedAfterAll(); },
            .tellOfKeptProgress = [this](KeptProgress kept,
                                         const StorageError& error) { tellOfKeptProgress(kept, error); }});
    Assets::modsManager()->setPreviousSelectedMod(account->getParamOfName("lastPlayedMod", ModsManager::noMod));
    // This and writeParam look the account up at each call instead of capturing it, and both the
    // sound player and the translator receive copies.
    const auto readParam = [](std::string_view name, std::string_view fallback) {
        return PlayersAccount::account->getParamOfName(name, fallback);
    };
    const auto writeParam = [](std::string_view name, std::string_view value) {
        PlayersAccount::account->setParamOfName(name, value);
    };
    soundPlayer = std::make_unique<SoundPlayer>(SoundPlayer::Setup{
        .doesGameHaveSound = main.config.doesGameHaveSound,
        .soundExists = [](std::string_view name) { return Assets::manager()->sound(name) != nullptr; },
        .play =
            [&device](std::string_view name, double volume, double pan) {
                // A name without a loaded sound is skipped silently.
                if (const auto sound = Assets::manager()->sound(name)) {
                    device.audio().play(*sound, volume, pan);
                }
            },
        .readParam = readParam,
        .writeParam = writeParam,
        .random = main.random()});
    soundPlayer->init();
    // Shared because it has two users: the translator gets a reader made from it, and
    // mayTellAtStart() asks it whether files are still being read.
    translationFiles = std::make_shared<ExternalTranslationsManager>(main.files(), device.loop());
    // The menu commands read the translator, so it comes first.
    translator = std::make_unique<Translator>(
        Translator::Setup{.builtInRows = builtInPhraseRows(main.config.addresses),
                          .readParam = readParam,
                          .writeParam = writeParam,
                          .systemLanguage = [&device] { return systemLanguage(device); },
                          .loadTranslationFiles = ExternalTranslationsManager::readerOf(translationFiles)});
    // Translator, account and http are dereferenced here, so all three must exist by now. The
    // destructor drops the commands before any of them for the same reason.
    commands = std::make_unique<MenuCommandsPerformer>(MenuCommandsPerformer::Setup{
        .config = main.config,
        .storeLinks = main.multiplatformManager,
        .translator = *translator,
        .account = *account,
        .browser = device.browser(),
        .clipboard = device.clipboard(),
        .http = *http,
        .log = main.log(),
        .random = main.random(),
        .showMessage = [](MessageRequest request) { showMessageRequest(std::move(request)); },
        .showKeyboard =
            [](KeyboardRequest request) {
                // Translates the plain request into the parameters of a page, so the menu commands
                // need not know the page classes.
                PageParams params;
                params.caption = std::move(request.caption);
                params.text = std::move(request.text);
                params.maxStringLength = request.maxLength;
                params.onComplete = std::move(request.onDone);
                MainHUD::hud->showPageOfClass<KeyboardPanel>(std::move(params), MainHUD::forgetStack);
            },
        .captureScreen = [&device] { return device.display().drawToBitmap(); },
        .showCredits = [] { MainHUD::hud->showPageOfClass<CreditsPage>({}, MainHUD::forgetStack); },
        .globalGameName =
            [] {
                // The screen is looked up when the command runs, since it does not exist yet while
                // the commands are being built. Until then the name is empty.
                const auto* screen = NewGameScreen::screen;
                return screen != nullptr ? screen->worldsController.globalGameName : std::string();
            },
        .currentWorldNameId = []() -> std::optional<std::string> {
            const auto* screen = NewGameScreen::screen;
            if (screen == nullptr || !screen->currentWorld) {
                return std::nullopt;
            }
            return screen->currentWorld->getMyName();
        },
        .currentWorldSave = []() -> std::optional<SaveArray> {
            const auto* screen = NewGameScreen::screen;
            if (screen == nullptr || !screen->currentWorld) {
                return std::nullopt;
            }
            // World types count from 1 and saves from 0, so world type 1 reads save 0.
            return PlayersAccount::account->newSavedGame().getBigSaveArOfId(screen->currentWorld->worldTypeId - 1);
        }});
    pool = std::make_unique<MyPool>();
    // The new screen joins the display list and starts its session before the loading screen is
    // taken away.
    screen = NewGameScreen::create();
    addChild(screen);
    screen->checkGDPRAndStartSession();
    hidePreloader();
    main.placeConsole();
}

// Either refills the box that still stands or stores the error for later. Two failures before the
// first suitable frame give one box, which tells of the later one, since both the error and the
// watch are replaced.
void StarApp::tellOfSaveFailure(const StorageError& error) {
    // A box that still stands takes the news: a second one would need a second OK, and the first would go on telling
    // what may no longer be so.
    if (const auto box = standingSaveBox()) {
        showSaveBox(saveFailureMessage(error, Main::self->files().folders().storage.string()), box);
        return;
    }
    // The account's first flush comes before there is a screen, and pages still to be made would cover the box:
    // it waits for the first frame that leaves no page to make.
    untoldSaveFailure = error;
    untoldSaveFailureWatch = Main::self->device().display().onFrame([this](double) {
        if (!mayTellAtStart() || !untoldSaveFailure) {
            return;
        }
        // The error is taken out and the watch cancelled before the box is shown, so one failure
        // is not told again on the next frame.
        const StorageError told = *std::exchange(untoldSaveFailure, std::nullopt);
        untoldSaveFailureWatch.cancel();
        showSaveBox(saveFailureMessage(told, Main::self->files().folders().storage.string()), nullptr);
    });
}

// If no box about saving stands, nothing is shown: a failure that was still waiting, or whose box
// was closed, needs no correction.
void StarApp::tellSavedAfterAll() {
    // A failure still waiting to be told is no longer so.
    untoldSaveFailure.reset();
    untoldSaveFailureWatch.cancel();
    if (const auto box = standingSaveBox()) {
        showSaveBox(savedAfterAllMessage(), box);
    }
}

// Compares the box's message count with the one noted in showSaveBox(). If the count was 4 then
// and is 5 now, the box has been reused for something else and must not be overwritten.
std::shared_ptr<MessageBox> StarApp::standingSaveBox() const {
    const auto box = saveBox.lock();
    // A box closed and filled again holds another message; one that a world start dropped stands nowhere.
    if (!box || !box->isVisible() || box->messagesShown() != saveBoxMessage || MainHUD::hud == nullptr ||
        std::ranges::find(MainHUD::hud->messageBoxes(), box) == MainHUD::hud->messageBoxes().end()) {
        return nullptr;
    }
    return box;
}

// The count is read after showing, so it includes this very message. Without a page manager
// nothing is shown, and the empty pointer makes standingSaveBox() return none.
void StarApp::showSaveBox(MessageRequest request, const std::shared_ptr<MessageBox>& box) {
    const auto shown = showMessageRequest(std::move(request), box);
    saveBox = shown;
    saveBoxMessage = shown ? shown->messagesShown() : 0;
}

// Unlike save failures, these notices queue up and are all told, in the order they came. Each call
// replaces the watch, and one watch is enough to empty the whole list.
void StarApp::tellOfKeptProgress(KeptProgress kept, const StorageError& error) {
    // Told at opening, before there is a screen, it waits as a failure to save does.
    untoldKeptProgress.push_back(keptProgressMessage(kept, error, Main::self->files().folders().storage.string()));
    untoldKeptProgressWatch = Main::self->device().display().onFrame([this](double) {
        if (!mayTellAtStart()) {
            return;
        }
        untoldKeptProgressWatch.cancel();
        // The list is swapped out before the loop, so a notice added while the boxes are being
        // shown goes to the fresh list and cannot disturb the iteration. Cancelling first likewise
        // leaves alone a watch set during the loop.
        for (auto& request : std::exchange(untoldKeptProgress, {})) {
            showMessageRequest(std::move(request));
        }
    });
}

// The pointer checks matter because this may be asked before the first load has completed, when
// neither the page manager nor the translation reader need exist.
bool StarApp::mayTellAtStart() const {
    return MainHUD::hud != nullptr && MainHUD::hud->queuedPages() == 0 && translationFiles &&
           !translationFiles->isReading();
}

// The first half of a world change; continueAfterTextureSwapping() does the rest when the load
// completes. World id and skin are kept in members because the load outlasts this call, and the
// skin is copied so that the caller's record need not last as long.
void StarApp::switchMergedArt4World(std::int32_t wid, const SkinRecord& skinOb) {
    nextWorldId = wid;
    nextSkin = std::make_shared<const SkinRecord>(skinOb);
    // The loading screen goes up before the game screen is emptied. The screen object itself stays
    // in the list and loses its listeners, children and world, to be filled again after the load.
    showPreloader();
    screen->removeListeners();
    screen->removeChildren();
    screen->clearCurrentWorld();
    Assets::switchMergedArt4World(
        wid, *nextSkin,
        {.onProgress = guarded(lifetime, [this](double ratio) { onAdditionalAssetsLoadProgress(ratio); }),
         .onComplete = guarded(lifetime, [this] { onAdditionalAssetsLoadComplete(); }),
         .onError = guarded(lifetime, [this](const std::string& error) { onAdditionalAssetsLoadError(error); })});
}

void StarApp::onAdditionalAssetsLoadProgress(double ratio) {
    loadingScreen->showPercentage(ratio);
}

void StarApp::onAdditionalAssetsLoadError(const std::string& /*error*/) {}

void StarApp::onAdditionalAssetsLoadComplete() {
    continueAfterTextureSwapping();
}

// The second half of a world change. Variables and frames are renewed first, as everything built
// below draws on the new art; the world starts once pools and listeners are back, and the loading
// screen goes last.
void StarApp::continueAfterTextureSwapping() {
    Assets::setVariables();
    // Images made from here on take the frames of the art just loaded.
    gui->forgetFrames();
    // Replaced before rebuildPools(), so that what the screen rebuilds does not meet a pool filled
    // under the previous art.
    pool = std::make_unique<MyPool>();
    // Drops the registrations left by the removed pages. Done after rebuildPools(), this would
    // also wipe those made during the rebuild.
    translator->unregisterAllTexts();
    translator->unregisterAllImages();
    screen->rebuildPools();
    screen->createListeners();
    screen->startPreloadedWorld(nextWorldId);
    hidePreloader();
}

// The percentage is reset before the screen is added, or it would come up with the figure of the
// last load. Pairs with hidePreloader(), which undoes both the adding and the listener.
void StarApp::showPreloader() {
    loadingScreen->showPercentage(0);
    addChild(loadingScreen);
    loadingScreen->registerTouchListener();
}

void StarApp::hidePreloader() {
    loadingScreen->removeFromParent();
    loadingScreen->unregisterTouchListener();
}

// The loading screen is resized even while off the display list, because the next world change
// shows the same object again. The game screen is missing until the first load completes.
void StarApp::react2Resize() {
    loadingScreen->react2Resize();
    if (screen) {
        screen->react2Resize();
    }
}

// Before there is a game screen the key counts as not handled; the wheel follows the same rule.
bool StarApp::handleKeyDown(KeyEvent& event) {
    return screen ? screen->handleKeyDown(event) : false;
}

bool StarApp::handleMouseWheel(const WheelEvent& event) {
    return screen ? screen->handleMouseWheel(event) : false;
}

} // namespace tally
