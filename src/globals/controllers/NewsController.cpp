// The news feed: the request, the shown list built from the document or the built-in one, and the read marker.
#include "globals/controllers/NewsController.h"

#include "MainConfig.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "saves/SaveArray.h"

#include <nlohmann/json.hpp>

namespace tally {

namespace {

// Fetches the news document and steps through the items that suit this game. A usable reply goes
// from onResponse through showDocument, and a failure goes through fail to initFallBack; both
// routes end in initNewsAr, which rebuilds the lists and picks the starting item. The read marker
// lastNewsUIDRead is the only state saved here beyond the base part. It should be loaded before a
// list is built, because the starting item is chosen by comparing against it.
constexpr int reservedSlots = 4;

std::string describeFailure(const HttpResponse& response) {
    switch (response.failure) {
    case HttpResponse::Failure::none:
        // Reached when a reply did arrive but its status was not 200, so a missing page gives
        // "status 404".
        return "status " + std::to_string(response.status);
    case HttpResponse::Failure::invalidAddress:
        return "invalid address: " + response.error;
    case HttpResponse::Failure::network:
        return "input/output error: " + response.error;
    case HttpResponse::Failure::security:
        return "security error: " + response.error;
    case HttpResponse::Failure::tooLarge:
        return "body too large: " + response.error;
    }
    return response.error;
}

} // namespace

void NewsController::loadNews(Http& http, DebugLog& log, const MainConfig& config) {
    // Set before the request goes out, because onResponse ignores a good reply in any other phase.
    phase = LoadingPhase::started;
    if (config.addresses.newsAddress.empty()) {
        fail(log, "no news address is set", config);
        return;
    }
    // The log outlives the in-game screen, which owns this controller and so the request.
    request = http.get(config.addresses.newsAddress,
                       [this, &log, config](const HttpResponse& response) { onResponse(response, log, config); });
}

void NewsController::onResponse(const HttpResponse& response, DebugLog& log, const MainConfig& config) {
    if (response.failure != HttpResponse::Failure::none || response.status != 200) {
        fail(log, describeFailure(response), config);
        return;
    }
    // A list put in place by showDocument or initFallBack during the request has already moved the
    // phase on, and a good reply that comes later must not replace it.
    if (phase != LoadingPhase::started) {
        return;
    }
    const auto document = parseJson(response.body);
    if (!document) {
        fail(log, "the body is not JSON", config);
        return;
    }
    if (!showDocument(*document, config)) {
        fail(log, "the document has no news list", config);
    }
}

void NewsController::fail(DebugLog& log, const std::string& details, const MainConfig& config) {
    log.write("News could not be loaded (" + details + "); showing the built-in list");
    phase = LoadingPhase::endedWithError;
    initFallBack(config);
}

bool NewsController::showDocument(const nlohmann::json& document, const MainConfig& config) {
    auto items = readNewsDocument(document);
    if (!items) {
        return false;
    }
    phase = LoadingPhase::endedWithSuccess;
    initNewsAr(std::move(*items), config);
    return true;
}

void NewsController::initFallBack(const MainConfig& config) {
    // hasNewNews reports unread items only in this phase, so the built-in list counts as loaded
    // even after a failed request.
    phase = LoadingPhase::endedWithSuccess;
    initNewsAr(readNewsDocument(buildFallbackNewsDocument(config)).value_or(std::vector<NewsItem>{}), config);
}

void NewsController::initNewsAr(std::vector<NewsItem> items, const MainConfig& config) {
    newsObjsAr.clear();
    newsObjsAr2Show.clear();
    for (auto& item : items) {
        auto shared = std::make_shared<NewsItem>(std::move(item));
        if (isNewsValid(*shared, config.gameId)) {
            // Both lists share the item, so the answers cut here are gone from newsObjsAr too.
            cutAnswersFromAnotherPlatforms(*shared, config.platform);
            newsObjsAr2Show.push_back(shared);
        }
        newsObjsAr.push_back(std::move(shared));
    }
    totalNews = static_cast<std::int32_t>(newsObjsAr2Show.size());
    // Stays in force when everything has been read, so the last item is shown again. An empty list
    // gives -1, which getCurrentNewsObject answers with null.
    currentlyShownNewsId = totalNews - 1;
    // The first unread item in document order comes first, not the one with the smallest number.
    for (std::int32_t index = 0; index < totalNews; ++index) {
        // With items numbered 7, 3, 9 and a marker of 5 this stops at index 0; with a marker of 7
        // it passes 7 and 3 and stops at index 2.
        if (newsObjsAr2Show[static_cast<std::size_t>(index)]->intuid > lastNewsUIDRead) {
            currentlyShownNewsId = index;
            break;
        }
    }
}

const NewsItem* NewsController::getCurrentNewsObject() {
    if (currentlyShownNewsId < 0 || currentlyShownNewsId >= totalNews) {
        return nullptr;
    }
    const auto& item = *newsObjsAr2Show[static_cast<std::size_t>(currentlyShownNewsId)];
    // Stepping back to an older item never lowers the marker. As it is a single number, showing
    // item 9 also makes an unshown item 3 count as read.
    lastNewsUIDRead = std::max(lastNewsUIDRead, item.intuid);
    return &item;
}

const NewsItem* NewsController::getNextNews() {
    currentlyShownNewsId = totalNews > 0 ? (currentlyShownNewsId + 1) % totalNews : 0;
    return getCurrentNewsObject();
}

const NewsItem* NewsController::getPrevNews() {
    // Adding totalNews first keeps the remainder from going negative: from index 0 of 3 items, (0
    // + 3 - 1) % 3 gives 2. The test for an empty list avoids a division by zero.
    currentlyShownNewsId = totalNews > 0 ? (currentlyShownNewsId + totalNews - 1) % totalNews : 0;
    return getCurrentNewsObject();
}

bool NewsController::hasNewNews() const {
    if (phase != LoadingPhase::endedWithSuccess || newsObjsAr2Show.empty()) {
        return false;
    }
    return newsObjsAr2Show.back()->intuid > lastNewsUIDRead;
}

int NewsController::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index++, lastNewsUIDRead);
    return ar.setZeros(index, reservedSlots);
}

int NewsController::loadFromAr(const SaveArray& ar, int nxtId) {
    const int index = PlayersDataController::loadFromAr(ar, nxtId);
    lastNewsUIDRead = ar.intAt(index);
    // Skips the marker and the four zeros that save2Ar wrote; any other step would shift the
    // blocks of all later controllers.
    return index + 1 + reservedSlots;
}

} // namespace tally
