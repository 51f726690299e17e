// The eight account data controllers, made together in the order of their blocks in the global save array.
#include "globals/controllers/AccountDataControllers.h"

#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/NewsController.h"
#include "globals/controllers/PlayerRankController.h"
#include "globals/controllers/PlayerRequestsController.h"
#include "globals/controllers/ReservedDataController.h"
#include "globals/controllers/WorldsSaveData.h"
#include "managers/ContentAvailabilityController.h"
#include "managers/GameOptionsController.h"

namespace tally {

// Each controller is created once, and allControllers then holds the same objects again through
// their common base, so a change made through a named member is seen through the list. Members are
// initialised in the order of their declaration, so allControllers has to stay declared after the
// eight pointers that it copies. The list is matched to saved blocks by position alone: swapping
// two entries would make each controller read the other's block from an existing save.
AccountDataControllers::AccountDataControllers()
    : reservedController(std::make_shared<ReservedDataController>()),
      newsController(std::make_shared<NewsController>()),
      playerRankController(std::make_shared<PlayerRankController>()),
      playerRequestsController(std::make_shared<PlayerRequestsController>()),
      worldsSaveData(std::make_shared<WorldsSaveData>()),
      currenciesController(std::make_shared<CurrenciesController>()),
      contentController(std::make_shared<ContentAvailabilityController>()),
      optionsController(std::make_shared<GameOptionsController>()),
      allControllers{reservedController, newsController,       playerRankController, playerRequestsController,
                     worldsSaveData,     currenciesController, contentController,    optionsController} {}

} // namespace tally
