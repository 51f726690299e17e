// A quest template: what a to-do item counts and how its target grows with the level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tally {

class World;

/// What an item counts: a reach mode the current value, a produce mode its growth since counting began.
enum class TodoMode {
    none,
    reachcustom,
    producecustom,
    reachcurrency,
    producecurrency,
    reachresource,
    produceresource
};

[[nodiscard]] bool isProduceMode(TodoMode mode);
[[nodiscard]] bool isCustomMode(TodoMode mode);
/// The value that a mode reads: the check function's for the custom modes, else the world's value of the code.
[[nodiscard]] double readTodoSource(const World& world, TodoMode mode, const std::string& code,
                                    const std::function<double()>& checkFunction);

struct TodoRequirement {
    TodoMode mode = TodoMode::none;
    /// The currency or resource of the modes that are not custom.
    std::string resCode;
    /// The counted source of the custom modes; its object and arguments are captured in it.
    std::function<double()> checkFunction;
    /// The description of a custom quest: a translation id or text.
    std::string caption;
    /// The target of the level at which an item was last launched from the template.
    double targetVal = 0;
};

enum class LevelFormulaMode { exponential, quadratic };

struct LevelFormula {
    LevelFormulaMode mode = LevelFormulaMode::exponential;
    double val0 = 0;
    double coef = 0;
};

class TodoObject {
public:
    std::uint32_t uid = 0;
    TodoRequirement requirement;
    LevelFormula levelFormula;
    /// For a game's own generator; the framework does not read it.
    bool skipInAutoGeneration = false;

    [[nodiscard]] double findTargetVal4Level(std::int32_t level) const;
    /// The first level whose target exceeds the value, or the first whose target repeats the one before.
    [[nodiscard]] std::int32_t findLevel4TargetVal(double value) const;
    [[nodiscard]] double findCurrentVal(const World& world) const;
};

} // namespace tally
