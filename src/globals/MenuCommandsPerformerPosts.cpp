// The posts to the community chat's webhooks, and the player's name that goes with them.
#include "MainConfig.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "models/UploadPostHelper.h"
#include "platform/display/PngWriter.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"

#include <nlohmann/json.hpp>

namespace tally {

namespace {

// Sends screenshots, scores and poll votes to webhooks and lets the player change the name used
// for posts. A screenshot is captured, encoded as PNG and packed with a JSON payload into a
// multipart body; its answer returns through a callback that ends in a success box or a failure
// box. Scores and votes are plain forms whose outcome is not followed here, and they are dropped
// silently when their webhook is empty. The account's name field links these paths: the keyboard
// changes it, and later screenshots and scores read it.
constexpr std::int32_t maxPlayerNameLength = 20;

// A webhook address holds its token, so failures are told by kind and status alone, never with the address or
// the client's own words about it.
std::string describePostFailure(const HttpResponse& response) {
    // Where the transfer itself reports no failure, the status is the only thing left to tell, as
    // in "status 404". The line after the switch serves a value outside the listed kinds.
    switch (response.failure) {
    case HttpResponse::Failure::none:
        return "status " + std::to_string(response.status);
    case HttpResponse::Failure::invalidAddress:
        return "no usable address";
    case HttpResponse::Failure::network:
        return "input/output error";
    case HttpResponse::Failure::security:
        return "security error";
    case HttpResponse::Failure::tooLarge:
        return "answer too large";
    }
    return "unknown failure";
}

} // namespace

const std::string& MenuCommandsPerformer::getBoundary() {
    // An empty text means that no boundary has been made yet. Later calls return the same one
    // without drawing from the random source again.
    if (boundary.empty()) {
        boundary = UploadPostHelper::makeBoundary(services.random);
    }
    return boundary;
}

void MenuCommandsPerformer::sendScreenshot2Discord() {
    const std::string& webhook = services.config.addresses.screenshotWebhook;
    // Checked before the capture, so no screen is read or encoded for a post that has nowhere to
    // go.
    if (webhook.empty()) {
        services.log.write("Screenshot not posted: no webhook is set");
        showPostFailed();
        return;
    }
    // With no capture function, an empty bitmap is encoded instead. An empty PNG result ends the
    // attempt before any request is made.
    const std::string png = encodePng(services.captureScreen ? services.captureScreen() : Bitmap{});
    if (png.empty()) {
        services.log.write("Screenshot not posted: the screen could not be read");
        showPostFailed();
        return;
    }

    std::string content = gameName();
    if (services.currentWorldNameId) {
        if (const auto nameId = services.currentWorldNameId()) {
            // The world's name is asked for in English whatever the player's language is. The
            // content then reads "game / world", or just the game's name when no world is running.
            content += " / " + services.translator.getLocalizedVersionOfText(*nameId, "en");
        }
    }
    const nlohmann::json payload{{"content", content}, {"username", services.account.playerName4Score}};
    // The boundary inside the body must equal the one in the content type below, or the receiver
    // could not split the parts. Both come from getBoundary(), which keeps its text.
    const std::string body =
        UploadPostHelper::getPostData(getBoundary(), "screenshot.png", png, {{"payload_json", toJsonText(payload)}});

    // The handle stays in the list until its one answer arrives, so every post reports exactly once.
    const auto post = posts.emplace(posts.end());
    *post = services.http.post(webhook,
                               HttpPost{.contentType = "multipart/form-data; boundary=" + getBoundary(),
                                        .body = body,
                                        .headers = {{"Cache-Control", "no-cache"}}},
                               [this, post](const HttpResponse& response) {
                                   // List iterators stay valid while other posts come and go, so
                                   // this one still finds its own entry. Erasing first means that
                                   // postsUnderWay() no longer counts this post when its result is
                                   // shown.
                                   posts.erase(post);
                                   onScreenshotPosted(response);
                               });
}

void MenuCommandsPerformer::onScreenshotPosted(const HttpResponse& response) {
    if (!response.ok()) {
        services.log.write("Screenshot post failed: " + describePostFailure(response));
        showPostFailed();
        return;
    }
    if (!services.showMessage) {
        return;
    }
    // A local copy, which the community answer captures by value, because the button may be
    // pressed long after this method has returned.
    const std::string community = services.config.addresses.communityInvite;
    services.showMessage(MessageRequest{
        .caption = "TXID_MSGCAP_SCREENSHOTOK",
        .text = "TXID_MSG_TEXTAFTERSCREENSHOTOK\nTXID_MSG_SCREENSHOTSUBMITTEDFROM " + services.account.playerName4Score,
        .answers = {{.caption = "TXID_MSGANS_OK"},
                    {.caption = "TXID_MSGANS_COMMUNITY", .effect = [this, community] { openLink(community); }},
                    {.caption = "TXID_MSGANS_CHANGEUSERNAME", .effect = [this] { changePlayerName(); }}},
    });
}

// The box gives no cause. Each caller writes the reason to the log first, so that is where to look
// for it.
void MenuCommandsPerformer::showPostFailed() {
    if (services.showMessage) {
        services.showMessage(MessageRequest{
            .caption = "TXID_SOMETHINGWRONG", .text = "TXID_TRYAGAIN", .answers = {{.caption = "TXID_MSGANS_OK"}}});
    }
}

void MenuCommandsPerformer::changePlayerName() {
    if (!services.showKeyboard) {
        return;
    }
    services.showKeyboard(KeyboardRequest{
        .caption = "TXID_CAP_SELECTPLAYERNAME",
        .text = services.account.playerName4Score,
        .maxLength = maxPlayerNameLength,
        .onDone =
            [this](const std::string& name) {
                // An empty entry leaves the old name in place and shows no confirmation.
                if (name.empty()) {
                    return;
                }
                // The field serves the posts of this run, while the parameter goes under the same
                // name that the account reads when it is constructed. Changing only one would let
                // the two disagree.
                services.account.playerName4Score = name;
                services.account.setParamOfName("playerName4Score", name);
                if (services.showMessage) {
                    services.showMessage(MessageRequest{.caption = "TXID_MSGCAP_PLAYERNAMECHANGED",
                                                        .text = "TXID_MSG_PLAYERNAME: " + name,
                                                        .answers = {{.caption = "TXID_MSGANS_OK"}}});
                }
            },
    });
}

void MenuCommandsPerformer::sendScore2Discord(std::string_view gameMode, std::string_view scoreText) {
    const std::string& webhook = services.config.addresses.scoreWebhook;
    if (webhook.empty()) {
        return;
    }
    // The sentence is put together with its ids still inside and translated in one call. A score
    // of 12 goes in as "**TXID_SCORE**: 12 TXID_SCORE_FLOORS", followed by the mode.
    const std::string content = services.translator.getLocalizedVersionOfText(
        "**TXID_SCORE**: " + std::string(scoreText) + " TXID_SCORE_FLOORS - TXID_CONTESTMODE " + std::string(gameMode),
        "en");
    services.http.postForm(webhook, {{"username", services.account.playerName4Score}, {"content", content}});
}

void MenuCommandsPerformer::sendVote2Discord(std::string_view questionId, std::string_view question,
                                             std::int32_t variantId, std::int32_t variantsTotal,
                                             std::string_view variantName) {
    const std::string& webhook = services.config.addresses.pollWebhook;
    if (webhook.empty()) {
        return;
    }
    const Translator& translator = services.translator;
    const std::string content = translator.getLocalizedVersionOfText(question) + " - Vote " +
                                std::to_string(variantId) + "/" + std::to_string(variantsTotal) + ": " +
                                translator.getLocalizedVersionOfText(variantName);
    // Votes carry the poll's id as the sender in place of the player's name: question 7 posts as
    // "Poll 7 vote", and variant 2 of 4 reads "Vote 2/4" in the content.
    services.http.postForm(webhook, {{"username", "Poll " + std::string(questionId) + " vote"}, {"content", content}});
}

} // namespace tally
