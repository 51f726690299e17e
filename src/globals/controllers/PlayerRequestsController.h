// The rate request: whether to ask the player if he likes the game, the dialogue that asks, and what he answered.
#pragma once

#include "globals/MessageRequest.h"
#include "globals/controllers/PlayersDataController.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tally {

class PlayerRequestsController : public PlayersDataController {
public:
    /// The player's answers, as saved.
    enum Answer : std::int32_t { neverAnswered = 0, dislikes = 1, wentToReview = 2, likesNoReviewYet = 3 };

    /// What the dialogue does beyond its boxes.
    struct Dialogue {
        ShowMessage showMessage;
        /// This game's page on the store, for a review.
        std::function<void()> openRatePage;
        /// An e-mail to the makers; subject and body still hold their translation ids.
        std::function<void(const std::string& subject, const std::string& body)> sendEmail;
        std::string playerId;
        std::int32_t gameId = 0;
    };

    /// One of Answer, or whatever a save held: an unknown answer is never asked again.
    std::int32_t lastRateAnswer = neverAnswered;
    /// Seconds, as the caller that offered the request counted them.
    double timeOfLastRateRequest = 0;
    std::string versionOfLastRateRequest;

    /// Offers the request when enough time has passed since the last answer, remembering the time and version at
    /// once, and asks for the "rate" button through `showRateButton`.
    void decide2Ask2RateGame(double realTime, std::string_view gameVersion,
                             const std::function<void()>& showRateButton);
    /// Opens the "do you like the game" chain of boxes; closing a box keeps the answer that was there.
    void showRateGameRequest(const Dialogue& dialogue);

    int save2Ar(SaveArray& ar, int nxtId) const override;
    int loadFromAr(const SaveArray& ar, int nxtId) override;

private:
    [[nodiscard]] bool isTimeToAsk(double realTime, std::string_view gameVersion) const;
    void askForReview(const Dialogue& dialogue);
    void askWhyNot(const Dialogue& dialogue);
};

} // namespace tally
