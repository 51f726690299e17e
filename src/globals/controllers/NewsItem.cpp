// Reading news items from a document that comes from the web, and the rules that pick the ones for this game.
#include "globals/controllers/NewsItem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tally {

namespace {

using nlohmann::json;

/// The document is outside our hands: a value of the wrong type anywhere in an item makes the item unreadable,
/// and only that item is lost.
struct WrongType {};

// The pointer leads into the document itself, so it is good only while that document lives
// unchanged. A key that is present with a null value is found, not treated as absent: `"link":
// null` reaches textOf and throws, while a record without the key keeps its default.
const json* find(const json& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

// Takes a whole number in any of three spellings: 7, 7.0 and "7" all give 7. A fraction, a value
// outside 32 bits or text with anything besides the number gives none, and it is up to the caller
// to turn that into WrongType.
std::optional<std::int32_t> int32Of(const json& value) {
    if (value.is_number_integer()) {
        // The library counts unsigned values as integers too, so they are split off first. Read as
        // signed 64-bit, 18446744073709551615 would turn into -1 and slip through the range test
        // below.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(number);
            }
            return std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, because casting a double that does not fit is
        // undefined. NaN fails the comparison with its own truncation, and infinity passes that
        // one but fails the range.
        if (std::trunc(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int32_t number = 0;
        const auto* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // Parsing stops quietly at the first character that does not fit, so "12abc" yields 12
        // with no error; only the check that it stopped at the end rejects it. Overflowing text
        // such as "3000000000" is caught by the error code.
        if (!text.empty() && error == std::errc{} && stop == end) {
            return number;
        }
    }
    return std::nullopt;
}

std::string textOf(const json& value) {
    if (!value.is_string()) {
        throw WrongType{};
    }
    return value.get<std::string>();
}

/// Entries that are not strings stay in the document but match no id: ids are compared as text.
std::vector<std::string> idsOf(const json& value) {
    if (!value.is_array()) {
        throw WrongType{};
    }
    std::vector<std::string> ids;
    for (const auto& entry : value) {
        if (entry.is_string()) {
            ids.push_back(entry.get<std::string>());
        }
    }
    return ids;
}

PhraseRow phrasesOf(const json& value) {
    if (!value.is_object()) {
        throw WrongType{};
    }
    PhraseRow row;
    // One phrase that is not a string throws away the whole row, and with it the item or answer
    // being read.
    for (const auto& [language, text] : value.items()) {
        row[language] = textOf(text);
    }
    return row;
}

// Only true, 1, "true" and "1" mean obsolete. Other text, "TRUE" included, and other numbers read
// as false, while null, a list or an object throws.
bool obsoleteOf(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return text == "true" || text == "1";
    }
    if (value.is_number()) {
        return value.get<double>() == 1;
    }
    throw WrongType{};
}

NewsAnswer readAnswer(const json& record) {
    NewsAnswer answer;
    if (const auto* text = find(record, "text")) {
        answer.text = phrasesOf(*text);
    }
    if (const auto* link = find(record, "link")) {
        answer.link = textOf(*link);
    }
    // Absent and empty differ here: without the key the answer stays on every platform, but an
    // empty list names none, so cutAnswersFromAnotherPlatforms drops the answer.
    if (const auto* platforms = find(record, "platforms")) {
        answer.platforms = idsOf(*platforms);
    }
    if (const auto* excluded = find(record, "excludedplatforms")) {
        answer.excludedPlatforms = idsOf(*excluded);
    }
    return answer;
}

NewsItem readItem(const json& record, std::int32_t position) {
    NewsItem item;
    item.intuid = position;
    if (const auto* uid = find(record, "uid")) {
        item.uid = textOf(*uid);
    }
    if (const auto* intuid = find(record, "intuid")) {
        const auto number = int32Of(*intuid);
        // A number that is given but unreadable loses the item; it does not fall back to the
        // position set above.
        if (!number) {
            throw WrongType{};
        }
        item.intuid = *number;
    }
    if (const auto* games = find(record, "games")) {
        item.games = idsOf(*games);
    }
    if (const auto* excluded = find(record, "excludedgames")) {
        item.excludedGames = idsOf(*excluded);
    }
    if (const auto* obsolete = find(record, "isObsolete")) {
        item.isObsolete = obsoleteOf(*obsolete);
    }
    if (const auto* caption = find(record, "caption")) {
        item.caption = phrasesOf(*caption);
    }
    if (const auto* message = find(record, "message")) {
        item.message = phrasesOf(*message);
    }
    if (const auto* answers = find(record, "answers")) {
        if (!answers->is_array()) {
            throw WrongType{};
        }
        for (const auto& entry : *answers) {
            if (!entry.is_object()) {
                continue;
            }
            try {
                // The answer is read completely before it is appended, so a throw leaves no
                // half-filled button in the list.
                item.answers.push_back(readAnswer(entry));
            } catch (const WrongType&) {
                // Only this button is lost; the item keeps its others.
            }
        }
    }
    return item;
}

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

std::optional<std::vector<NewsItem>> readNewsDocument(const json& document) {
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto* news = find(document, "news");
    if (news == nullptr || !news->is_array()) {
        return std::nullopt;
    }
    std::vector<NewsItem> items;
    std::int32_t position = 0;
    for (const auto& entry : *news) {
        if (entry.is_object()) {
            try {
                items.push_back(readItem(entry, position));
            } catch (const WrongType&) {
                // Passed over like an entry that is not a record; it still takes its place in the numbering.
            }
        }
        // Counted for every entry, whatever became of it: in a list of a record, the number 5 and
        // another record, the two records get positions 0 and 2.
        ++position;
    }
    return items;
}

// Exclusions matter only for items addressed to "all". For game 7, games ["all"] with
// excludedGames ["7"] is refused, while games ["7"] is accepted without looking at excludedGames.
bool isNewsValid(const NewsItem& item, std::int32_t gameId) {
    if (item.isObsolete || !item.games) {
        return false;
    }
    const std::string ownId = std::to_string(gameId);
    if (holds(*item.games, "all")) {
        return !holds(item.excludedGames, ownId);
    }
    return holds(*item.games, ownId);
}

void cutAnswersFromAnotherPlatforms(NewsItem& item, const std::string& platform) {
    // True means the answer is dropped. Unlike in isNewsValid, an exclusion also beats a platform
    // named outright: with platforms ["a"] and excludedPlatforms ["a"], the answer is cut on "a".
    std::erase_if(item.answers, [&](const NewsAnswer& answer) {
        if (!answer.platforms) {
            return false;
        }
        const bool named = holds(*answer.platforms, "all") || holds(*answer.platforms, platform);
        return !named || holds(answer.excludedPlatforms, platform);
    });
}

} // namespace tally
