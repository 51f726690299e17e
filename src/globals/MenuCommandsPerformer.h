// The commands that leave the game: links, e-mail, shares, the screenshot post and the player's post name.
#pragma once

#include "globals/MessageRequest.h"
#include "globals/controllers/PlayerRequestsController.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Subscription.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

namespace tally {

class Browser;
class Clipboard;
class DebugLog;
class Http;
class MultiplatformManager;
class PlayersAccount;
class Random;
class SaveArray;
class Translator;
struct HttpResponse;
struct MainConfig;

/// The on-screen keyboard asked for a text.
struct KeyboardRequest {
    std::string caption;
    std::string text;
    std::int32_t maxLength = 0;
    std::function<void(const std::string&)> onDone;
};

class MenuCommandsPerformer {
public:
    /// What the commands use. The interface and the world reach in through the functions, so the commands need
    /// neither to exist first.
    struct Setup {
        const MainConfig& config;
        const MultiplatformManager& storeLinks;
        const Translator& translator;
        PlayersAccount& account;
        Browser& browser;
        Clipboard& clipboard;
        Http& http;
        DebugLog& log;
        Random& random;
        ShowMessage showMessage;
        std::function<void(KeyboardRequest)> showKeyboard;
        /// The whole stage as it is drawn now, in screen pixels.
        std::function<Bitmap()> captureScreen;
        std::function<void()> showCredits;
        /// The world catalogue's name of the game, which the in-game screen keeps.
        std::function<std::string()> globalGameName;
        /// The name id of the running world; none before a world has started.
        std::function<std::optional<std::string>()> currentWorldNameId;
        /// The running world's save array, the better of its slot and its file; none without a world.
        std::function<std::optional<SaveArray>()> currentWorldSave;
    };

    /// The one instance while it lives.
    static MenuCommandsPerformer* self;

    explicit MenuCommandsPerformer(Setup setup);
    ~MenuCommandsPerformer();
    MenuCommandsPerformer(const MenuCommandsPerformer&) = delete;
    MenuCommandsPerformer& operator=(const MenuCommandsPerformer&) = delete;

    /// "privacy", "contact", "moreGames", "rateGame", "discordcodes", "discord" or "reddit"; any other code
    /// opens nothing, silently.
    void openLinkByCode(std::string_view cd);
    /// Opens an http, https or mailto address and reports it to analytics. Addresses come from the news and
    /// from translation files too, so any other kind is logged and left unopened.
    void openLink(const std::string& str);
    /// An e-mail to the maker; subject and body are translated, then percent-encoded.
    void sendEmailWithCaptionAndText(std::string_view cap, std::string_view txt);
    void shareGame2Twitter();
    void shareGame2Facebook();
    void shareText2Facebook(std::string_view txt);
    /// Posts a PNG of the screen to the screenshot webhook and tells the player how it went, once per post.
    void sendScreenshot2Discord();
    void showCreditsMessage();
    void logSaves2Console();
    void copyConsole2Clipboard();
    void sendScore2Discord(std::string_view gameMode, std::string_view scoreText);
    void sendVote2Discord(std::string_view questionId, std::string_view question, std::int32_t variantId,
                          std::int32_t variantsTotal, std::string_view variantName);

    /// What the rate request's dialogue does through these commands: the store page and the feedback mail.
    [[nodiscard]] PlayerRequestsController::Dialogue rateRequestDialogue();

    /// The keyboard that renames the player for his posts.
    void changePlayerName();

    /// The multipart boundary of this run, made at the first post.
    [[nodiscard]] const std::string& getBoundary();

    /// The system clipboard, for pages that copy and paste text.
    [[nodiscard]] Clipboard& clipboard() const { return services.clipboard; }

    /// Posts whose answers have not arrived.
    [[nodiscard]] int postsUnderWay() const { return static_cast<int>(posts.size()); }

private:
    [[nodiscard]] std::string gameName() const;
    [[nodiscard]] std::string gameShareText() const;
    void openShare(const std::string& address);
    void onScreenshotPosted(const HttpResponse& response);
    void showPostFailed();

    Setup services;
    std::string boundary;
    std::list<Subscription> posts;
};

} // namespace tally
