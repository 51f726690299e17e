/*
 * Checks when the player is asked to rate the game and where each answer in the two message boxes
 * leads. A stored answer code, with the time and version of the last request, decides whether the
 * rating button is offered again. The dialogue is driven through callbacks that only record boxes,
 * page openings and mails, so its steps can be followed without an interface.
 */
#include "globals/controllers/PlayerRequestsController.h"

#include <gtest/gtest.h>

#include <vector>

namespace tally {
namespace {

// In seconds, the unit of the request times.
constexpr double day = 86400;

TEST(RateRequest, AsksAgainOnlyAfterTheWaitOfTheLastAnswer) {
    struct Case {
        std::int32_t answer;
        double elapsed;
        const char* version;
        bool offered;
    };
    // The waits must be exceeded, not just reached: after answer 3, seven days are too few and
    // half a second more is enough. Answer 1 waits 168 days whatever the version, and answer 2
    // needs more than 28 days and a changed version. Codes 4 and -1 get no offer even after 1e12
    // seconds.
    for (const auto& [answer, elapsed, version, offered] : {
             Case{0, 0, "1.2.3", true},
             Case{1, 168 * day, "1.2.4", false},
             Case{1, 168 * day + 1, "1.2.3", true},
             Case{2, 30 * day, "1.2.3", false},
             Case{2, 30 * day, "1.2.4", true},
             Case{2, 28 * day, "1.2.4", false},
             Case{3, 7 * day, "1.2.3", false},
             Case{3, 7 * day + 0.5, "1.2.3", true},
             Case{4, 1e12, "9", false},
             Case{-1, 1e12, "9", false},
         }) {
        PlayerRequestsController requests;
        requests.lastRateAnswer = answer;
        requests.timeOfLastRateRequest = 1000;
        requests.versionOfLastRateRequest = "1.2.3";
        int buttons = 0;
        requests.decide2Ask2RateGame(1000 + elapsed, version, [&] { ++buttons; });
        EXPECT_EQ(buttons, offered ? 1 : 0) << answer << " after " << elapsed;
        // Offering the button already stores the new time and version, before the player answers;
        // a refused offer must leave both untouched.
        EXPECT_EQ(requests.timeOfLastRateRequest, offered ? 1000 + elapsed : 1000);
        EXPECT_EQ(requests.versionOfLastRateRequest, offered ? version : "1.2.3");
    }
}

// Boxes are recorded and not removed when pressed, so `press` acts on the newest one and can press
// the same box twice.
struct Dialogue : ::testing::Test {
    PlayerRequestsController requests;
    std::vector<MessageRequest> boxes;
    int ratePagesOpened = 0;
    std::vector<std::pair<std::string, std::string>> mails;

    void open() {
        requests.showRateGameRequest(
            {.showMessage = [this](MessageRequest box) { boxes.push_back(std::move(box)); },
             .openRatePage = [this] { ++ratePagesOpened; },
             .sendEmail = [this](const std::string& subject,
                                 const std::string& body) { mails.emplace_back(subject, body); },
             .playerId = "PL_Google_G_32_0000000000010_007",
             .gameId = 32});
    }
    void press(std::size_t answer) {
        // The box closes after its effect, which may open the next one; a copy keeps the effect alive.
        const MessageRequest box = boxes.back();
        // An answer may have no effect, and pressing it then does nothing; an index out of range
        // throws.
        if (const auto& effect = box.answers.at(answer).effect) {
            effect();
        }
    }
};

TEST_F(Dialogue, YesLeadsToTheStorePageAndLaterToAnotherAskInAWeek) {
    open();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].statsCode, "doyoulikeme");
    press(0);
    // Code 3 is stored on the first yes, before the second box is answered.
    EXPECT_EQ(requests.lastRateAnswer, 3);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].caption, "TXID_CAP_THANKYOU");
    EXPECT_EQ(boxes[1].statsCode, "pleasereview");
    press(0);
    EXPECT_EQ(requests.lastRateAnswer, 2);
    EXPECT_EQ(ratePagesOpened, 1);
    // Presses the other button of the same second box, which replaces the 2 with 3.
    press(1);
    EXPECT_EQ(requests.lastRateAnswer, 3) << "later";

    // Closing the second box without a choice: the request comes back after a week.
    PlayerRequestsController closed;
    closed.lastRateAnswer = 3;
    int buttons = 0;
    // The last request time keeps its initial 0, so this moment lies one second past the week.
    closed.decide2Ask2RateGame(7 * day + 1, "1.2.3", [&] { ++buttons; });
    EXPECT_EQ(buttons, 1);
}

TEST_F(Dialogue, NoLeadsToAFeedbackMailAndKeepsTheAnswer) {
    open();
    press(1);
    EXPECT_EQ(requests.lastRateAnswer, 1);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].text, "TXID_CAP_TELLWHY");
    EXPECT_EQ(boxes[1].statsCode, "whynotlike");
    press(1);
    EXPECT_TRUE(mails.empty()) << "later sends nothing";
    press(0);
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0].first, "TXID_MSG_HOWTOIMPROVE gameId=32");
    // The player id comes directly before the body text, with no separator.
    EXPECT_EQ(mails[0].second, "PL_Google_G_32_0000000000010_007TXID_MSG_EMAILBODY");
    EXPECT_EQ(requests.lastRateAnswer, 1);
}

} // namespace
} // namespace tally
