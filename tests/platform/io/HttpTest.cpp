/*
 * Runs the HTTP client against loopback servers and checks what reaches the completion handlers,
 * when, and how often. Requests start on the test's thread, but their answers arrive only as the
 * test turns the event loop, so a test starts a request, turns the loop until a condition holds,
 * then looks at the response. The server works on a thread of its own and keeps what it received
 * for comparison. The Subscription returned by a request owns its delivery: dropping or cancelling
 * it silences the handler.
 */
#include "platform/io/Http.h"

#include "platform/io/LoopbackServer.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace tally {
namespace {

struct HttpTest : ::testing::Test {
    // The order matters: the loop uses the clock and the client uses the loop, so destruction runs
    // the other way round. The client is optional so that a test can rebuild it with other
    // settings or destroy it early.
    SystemClock clock;
    EventLoop loop{clock};
    std::optional<Http> http{std::in_place, loop};

    /// Turns the loop as the game's frames would, until the condition holds or a generous time is up.
    template <typename Condition>
    bool runUntil(Condition condition, Milliseconds limit = 10'000) {
        const Milliseconds end = clock.now() + limit;
        while (!condition() && clock.now() < end) {
            loop.runDue();
            // Gives the server's thread time to work and keeps the wait from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the last turn still counts when the time is up.
        return condition();
    }

    // The condition never holds, so the loop turns for the whole duration. Tests use it to show
    // that nothing more arrives.
    void runFor(Milliseconds duration) {
        runUntil([] { return false; }, duration);
    }
};

TEST_F(HttpTest, GetsABodyAndReportsAnyStatusAsAnAnswer) {
    struct Case {
        int status;
        bool ok;
    };
    for (const auto& [status, ok] : {Case{200, true}, Case{201, true}, Case{404, false}, Case{500, false}}) {
        LoopbackServer server(LoopbackServer::answerWith(status, R"({"news": []})"));
        std::optional<HttpResponse> response;
        // The subscription has to be held until the answer comes, since dropping it would cancel
        // the delivery.
        const auto request = http->get(server.url("/newgamesnews.json"), [&](const HttpResponse& r) { response = r; });
        EXPECT_FALSE(response) << "never inside the call";

        ASSERT_TRUE(runUntil([&] { return response.has_value(); }));
        // A 404 or 500 is still an answer: failure stays none, the body is delivered, and only
        // ok() turns false.
        EXPECT_EQ(response->failure, HttpResponse::Failure::none);
        EXPECT_EQ(response->status, status);
        EXPECT_EQ(response->ok(), ok);
        EXPECT_EQ(response->body, R"({"news": []})");
        // Searching backwards from position 0 can match only at the start, so this checks a
        // prefix.
        EXPECT_EQ(server.requests().at(0).head.rfind("GET /newgamesnews.json HTTP/1.1\r\n", 0), 0U);
    }
    EXPECT_EQ(http->activeRequests(), 0);
}

TEST_F(HttpTest, PostsTheBodyWithItsTypeAndHeaders) {
    LoopbackServer server(LoopbackServer::answerWith(204, ""));
    static constexpr char raw[] = "--b\r\nbinary \0\xFF part\r\n--b--";
    // The size comes from the array because the body holds a zero byte; the 1 taken off is the
    // literal's own terminator.
    const std::string body(raw, sizeof raw - 1);
    std::optional<HttpResponse> response;
    const auto request = http->post(server.url("/api/webhooks/1/x"),
                                    HttpPost{.contentType = "multipart/form-data; boundary=b",
                                             .body = body,
                                             .headers = {{"Cache-Control", "no-cache"}}},
                                    [&](const HttpResponse& r) { response = r; });

    ASSERT_TRUE(runUntil([&] { return response.has_value(); }));
    EXPECT_TRUE(response->ok());
    const auto received = server.requests().at(0);
    EXPECT_EQ(received.head.rfind("POST /api/webhooks/1/x HTTP/1.1\r\n", 0), 0U);
    EXPECT_NE(received.head.find("\r\nContent-Type: multipart/form-data; boundary=b"), std::string::npos);
    EXPECT_NE(received.head.find("\r\nCache-Control: no-cache"), std::string::npos);
    EXPECT_EQ(received.body, body);
}

TEST_F(HttpTest, FormPostsGoOutWithoutAnyoneWaiting) {
    LoopbackServer server(LoopbackServer::answerWith(200, "ignored"));
    http->postForm(server.url("/score"), {{"username", "Player_0010_007"}, {"content", "**Score**: 5 & 6 = ї"}});
    // No subscription is handed back here, so the count of active requests is the way to see the
    // post finish.
    EXPECT_EQ(http->activeRequests(), 1);

    ASSERT_TRUE(runUntil([&] { return http->activeRequests() == 0; }));
    const auto received = server.requests().at(0);
    EXPECT_NE(received.head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // Form encoding turns spaces into plus signs and keeps the asterisks. The colon, ampersand and
    // equals sign are escaped so they cannot split the fields, and ї becomes its two UTF-8 bytes,
    // D1 97.
    EXPECT_EQ(received.body, "username=Player_0010_007&content=**Score**%3A+5+%26+6+%3D+%D1%97");
}

TEST_F(HttpTest, FailuresArriveInALaterTurnWithTheirKind) {
    LoopbackServer huge(LoopbackServer::answerWith(200, std::string(2000, 'x')));
    // Replaces the fixture's client with one whose limit is half the 2000 bytes this server sends.
    http.emplace(loop, Http::Settings{.bodyLimit = 1000});

    std::vector<HttpResponse> responses;
    std::vector<Subscription> requests;
    const auto collect = [&](const HttpResponse& r) { responses.push_back(r); };
    for (const char* refused :
         {"", "file:///etc/passwd", "ftp://127.0.0.1/", "mailto:someone@example.org", "javascript:x"}) {
        requests.push_back(http->get(refused, collect));
    }
    // Even an address refused outright must not call back from inside get(), so a caller can
    // finish storing its subscription first.
    EXPECT_TRUE(responses.empty());
    ASSERT_TRUE(runUntil([&] { return responses.size() == 5; }));
    for (const auto& response : responses) {
        EXPECT_EQ(response.failure, HttpResponse::Failure::invalidAddress);
        EXPECT_FALSE(response.ok());
    }

    responses.clear();
    std::string secure = huge.url();
    // Swaps the first four characters, "http", for "https" and keeps the port. The server then
    // receives a TLS greeting and answers it in plain HTTP, which breaks the handshake.
    secure.replace(0, 4, "https");
    requests.push_back(http->get(secure, collect));
    ASSERT_TRUE(runUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(responses[0].failure, HttpResponse::Failure::security) << "an https address speaks only TLS";

    responses.clear();
    requests.push_back(http->get(huge.url(), collect));
    {
        // A port that was just free: nobody listens there.
        const LoopbackServer closed(LoopbackServer::answerWith(200, ""));
        requests.push_back(http->get(closed.url(), collect));
        // The loop is not turned inside this block, and leaving it closes the listener before
        // runUntil starts turning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(runUntil([&] { return responses.size() == 2; }));
    std::vector<HttpResponse::Failure> kinds{responses[0].failure, responses[1].failure};
    // The two requests may finish in either order, so their kinds are sorted before comparing.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector{HttpResponse::Failure::network, HttpResponse::Failure::tooLarge}));
    // A body that passes the limit is dropped whole; the part already received is not handed over.
    EXPECT_TRUE(responses[0].body.empty() && responses[1].body.empty());
}

TEST_F(HttpTest, ARequestWhoseOwnerIsGoneDeliversNothing) {
    LoopbackServer stalled("");
    LoopbackServer answering(LoopbackServer::answerWith(200, "late"));
    int deliveries = 0;
    {
        // The subscription ends with this block, before the loop has turned once.
        const auto dropped = http->get(answering.url(), [&](const HttpResponse&) { ++deliveries; });
    }
    auto cancelledMidway = http->get(stalled.url(), [&](const HttpResponse&) { ++deliveries; });
    // Waits until the server has read the request, so that the cancel strikes one truly under way.
    ASSERT_TRUE(runUntil([&] { return stalled.requests().size() == 1; }));
    cancelledMidway.cancel();
    runFor(100);
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(http->activeRequests(), 0);

    // The client itself going away with requests under way, the fire-and-forget ones included.
    auto pending = http->get(stalled.url(), [&](const HttpResponse&) { ++deliveries; });
    http->postForm(stalled.url(), {{"a", "b"}});
    runFor(50);
    http.reset();
    // The subscription outlives the client here, and cancelling it afterwards must do no harm.
    pending.cancel();
    runFor(50);
    EXPECT_EQ(deliveries, 0);
}

TEST_F(HttpTest, ACompletionMayDropItsOwnRequestAndTheClient) {
    LoopbackServer server(LoopbackServer::answerWith(200, "x"));
    std::optional<Subscription> own;
    std::optional<Subscription> second;
    int deliveries = 0;
    // The handler destroys its own subscription and then the client that is calling it, so the
    // client may touch neither once the handler returns.
    own = http->get(server.url(), [&](const HttpResponse&) {
        ++deliveries;
        own.reset();
        http.reset();
    });
    second = http->get(server.url(), [&](const HttpResponse&) { ++deliveries; });
    // The handler resets the client, so its absence shows that the first completion ran. The count
    // staying at 1 then shows that the second request died with the client.
    ASSERT_TRUE(runUntil([&] { return !http.has_value(); }));
    runFor(50);
    EXPECT_EQ(deliveries, 1);
}

} // namespace
} // namespace tally
