/*
 * Checks which news items a player gets to see, which one comes first and what counts as unread,
 * for the built-in list, for handmade JSON documents and for lists fetched over HTTP. Showing an
 * item raises the read marker `lastNewsUIDRead`, and both the first item shown and `hasNewNews`
 * depend on that marker, so the order of calls within a test matters. The HTTP tests run a real
 * clock and event loop against a local server, and nothing arrives unless the loop is turned.
 */
#include "globals/controllers/NewsController.h"

#include "MainConfig.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Http.h"
#include "platform/io/LoopbackServer.h"
#include "platform/loop/EventLoop.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <thread>

namespace tally {
namespace {

using nlohmann::json;

MainConfig onStore(const std::string& platform) {
    MainConfig config;
    config.platform = platform;
    return config;
}

// Returns the numbers in the order of display without moving the read marker, unlike the getters
// that show an item.
std::vector<std::int32_t> shownNumbers(const NewsController& news) {
    std::vector<std::int32_t> numbers;
    for (const auto& item : news.shownNews()) {
        numbers.push_back(item->intuid);
    }
    return numbers;
}

// An answer without a link gives "none", so the result keeps one entry per answer.
std::vector<std::string> answerLinks(const NewsItem& item) {
    std::vector<std::string> links;
    for (const auto& answer : item.answers) {
        links.push_back(answer.link.value_or("none"));
    }
    return links;
}

// The number is given as text because a numeric 32 in the list does not match this game. The item
// is taken by value, so the caller's copy stays unchanged, but a "games" entry it already had is
// replaced.
json forThisGame(json item) {
    item["games"] = {"32"};
    return item;
}

TEST(NewsController, BuiltInListShowsTheTwoItemsForAllGamesWithThisStoresAnswers) {
    const MainConfig google = onStore("Google");
    const std::string apple = google.storeLinks.developerPageApple;
    const std::string play = google.storeLinks.developerPageGoogle;
    struct Case {
        std::string platform;
        std::vector<std::string> storeLinks;
    };
    // Google and Apple each get only their own developer page. The other two stores get both
    // links, Apple's first.
    for (const auto& [platform, storeLinks] :
         {Case{"Google", {play}}, Case{"Apple", {apple}}, Case{"Amazon", {apple, play}}, Case{"Itch", {apple, play}}}) {
        NewsController news;
        news.initFallBack(onStore(platform));
        EXPECT_EQ(shownNumbers(news), (std::vector<std::int32_t>{1, 2})) << platform;
        EXPECT_TRUE(news.hasNewNews());
        const NewsItem* first = news.getCurrentNewsObject();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->intuid, 1);
        EXPECT_EQ(answerLinks(*first), std::vector<std::string>{google.addresses.communityInvite});
        EXPECT_FALSE(first->caption.at("en").empty());
        EXPECT_FALSE(first->caption.at("uk").empty());
        // Stepping on shows item 2 and raises the marker from 1 to 2. That is the number of the
        // last item, so nothing is new any more.
        EXPECT_EQ(answerLinks(*news.getNextNews()), storeLinks) << platform;
        EXPECT_EQ(news.lastNewsUIDRead, 2);
        EXPECT_FALSE(news.hasNewNews());
    }
}

TEST(NewsController, ReadMarkerSurvivesARestartAndDecidesTheFirstItem) {
    NewsController before;
    before.initFallBack(onStore("Google"));
    (void)before.getCurrentNewsObject();
    SaveArray saved;
    // The news block takes six numbers. Written from index 3 it ends at 9, and loading from 3 must
    // return the same 9 for the next block to start in the right place.
    EXPECT_EQ(before.save2Ar(saved, 3), 3 + 6);

    NewsController after;
    EXPECT_EQ(after.loadFromAr(saved, 3), 9);
    after.initFallBack(onStore("Google"));
    EXPECT_EQ(after.lastNewsUIDRead, 1);
    // The value is a position in the list, not an item number: with the marker at 1 the first
    // unread item is number 2, which stands at position 1.
    EXPECT_EQ(after.currentlyShownNewsId, 1) << "the first unread item comes first";
    EXPECT_TRUE(after.hasNewNews());
}

TEST(NewsController, FirstUnreadInDocumentOrderIsShownAndOnlyTheLastItemCountsAsNew) {
    struct Case {
        std::vector<int> numbers;
        int marker;
        int firstShown;
        bool hasNew;
    };
    // With marker 4 the list 5, 3, 9 opens at 5, and its last number, 9, is above the marker, so
    // there is news. With marker 6 the list 9, 3, 5 still opens at the unread 9, but its last
    // number is 5, so nothing counts as new. In the third case all is read and the last item is
    // shown.
    for (const auto& [numbers, marker, firstShown, hasNew] :
         {Case{{5, 3, 9}, 4, 5, true}, Case{{9, 3, 5}, 6, 9, false}, Case{{1, 2}, 2, 2, false}}) {
        json document{{"news", json::array()}};
        for (const int number : numbers) {
            // The number is sent as text here and as a JSON number in other tests; both forms are
            // accepted.
            document["news"].push_back(forThisGame({{"intuid", std::to_string(number)}}));
        }
        NewsController news;
        news.lastNewsUIDRead = marker;
        ASSERT_TRUE(news.showDocument(document, MainConfig{}));
        // This is asked before the item is fetched, because fetching raises the marker it is
        // compared with.
        EXPECT_EQ(news.hasNewNews(), hasNew);
        EXPECT_EQ(news.getCurrentNewsObject()->intuid, firstShown);
    }
}

TEST(NewsController, KeepsOnlyItemsForThisGameAndAnswersForThisStore) {
    // Exclusions count only against "all": an item that names game 32 stays even when 32 is also
    // excluded, and an answer without a platform list ignores its excluded platforms. For obsolete
    // items true, "true" and "1" all drop the item, while "false" keeps it.
    json document{{"news",
                   {
                       {{"uid", "all"}, {"games", {"all"}}},
                       {{"uid", "all but us"}, {"games", {"all"}}, {"excludedgames", {"32"}}},
                       {{"uid", "ours, exclusion unread"}, {"games", {"32"}}, {"excludedgames", {"32"}}},
                       {{"uid", "number is not text"}, {"games", {32}}},
                       {{"uid", "no games"}},
                       {{"uid", "obsolete"}, {"games", {"all"}}, {"isObsolete", true}},
                       {{"uid", "obsolete text"}, {"games", {"all"}}, {"isObsolete", "true"}},
                       {{"uid", "obsolete one"}, {"games", {"all"}}, {"isObsolete", "1"}},
                       {{"uid", "not obsolete"},
                        {"games", {"all"}},
                        {"isObsolete", "false"},
                        {"answers",
                         {
                             {{"link", "kept: no platforms"}, {"excludedplatforms", {"Google"}}},
                             {{"link", "kept: all"}, {"platforms", {"all"}}},
                             {{"link", "cut: other store"}, {"platforms", {"Apple"}}},
                             {{"link", "cut: excluded"}, {"platforms", {"all"}}, {"excludedplatforms", {"Google"}}},
                             {{"link", "kept: ours"}, {"platforms", {"Google"}}},
                         }}},
                   }}};
    NewsController news;
    ASSERT_TRUE(news.showDocument(document, onStore("Google")));
    std::vector<std::string> uids;
    for (const auto& item : news.shownNews()) {
        uids.push_back(*item->uid);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"all", "ours, exclusion unread", "not obsolete"}));
    // Items without a number of their own take their position in the whole document, dropped items
    // included. The three kept ones stand at 0, 2 and 8, so removing an entry from the document
    // would renumber those behind it.
    EXPECT_EQ(shownNumbers(news), (std::vector<std::int32_t>{0, 2, 8})) << "numbered by document position";
    EXPECT_EQ(answerLinks(*news.shownNews().back()),
              (std::vector<std::string>{"kept: no platforms", "kept: all", "kept: ours"}));
}

