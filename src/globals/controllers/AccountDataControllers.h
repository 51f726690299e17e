// The eight account data controllers, made together in the order of their blocks in the global save array.
#pragma once

#include <memory>
#include <vector>

namespace tally {

class ContentAvailabilityController;
class CurrenciesController;
class GameOptionsController;
class NewsController;
class PlayerRankController;
class PlayerRequestsController;
class PlayersDataController;
class ReservedDataController;
class WorldsSaveData;

/// The block order is the save format, so it is fixed in this one place rather than by whoever creates them.
struct AccountDataControllers {
    AccountDataControllers();

    std::shared_ptr<ReservedDataController> reservedController;
    std::shared_ptr<NewsController> newsController;
    std::shared_ptr<PlayerRankController> playerRankController;
    std::shared_ptr<PlayerRequestsController> playerRequestsController;
    std::shared_ptr<WorldsSaveData> worldsSaveData;
    std::shared_ptr<CurrenciesController> currenciesController;
    std::shared_ptr<ContentAvailabilityController> contentController;
    std::shared_ptr<GameOptionsController> optionsController;

    /// All eight, in block order.
    std::vector<std::shared_ptr<PlayersDataController>> allControllers;
};

} // namespace tally
