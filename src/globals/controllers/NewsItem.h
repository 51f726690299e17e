// One news item and its answer buttons, as read from a news document.
#pragma once

#include "globals/Translator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tally {

struct MainConfig;

struct NewsAnswer {
    /// The button's caption by language code.
    PhraseRow text;
    /// Opened in the browser when the button is pressed; none makes the button do nothing.
    std::optional<std::string> link;
    /// Store platform keys, or "all"; none keeps the answer on every platform.
    std::optional<std::vector<std::string>> platforms;
    /// Read only together with `platforms`.
    std::vector<std::string> excludedPlatforms;
};

struct NewsItem {
    std::optional<std::string> uid;
    /// Read tracking: the item is unread while this is above the read marker.
    std::int32_t intuid = 0;
    /// Game ids as decimal text, or "all"; none means the item is for no game.
    std::optional<std::vector<std::string>> games;
    std::vector<std::string> excludedGames;
    bool isObsolete = false;
    PhraseRow caption;
    PhraseRow message;
    std::vector<NewsAnswer> answers;
};

/// The items of a document's "news" array in document order, each numbered by its position where it has no
/// number of its own. An entry holding a value of the wrong type is left out, and so is an answer; none when the
/// document has no "news" array at all.
[[nodiscard]] std::optional<std::vector<NewsItem>> readNewsDocument(const nlohmann::json& document);

/// Whether the item is meant for the game of this id.
[[nodiscard]] bool isNewsValid(const NewsItem& item, std::int32_t gameId);

/// Drops, in place, the answers that name platforms without this store's key.
void cutAnswersFromAnotherPlatforms(NewsItem& item, const std::string& platform);

/// The list shown when the maker's document cannot be had; built with this build's addresses.
[[nodiscard]] nlohmann::json buildFallbackNewsDocument(const MainConfig& config);

} // namespace tally