TEST(NewsController, ValuesOfTheWrongTypeLoseOnlyTheirItemOrAnswer) {
    const json good = forThisGame({{"caption", {{"en", "fine"}}}});
    // Each of the first eight entries has one fault that costs the whole item, such as 1e12, which
    // doesn't fit a 32-bit number. The entry with "games" as plain text is built without
    // `forThisGame`, which would replace that text with a proper list. The ninth loses four of its
    // five answers but stays.
    json document{{"news",
                   {
                       "not a record",
                       forThisGame({{"caption", "not a record"}}),
                       forThisGame({{"message", {{"en", 5}}}}),
                       forThisGame({{"intuid", "five"}}),
                       forThisGame({{"intuid", 1e12}}),
                       forThisGame({{"isObsolete", json::object()}}),
                       forThisGame({{"answers", "none"}}),
                       {{"games", "32"}},
                       forThisGame({{"answers",
                                     {{{"link", 7}},
                                      {{"text", {{"en", "OK"}}}, {"link", "kept"}},
                                      {{"platforms", "all"}},
                                      {{"text", json::array()}},
                                      42}}}),
                       good,
                   }}};
    NewsController news;
    ASSERT_TRUE(news.showDocument(document, MainConfig{}));
    EXPECT_EQ(shownNumbers(news), (std::vector<std::int32_t>{8, 9}));
    EXPECT_EQ(answerLinks(*news.shownNews().front()), std::vector<std::string>{"kept"});

    // A document is refused as a whole when it isn't an object with a "news" array. An empty array
    // under "news" is accepted, as the next test shows.
    for (const json& notNews : {json::array(), json{{"news", {{"games", {"all"}}}}}, json{{"news", "x"}}, json{}}) {
        NewsController other;
        EXPECT_FALSE(other.showDocument(notNews, MainConfig{})) << notNews.dump();
    }
}

