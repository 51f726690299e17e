// The root of the display list: shows the loading screen, creates the shared services and the in-game
// screen once the first art is in, and runs the art switch before every world start.
#pragma once

#include "globals/MessageRequest.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Subscription.h"
#include "saves/StorageError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class AppPreloader;
class AssetLoader;
class ExternalTranslationsManager;
class GuiEnvironment;
class Http;
class MenuCommandsPerformer;
class MessageBox;
class MyPool;
class NewGameScreen;
class PlayersAccount;
class SoundPlayer;
class Translator;
struct KeyEvent;
struct MessageRequest;
struct SkinRecord;
struct WheelEvent;

class StarApp : public DisplayContainer {
public:
    static StarApp* app;

    /// Starts the first load at once; the in-game screen follows when it completes.
    [[nodiscard]] static std::shared_ptr<StarApp> create();
    ~StarApp() override;

    void onAssetsLoadProgress(double ratio);
    void onAssetsLoadComplete();
    void onAssetsLoadError(const std::string& error);
    void onAdditionalAssetsLoadProgress(double ratio);
    void onAdditionalAssetsLoadComplete();
    void onAdditionalAssetsLoadError(const std::string& error);

    void switchMergedArt4World(std::int32_t wid, const SkinRecord& skinOb);
    void continueAfterTextureSwapping();

    void react2Resize();
    bool handleKeyDown(KeyEvent& event);
    bool handleMouseWheel(const WheelEvent& event);

    [[nodiscard]] const std::shared_ptr<AppPreloader>& preloader() const { return loadingScreen; }
    [[nodiscard]] const std::shared_ptr<NewGameScreen>& gameScreen() const { return screen; }
    [[nodiscard]] std::int32_t nxtWorldId2Switch() const { return nextWorldId; }
    /// The one HTTP client of the run.
    [[nodiscard]] Http& httpClient() const { return *http; }

    StarApp();

private:
    void start();
    void showPreloader();
    void hidePreloader();
    /// The storage settings of this system: a box that says the progress could not be saved, why and where.
    void tellOfSaveFailure(const StorageError& error);
    /// Turns a box that says the progress was not saved into one that says it has been.
    void tellSavedAfterAll();
    /// The box that tells of saving while it still stands with that message, else none.
    [[nodiscard]] std::shared_ptr<MessageBox> standingSaveBox() const;
    /// Shows the message in the given box, or in a new one when none, and remembers it as the saving box.
    void showSaveBox(MessageRequest request, const std::shared_ptr<MessageBox>& box);
    /// A box that says that saved progress is kept from this run's saves, over the first page as well.
    void tellOfKeptProgress(KeptProgress kept, const StorageError& error);
    /// Whether a box told at start may come up now: a page still to be made would cover it, and before the
    /// translation files have arrived it would speak English to every player.
    [[nodiscard]] bool mayTellAtStart() const;

    std::shared_ptr<AppPreloader> loadingScreen;
    std::unique_ptr<AssetLoader> preloaderPictures;
    std::int32_t nextWorldId = -1;
    std::shared_ptr<const SkinRecord> nextSkin;
    std::unique_ptr<GuiEnvironment> gui;
    std::unique_ptr<Http> http;
    std::unique_ptr<PlayersAccount> account;
    std::unique_ptr<SoundPlayer> soundPlayer;
    std::unique_ptr<Translator> translator;
    /// The translator's reader, asked whether its files are still on their way.
    std::shared_ptr<ExternalTranslationsManager> translationFiles;
    std::unique_ptr<MenuCommandsPerformer> commands;
    std::unique_ptr<MyPool> pool;
    std::shared_ptr<NewGameScreen> screen;
    /// A failure to save that waits for a frame to be told in.
    std::optional<StorageError> untoldSaveFailure;
    Subscription untoldSaveFailureWatch;
    /// The box last shown about saving, and its message count then.
    std::weak_ptr<MessageBox> saveBox;
    std::uint64_t saveBoxMessage = 0;
    std::vector<MessageRequest> untoldKeptProgress;
    Subscription untoldKeptProgressWatch;
    // Posted completions hold this weakly, so that a load outlived by the root does nothing.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace tally
