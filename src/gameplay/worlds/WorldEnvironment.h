// What a world reads of the running game: the clocks, the loop, the configuration, the screen geometry, the
// account, the world catalogue and the main HUD's message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class Clock;
class EventLoop;
class PlayersAccount;
class StageSizeManager;
class World;
class WorldsController;
struct MainConfig;

/// A message box as a world asks for one; captions and texts are translation ids, translated when shown.
struct WorldMessage {
    std::string caption;
    std::string text;
    std::vector<std::string> answers;
    /// One per answer; an empty one, or a missing one, only closes the box.
    std::vector<std::function<void()>> effects;
    /// Frames of the button icon sheet, -1 for none; empty for no icons.
    std::vector<int> icons;
    /// Names the message in the analytics events of message boxes.
    std::optional<std::string> statsCode;
    /// A coloured message's text in place of `text`: pieces, each shown in the tint of the same place (0xRRGGBB).
    std::vector<std::string> textPieces;
    std::vector<std::uint32_t> pieceColors;
};

/// A world is built by a catalogue factory that takes only its containers, deep inside the in-game screen, so it
/// finds the running game here. Whoever runs worlds (the in-game screen, or a test) makes one and keeps it for as
/// long as a world lives; the constructor publishes it and the destructor withdraws it.
class WorldEnvironment {
public:
    struct Setup {
        Clock& clock;
        EventLoop& loop;
        const MainConfig& config;
        const StageSizeManager& sizes;
        PlayersAccount& account;
        /// The one catalogue of the run.
        const WorldsController& catalogue;
        std::function<void(WorldMessage)> showMessage;
        /// Shows a message with its text in tinted pieces; such a box has no close function and no face.
        std::function<void(WorldMessage)> showColoredMessage;
        std::function<void()> closeAllMessages;
        /// Empties the main HUD's back stack of pages.
        std::function<void()> clearPageStack;
        /// Opens the debug console and writes the lines to it.
        std::function<void(const std::vector<std::string>&)> showConsoleLines;
        /// Whether a page (other than one that lets tutorials through) or a message box is showing.
        std::function<bool()> hasOpenPageOrMessage;
        /// The code of the skin whose art is loaded; a world built without one takes its first skin's.
        std::function<std::string()> workingSkinCode;
        /// Whether the news list has news that the player has not read.
        std::function<bool()> hasNewNews;
        /// Opens the news page with an empty record, emptying the back stack.
        std::function<void()> openNewsPage;
        /// Opens the "do you like the game" messages.
        std::function<void()> showRateGameRequest;
        /// Opens the framework's in-game menu for the world, emptying the back stack.
        std::function<void(World&)> openWorldMenu;
        /// Opens the gifts panel for the world, emptying the back stack.
        std::function<void(World&)> openGiftsPanel;
        /// Marks the world of this id unlocked in the worlds record.
        std::function<void(std::int32_t worldId)> unlockWorld;
    };

    static WorldEnvironment* current;

    /// The published environment; a world without one is a programming error.
    [[nodiscard]] static WorldEnvironment& get();

    explicit WorldEnvironment(Setup setup);
    ~WorldEnvironment();
    WorldEnvironment(const WorldEnvironment&) = delete;
    WorldEnvironment& operator=(const WorldEnvironment&) = delete;

    [[nodiscard]] Clock& clock() const { return services.clock; }
    [[nodiscard]] EventLoop& loop() const { return services.loop; }
    [[nodiscard]] const MainConfig& config() const { return services.config; }
    [[nodiscard]] const StageSizeManager& sizes() const { return services.sizes; }
    [[nodiscard]] PlayersAccount& account() const { return services.account; }
    [[nodiscard]] const WorldsController& catalogue() const { return services.catalogue; }

    void showMessage(WorldMessage message) const;
    void showColoredMessage(WorldMessage message) const;
    void closeAllMessages() const;
    void clearPageStack() const;
    void showConsoleLines(const std::vector<std::string>& lines) const;
    [[nodiscard]] bool hasOpenPageOrMessage() const;
    /// Empty when the game has not told.
    [[nodiscard]] std::string workingSkinCode() const;
    [[nodiscard]] bool hasNewNews() const;
    void openNewsPage() const;
    void showRateGameRequest() const;
    void openWorldMenu(World& world) const;
    void openGiftsPanel(World& world) const;
    void unlockWorld(std::int32_t worldId) const;

private:
    Setup services;
};

} // namespace tally
