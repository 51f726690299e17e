// Targets and levels of quest templates, and the values that they count.
#include "gameplay/worlds/service/TodoObject.h"

#include "gameplay/worlds/World.h"

#include <cmath>

namespace tally {
namespace {

/// A formula of a game's own making may fall or stall without ever repeating a target; the search stops here
/// so that it always ends.
constexpr std::int32_t highestSearchedLevel = 1'000'000;

} // namespace

bool isProduceMode(TodoMode mode) {
    return mode == TodoMode::producecustom || mode == TodoMode::producecurrency || mode == TodoMode::produceresource;
}

bool isCustomMode(TodoMode mode) {
    return mode == TodoMode::reachcustom || mode == TodoMode::producecustom;
}

double TodoObject::findTargetVal4Level(std::int32_t level) const {
    const double l = level;
    if (levelFormula.mode == LevelFormulaMode::exponential) {
        return std::ceil(levelFormula.val0 * std::pow(levelFormula.coef, l));
    }
    return std::ceil(levelFormula.val0 * (l + 1) + levelFormula.coef * l * l);
}

std::int32_t TodoObject::findLevel4TargetVal(double value) const {
    std::int32_t level = 0;
    double target = findTargetVal4Level(level);
    while (!(target > value) && std::isfinite(target) && level < highestSearchedLevel) {
        ++level;
        const double next = findTargetVal4Level(level);
        if (next == target) {
            break;
        }
        target = next;
    }
    return level;
}

double TodoObject::findCurrentVal(const World& world) const {
    return readTodoSource(world, requirement.mode, requirement.resCode, requirement.checkFunction);
}

double readTodoSource(const World& world, TodoMode mode, const std::string& code,
                      const std::function<double()>& checkFunction) {
    switch (mode) {
    case TodoMode::reachcustom:
    case TodoMode::producecustom:
        return checkFunction ? checkFunction() : 0;
    case TodoMode::reachcurrency:
    case TodoMode::producecurrency:
        return world.getResourceVal(code);
    case TodoMode::reachresource:
        return world.getTotalAvailableProducedResourceVal(code);
    case TodoMode::produceresource:
        return world.getTotalProducedResourceVal(code);
    case TodoMode::none:
        break;
    }
    return 0;
}

} // namespace tally
