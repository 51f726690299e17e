// The news list built into the program, shown whenever the maker's document cannot be had.
#include "MainConfig.h"
#include "globals/controllers/NewsItem.h"

#include <nlohmann/json.hpp>

namespace tally {

namespace {

// Items for the maker's other games stay in the list, so that one document serves every game; this game shows
// only the two meant for all of them. The links are this build's settings and are filled in below.
constexpr const char* fallbackNews = R"json({
  "news": [
    {
      "uid": "harbour_season",
      "games": ["14"],
      "excludedgames": [""],
      "isObsolete": "false",
      "startDate": "2026-01-05",
      "caption": {"en": "The harbour season is open", "ru": "Сезон в гавани открыт"},
      "message": {
        "en": "New ships wait at the quay. Load them before the tide turns.",
        "ru": "У причала ждут новые корабли. Загрузите их, пока не сменился прилив."
      }
    },
    {
      "uid": "players_community",
      "games": ["all"],
      "isObsolete": "false",
      "startDate": "2026-01-12",
      "caption": {
        "en": "Join the players' community",
        "ru": "Присоединяйтесь к сообществу игроков",
        "uk": "Приєднуйтеся до спільноти гравців"
      },
      "message": {
        "en": "Share the phrases you are proud of, ask for a nudge on a hard number and hear about new puzzles first.",
        "ru": "Делитесь фразами, которыми гордитесь, просите подсказку для трудного числа и первыми узнавайте о новых головоломках.",
        "uk": "Діліться фразами, якими пишаєтеся, просіть підказку до важкого числа й першими дізнавайтеся про нові головоломки."
      },
      "answers": [
        {"text": {"en": "JOIN", "ru": "ВОЙТИ", "uk": "ДОЛУЧИТИСЯ"}, "link": ""}
      ]
    },
    {
      "uid": "more_games",
      "games": ["all"],
      "isObsolete": "false",
      "startDate": "2026-01-19",
      "caption": {"en": "More games from us", "ru": "Другие наши игры", "uk": "Інші наші ігри"},
      "message": {
        "en": "If you like playing with words and numbers, have a look at the other games we make.",
        "ru": "Если вам нравится играть словами и числами, загляните в другие наши игры.",
        "uk": "Якщо вам подобається гратися словами й числами, загляньте до інших наших ігор."
      },
      "answers": [
        {"text": {"en": "App Store"}, "link": "", "platforms": ["all"], "excludedplatforms": ["Google"]},
        {"text": {"en": "Google Play"}, "link": "", "platforms": ["all"], "excludedplatforms": ["Apple"]}
      ]
    },
    {
      "uid": "garden_update",
      "games": ["27"],
      "excludedgames": [""],
      "isObsolete": "false",
      "startDate": "2026-01-26",
      "caption": {"en": "The garden grows", "ru": "Сад растёт"},
      "message": {
        "en": "Three new flower beds and a greenhouse are ready for planting.",
        "ru": "Три новые клумбы и теплица готовы к посадке."
      }
    },
    {
      "uid": "station_opening",
      "games": ["41"],
      "excludedgames": [""],
      "isObsolete": "false",
      "startDate": "2026-02-02",
      "caption": {"en": "A new station opens", "ru": "Открывается новая станция"},
      "message": {
        "en": "Trains now stop in the valley. Build the line further north.",
        "ru": "Поезда теперь останавливаются в долине. Проложите линию дальше на север."
      }
    }
  ]
})json";

} // namespace

// Parses the text anew on each call, so the links are written into a copy that belongs to the
// caller. The result goes through readNewsDocument just as a downloaded document does, so the
// built-in text has to keep to the same format. Malformed JSON in it would make parse throw, and
// that would surface only when the built-in list is needed.
nlohmann::json buildFallbackNewsDocument(const MainConfig& config) {
    auto document = nlohmann::json::parse(fallbackNews);
    // Has to be a reference: with a copy, the links below would be lost when the function returns.
    auto& news = document["news"];
    // Items are addressed by position, with players_community at 1 and more_games at 2, so adding
    // or moving an entry in the text means changing these indexes too. A wrong index need not
    // fail, because operator[] on a mutable document creates what is absent: news[0] has no
    // answers, so writing there would give harbour_season an answer made of a link and no text.
    news[1]["answers"][0]["link"] = config.addresses.communityInvite;
    // The order follows the answers in the text: 0 is the App Store one, which excludes Google,
    // and 1 is the Google Play one, which excludes Apple. Swapping them would put each store's
    // link under the other's label. Both are filled in on every platform, since initNewsAr leaves
    // the choice to cutAnswersFromAnotherPlatforms afterwards.
    news[2]["answers"][0]["link"] = config.storeLinks.developerPageApple;
    news[2]["answers"][1]["link"] = config.storeLinks.developerPageGoogle;
    return document;
}

} // namespace tally
