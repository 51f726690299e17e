// The news feed: fetches the maker's news once a run, keeps the items for this game, and remembers what was read.
#pragma once

#include "globals/controllers/NewsItem.h"
#include "globals/controllers/PlayersDataController.h"
#include "platform/loop/Subscription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tally {

class DebugLog;
class Http;
struct HttpResponse;

class NewsController : public PlayersDataController {
public:
    enum class LoadingPhase { notStarted, started, endedWithSuccess, endedWithError };

    /// The highest item number that has been shown; -1 while none has, so that every item counts as unread.
    std::int32_t lastNewsUIDRead = -1;
    /// Index of the current item in the shown list.
    std::int32_t currentlyShownNewsId = 0;
    std::int32_t totalNews = 0;

    /// Starts the one request of the run. Whatever goes wrong (no address, no network, a status other than 200, a
    /// body that is no news document) the built-in list is shown instead and the details go to the log. The
    /// request is cancelled when the controller goes, so a host that never answers holds nothing up.
    void loadNews(Http& http, DebugLog& log, const MainConfig& config);

    /// Builds the shown list from a document; false, changing nothing, when it is no news document.
    bool showDocument(const nlohmann::json& document, const MainConfig& config);
    /// Shows the built-in list.
    void initFallBack(const MainConfig& config);

    /// The current item, which this marks read; none while the list is empty.
    [[nodiscard]] const NewsItem* getCurrentNewsObject();
    /// Step cyclically and return the new current item.
    [[nodiscard]] const NewsItem* getNextNews();
    [[nodiscard]] const NewsItem* getPrevNews();
    /// True when the list is in and its last item is unread; marks nothing.
    [[nodiscard]] bool hasNewNews() const;

    [[nodiscard]] LoadingPhase loadingPhase() const { return phase; }
    /// The shown list, in document order.
    [[nodiscard]] const std::vector<std::shared_ptr<NewsItem>>& shownNews() const { return newsObjsAr2Show; }

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;

private:
    void onResponse(const HttpResponse& response, DebugLog& log, const MainConfig& config);
    void fail(DebugLog& log, const std::string& details, const MainConfig& config);
    void initNewsAr(std::vector<NewsItem> items, const MainConfig& config);

    LoadingPhase phase = LoadingPhase::notStarted;
    std::vector<std::shared_ptr<NewsItem>> newsObjsAr;
    std::vector<std::shared_ptr<NewsItem>> newsObjsAr2Show;
    Subscription request;
};

} // namespace tally