TEST(NewsController, EmptyListAndTheSteppingBetweenItems) {
    NewsController empty;
    ASSERT_TRUE(empty.showDocument(json{{"news", json::array()}}, MainConfig{}));
    EXPECT_EQ(empty.currentlyShownNewsId, -1);
    EXPECT_EQ(empty.getNextNews(), nullptr);
    EXPECT_EQ(empty.getPrevNews(), nullptr);
    // Both steps return null on an empty list, yet they leave the position at 0 instead of the
    // initial -1.
    EXPECT_EQ(empty.currentlyShownNewsId, 0);
    EXPECT_FALSE(empty.hasNewNews());

    NewsController news;
    ASSERT_TRUE(news.showDocument(
        json{{"news", {forThisGame({{"intuid", 4}}), forThisGame({{"intuid", 4}}), forThisGame({{"intuid", 7}})}}},
        MainConfig{}));
    // The list starts at position 0, so one step back lands on the last item, number 7, and raises
    // the marker to 7. The step forward wraps to the first 4 and must not lower it again.
    EXPECT_EQ(news.getPrevNews()->intuid, 7) << "backwards from the first wraps round";
    EXPECT_EQ(news.getNextNews()->intuid, 4);
    EXPECT_EQ(news.lastNewsUIDRead, 7) << "the marker only grows";
    NewsController twins;
    twins.showDocument(json{{"news", {forThisGame({{"intuid", 4}}), forThisGame({{"intuid", 4}})}}}, MainConfig{});
    (void)twins.getCurrentNewsObject();
    // The marker stores a number, not an item: after the first 4 is shown, the second 4 is no
    // longer above it.
    EXPECT_FALSE(twins.hasNewNews()) << "showing one of two items with one number marks both";
}

// Members are built in the order declared and destroyed in reverse, so the clock and loop exist
// before the HTTP client and outlive it, and `news` goes before the client it loads through. The
// client is optional so that a test can destroy it early and time that.
struct NewsOverHttp : ::testing::Test {
    SystemClock clock;
    EventLoop loop{clock};
    DebugLog log;
    std::optional<Http> http{std::in_place, loop};
    NewsController news;

    MainConfig fetching(const std::string& address) {
        MainConfig config;
        config.addresses.newsAddress = address;
        return config;
    }

