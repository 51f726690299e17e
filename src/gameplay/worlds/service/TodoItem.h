// One to-do quest launched from a template: its target, its progress and whether it is done.
#pragma once

#include "gameplay/worlds/service/TodoObject.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tally {

class SaveArray;
class World;

class TodoItem {
public:
    static constexpr int recordSize = 10;

    explicit TodoItem(World& world) : myWorld(world) {}

    /// Counts by the item's mode once the time has moved on; completion wins over a time limit passed at once.
    void checkCompletion(double time);
    void beginCounting(double time);
    /// After a load the saved target stays.
    void initRequirementsFromTemplate(const TodoObject& templateObject, bool isAfterLoad = false);
    [[nodiscard]] std::string buildOwnDescription() const;
    /// Counted over required; 0 while the target is not above 0.
    [[nodiscard]] double calcCurrentPercentage() const;
    int save2Ar(SaveArray& ar, int index) const;
    int loadFromAr(const SaveArray& ar, int index);

    double lastActualizationTime = 0;
    double lastServiceValue = 0;
    /// A moment of real world time after which an unfinished item is obsolete; -1 for none.
    double timeLimit = -1;
    World& myWorld;
    bool isCompleted = false;
    bool isObsolete = false;
    std::uint32_t usedTemplateUID = 0;
    TodoMode requirementMode = TodoMode::none;
    std::string requiredCode = "none";
    double requiredValue = 0;
    double countedValue = 0;
    std::function<double()> customFunction;
    std::string customPhrase = "none";
    std::int32_t currentLevel = 0;

private:
    [[nodiscard]] double readSource() const;
};

} // namespace tally
