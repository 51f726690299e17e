// The rate request's rule, its dialogue, and its block of the global save array.
#include "globals/controllers/PlayerRequestsController.h"

#include "Routines.h"
#include "saves/SaveArray.h"

namespace tally {

namespace {

// Zeros written behind the version string; loading steps over the same number, so changing it
// shifts every block that follows in existing saves.
constexpr int reservedSlots = 2;
constexpr double day = 86400;
// A player who said no is left alone longest; one who reviewed is asked only about a new version.
constexpr double waitAfterDislike = 168 * day;
constexpr double waitAfterReview = 28 * day;
constexpr double waitAfterLike = 7 * day;

} // namespace

// The waits are strict: after a "like", exactly 604800 elapsed seconds is still too early. If the
// clock has gone back, elapsed is negative and the three timed cases refuse. A value outside
// Answer, possible after loading a save, ends in the default.
bool PlayerRequestsController::isTimeToAsk(double realTime, std::string_view gameVersion) const {
    const double elapsed = realTime - timeOfLastRateRequest;
    switch (lastRateAnswer) {
    case neverAnswered:
        return true;
    case dislikes:
        return elapsed > waitAfterDislike;
    case wentToReview:
        // Both conditions must hold. The version compared is that of the last offer, so 29 days on
        // the same version bring no new request.
        return elapsed > waitAfterReview && gameVersion != versionOfLastRateRequest;
    case likesNoReviewYet:
        return elapsed > waitAfterLike;
    default:
        return false;
    }
}

void PlayerRequestsController::decide2Ask2RateGame(double realTime, std::string_view gameVersion,
                                                   const std::function<void()>& showRateButton) {
    if (!isTimeToAsk(realTime, gameVersion)) {
        return;
    }
    // Time and version are stamped when the offer is made, even if no callback was given, so the
    // waits run from the offer and not from the player's answer. While the answer is neverAnswered
    // the stamps hold nothing back, and each call offers again.
    versionOfLastRateRequest = gameVersion;
    timeOfLastRateRequest = realTime;
    if (showRateButton) {
        showRateButton();
    }
}

void PlayerRequestsController::showRateGameRequest(const Dialogue& dialogue) {
    // The later boxes call showMessage without a check of their own; they rely on this one, since
    // they receive a copy of the same dialogue.
    if (!dialogue.showMessage) {
        return;
    }
    // The boxes outlive this call; the controller and the copy of the dialogue they hold live for the run.
    dialogue.showMessage(MessageRequest{
        .caption = "TXID_CAP_SMALLQUESTION",
        .text = "TXID_CAP_DOYOULIKEGAME",
        .answers = {{.caption = "TXID_MSGANS_YES", .effect = [this, dialogue] { askForReview(dialogue); }},
                    {.caption = "TXID_MSGANS_NO", .effect = [this, dialogue] { askWhyNot(dialogue); }}},
        .statsCode = "doyoulikeme",
    });
}

void PlayerRequestsController::askForReview(const Dialogue& dialogue) {
    // Stored before the box opens, so closing it without a choice still counts as a "like" and
    // brings the request back after seven days.
    lastRateAnswer = likesNoReviewYet;
    dialogue.showMessage(MessageRequest{
        .caption = "TXID_CAP_THANKYOU",
        .text = "TXID_CAP_RATEGAME",
        .answers = {{.caption = "TXID_MSGANS_WRITE",
                     .effect =
                         [this, dialogue] {
                             // Choosing to write counts as a review from here on, whether or not a
                             // page can be opened; nothing reports back from the store.
                             lastRateAnswer = wentToReview;
                             if (dialogue.openRatePage) {
                                 dialogue.openRatePage();
                             }
                         }},
                    {.caption = "TXID_MSGANS_LATER", .effect = [this] { lastRateAnswer = likesNoReviewYet; }}},
        .statsCode = "pleasereview",
    });
}

void PlayerRequestsController::askWhyNot(const Dialogue& dialogue) {
    // Holds whether or not the player then sends a mail, and starts the longest wait, 168 days.
    lastRateAnswer = dislikes;
    dialogue.showMessage(MessageRequest{
        .caption = "TXID_CAP_SORRY",
        .text = "TXID_CAP_TELLWHY",
        .answers = {{.caption = "TXID_MSGANS_SEND",
                     .effect =
                         [dialogue] {
                             if (dialogue.sendEmail) {
                                 // The ids are joined with plain values before translation: for
                                 // game 7 the subject is "TXID_MSG_HOWTOIMPROVE gameId=7".
                                 dialogue.sendEmail("TXID_MSG_HOWTOIMPROVE gameId=" + std::to_string(dialogue.gameId),
                                                    dialogue.playerId + "TXID_MSG_EMAILBODY");
                             }
                         }},
                    {.caption = "TXID_MSGANS_LATER"}},
        .statsCode = "whynotlike",
    });
}

// Slot order is base slot, answer, time, version string, two zeros, and loadFromAr must read in
// the same order. The string helper returns the index to continue from, so nothing after it may
// assume a fixed offset.
int PlayerRequestsController::save2Ar(SaveArray& ar, int nxtId) const {
    int index = PlayersDataController::save2Ar(ar, nxtId);
    ar.set(index++, lastRateAnswer);
    ar.set(index++, timeOfLastRateRequest);
    index = Routines::saveString2Ar(ar, index, versionOfLastRateRequest);
    return ar.setZeros(index, reservedSlots);
}

int PlayerRequestsController::loadFromAr(const SaveArray& ar, int nxtId) {
    int index = PlayersDataController::loadFromAr(ar, nxtId);
    // Kept as stored, without a range check; isTimeToAsk copes with unknown values.
    lastRateAnswer = ar.intAt(index++);
    timeOfLastRateRequest = ar.finiteAt(index++);
    index = Routines::loadStringFromAr(ar, index, versionOfLastRateRequest);
    return index + reservedSlots;
}

} // namespace tally