    // Turns the loop in real time until the condition holds or the limit, in milliseconds, has
    // passed. The short sleep keeps the wait from spinning, and the last check lets a condition
    // pass that came true in the final turn.
    bool runUntil(const std::function<bool()>& condition, Milliseconds limit = 10'000) {
        const Milliseconds end = clock.now() + limit;
        while (!condition() && clock.now() < end) {
            loop.runDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Watches only the fixture's own controller; a test that makes another one needs its own
    // condition.
    bool settled() const { return news.loadingPhase() == NewsController::LoadingPhase::endedWithSuccess; }
};

TEST_F(NewsOverHttp, TheMakersNewsArrive) {
    const json document{{"news", {forThisGame({{"uid", "from the web"}})}}};
    LoopbackServer server(LoopbackServer::answerWith(200, document.dump()));
    news.loadNews(*http, log, fetching(server.url("/newgamesnews.json")));
    // The loop has not been turned since the call, so the request can't have finished yet.
    EXPECT_EQ(news.loadingPhase(), NewsController::LoadingPhase::started);
    EXPECT_FALSE(news.hasNewNews()) << "nothing until the list is in";

    ASSERT_TRUE(runUntil([&] { return settled(); }));
    ASSERT_EQ(news.totalNews, 1);
    EXPECT_EQ(news.getCurrentNewsObject()->uid, "from the web");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // request begins with the given line.
    EXPECT_EQ(server.requests().at(0).head.rfind("GET /newgamesnews.json HTTP/1.1\r\n", 0), 0U);
}

TEST_F(NewsOverHttp, AnythingButANewsDocumentGivesTheBuiltInList) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
    };
    // The 404 carries a well-formed news document on purpose: the status alone must be enough to
    // reject it.
    for (const auto& [what, answer] : {Case{"not found", LoopbackServer::answerWith(404, R"({"news": []})")},
                                       Case{"not JSON", LoopbackServer::answerWith(200, "<html>hello</html>")},
                                       Case{"no news list", LoopbackServer::answerWith(200, R"({"items": []})")},
                                       Case{"refused connection", std::nullopt}, Case{"no address", std::nullopt}}) {
        NewsController fresh;
        std::string address;
        // Declared outside the branch so that the server lives until the answer has been handled.
        std::optional<LoopbackServer> server;
        if (answer) {
            server.emplace(*answer);
            address = server->url();
        } else if (std::string(what) != "no address") {
            // The temporary server is gone at the end of this statement, which leaves an address
            // where nothing listens and the connection is refused.
            address = LoopbackServer(LoopbackServer::answerWith(200, "")).url();
        }
        // Cleared for each case, because exactly one log line is expected per failed load.
        log.clear();
        fresh.loadNews(*http, log, fetching(address));
        // The phase also ends with success when the built-in list steps in, so it says that a list
        // is ready, not that the download worked.
        ASSERT_TRUE(runUntil([&] { return fresh.loadingPhase() == NewsController::LoadingPhase::endedWithSuccess; }))
            << what;
        EXPECT_EQ(shownNumbers(fresh), (std::vector<std::int32_t>{1, 2})) << what;
        ASSERT_EQ(log.lines().size(), 1U) << what;
    }
}

TEST_F(NewsOverHttp, AHostThatNeverAnswersHoldsUpNeitherFramesNorTheExit) {
    LoopbackServer stalled("");
    std::optional<NewsController> waiting{std::in_place};
    waiting->loadNews(*http, log, fetching(stalled.url()));
    // Waiting for the request to reach the server makes sure the turns measured below fall in the
    // wait for an answer.
    ASSERT_TRUE(runUntil([&] { return stalled.requests().size() == 1; }));

    Milliseconds slowestTurn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const Milliseconds start = clock.now();
        loop.runDue();
        // Only the loop's own turn is timed; the sleep comes after the measurement.
        slowestTurn = std::max(slowestTurn, clock.now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_LT(slowestTurn, 16) << "one frame's budget";
    EXPECT_EQ(waiting->loadingPhase(), NewsController::LoadingPhase::started);
    EXPECT_EQ(waiting->totalNews, 0);
    EXPECT_FALSE(waiting->hasNewNews());

    const Milliseconds exitStart = clock.now();
    // The controller goes first, with its request still open, and then the client. Neither may
    // wait for the server: together they get 100 ms.
    waiting.reset();
    http.reset();
    EXPECT_LT(clock.now() - exitStart, 100);
}

} // namespace
} // namespace tally
