// A running game for world tests: clocks, loop, storage, account and screen geometry, with the message boxes,
// page stack and console that a world asks for recorded instead of shown.
#pragma once

#include "MainConfig.h"
#include "StageSizeManager.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "platform/display/DisplayContainer.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/StorageRecord.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Random.h"
#include "saves/StorageError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tally {

/// On a clock of the test's choice; WorldTestEnvironment's stands still until the test moves it.
template <typename ClockType>
struct WorldTestEnvironmentOn {
    explicit WorldTestEnvironmentOn(int width = 960, int height = 960) {
        sizes.gameWidth = width;
        sizes.gameHeight = height;
        sizes.oldGameWidth = width;
        sizes.oldGameHeight = height;
        sizes.screenW = width;
        sizes.screenH = height;
    }

    void resize(int width, int height) {
        sizes.oldGameWidth = sizes.gameWidth;
        sizes.oldGameHeight = sizes.gameHeight;
        sizes.gameWidth = width;
        sizes.gameHeight = height;
    }

    /// The number world's entry, with a world class of the test's choice.
    template <typename WorldClass = World>
    [[nodiscard]] std::shared_ptr<WorldClass> makeWorld() {
        return std::make_shared<WorldClass>(*catalogue.getObOfId(WorldsController::numbersWorldId), back, screen,
                                            front);
    }

    /// A world of another catalogue entry, built the way the in-game screen builds one.
    [[nodiscard]] std::shared_ptr<World> makeWorldOf(const WorldCatalogueEntry& entry) {
        return entry.cls(entry, back, screen, front);
    }

    /// Presses an answer of the last message box, as the player would.
    void answer(const std::string& answerId) {
        ASSERT_FALSE(messages.empty());
        const auto message = messages.back();
        for (std::size_t index = 0; index < message.answers.size(); ++index) {
            if (message.answers[index] == answerId) {
                if (index < message.effects.size() && message.effects[index]) {
                    message.effects[index]();
                }
                return;
            }
        }
        FAIL() << "no answer " << answerId;
    }

    [[nodiscard]] std::vector<std::string> lastAnswers() const {
        return messages.empty() ? std::vector<std::string>{} : messages.back().answers;
    }

    /// The account's record as it is on disk.
    [[nodiscard]] nlohmann::json onDisk() const {
        const auto read = files.readStored(StorageRecord::fileNameOf("G_32_P_Mobile/Saves"));
        return parseJson(read.bytes).value_or(nlohmann::json());
    }

    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    ClockType clock = startingClock();
    EventLoop loop{clock};
    Random random{7};
    MainConfig config{.platform = "Google", .platformGroup = "Mobile", .gameId = 32};
    StageSizeManager sizes{"Mobile", "Google"};
    std::vector<StorageError> storageErrors;
    PlayersAccount account{
        config, files,  log,
        clock,  random, {.reportError = [this](const StorageError& error) { storageErrors.push_back(error); }}};
    WorldsController catalogue;
    /// Without art: every texture is missing, which draws nothing.
    GuiEnvironment gui{{.loop = loop, .random = random, .sizes = sizes, .texture = {}, .frames = {}}};
    bool newsWaiting = false;
    int newsPagesOpened = 0;
    int worldMenusOpened = 0;
    int giftsPanelsOpened = 0;
    bool pageOrMessageOpen = false;
    std::vector<WorldMessage> messages;
    std::vector<std::vector<std::string>> consoles;
    int pageStackClears = 0;
    WorldEnvironment environment{
        {.clock = clock,
         .loop = loop,
         .config = config,
         .sizes = sizes,
         .account = account,
         .catalogue = catalogue,
         .showMessage = [this](WorldMessage message) { messages.push_back(std::move(message)); },
         .closeAllMessages = {},
         .clearPageStack = [this] { ++pageStackClears; },
         .showConsoleLines = [this](const std::vector<std::string>& lines) { consoles.push_back(lines); },
         .hasOpenPageOrMessage = [this] { return pageOrMessageOpen; },
         .workingSkinCode = {},
         .hasNewNews = [this] { return newsWaiting; },
         .openNewsPage = [this] { ++newsPagesOpened; },
         .showRateGameRequest = {},
         .openWorldMenu = [this](World&) { ++worldMenusOpened; },
         .openGiftsPanel = [this](World&) { ++giftsPanelsOpened; }}};
    std::shared_ptr<DisplayContainer> screen = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> back = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> front = std::make_shared<DisplayContainer>();

private:
    /// Midnight UTC at the start of 2026, in a zone two hours east, for the clock that the test moves.
    static ClockType startingClock() {
        if constexpr (std::is_same_v<ClockType, ManualClock>) {
            return ManualClock{1'767'225'600'000.0, 120};
        } else {
            return ClockType{};
        }
    }
};

using WorldTestEnvironment = WorldTestEnvironmentOn<ManualClock>;

} // namespace tally
