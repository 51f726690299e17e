// The number world's purchaser: hints are paid through their own prices, so it sells nothing.
#pragma once

#include "gameplay/basics/Purchaser.h"

namespace tally {

class NumbersPurchaser final : public Purchaser {};

} // namespace tally
