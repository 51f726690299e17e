// Counting, describing and saving one to-do quest.
#include "gameplay/worlds/service/TodoItem.h"

#include "Routines.h"
#include "gameplay/basics/Ballanser.h"
#include "gameplay/worlds/World.h"
#include "platform/Numbers.h"
#include "saves/SaveArray.h"

namespace tally {

// Follows a quest by polling one number of the world and comparing it with a target.
// initRequirementsFromTemplate sets what is read, beginCounting then fixes the starting point, and
// checkCompletion updates the progress until the item is completed or obsolete, after which it
// stays as it is. The saved record holds the template's uid but not the mode, code or function, so
// a loaded item needs its template applied again before it can count.
void TodoItem::checkCompletion(double time) {
    if (isCompleted || isObsolete || !(time > lastActualizationTime)) {
        return;
    }
    const double value = readSource();
    if (isProduceMode(requirementMode)) {
        // Money spent is not progress lost: a drop only moves the point that growth is counted from.
        if (value >= lastServiceValue) {
            countedValue += value - lastServiceValue;
        }
        // The base follows the reading down as well as up. Starting from 100, readings of 150, 120
        // and 170 count 50, 50 and 100.
        lastServiceValue = value;
    } else if (requirementMode != TodoMode::none) {
        countedValue = value;
    }
    lastActualizationTime = time;
    if (countedValue >= requiredValue) {
        isCompleted = true;
        // Capped so that an overshoot is not shown: 120 towards a target of 100 reads as 100/100.
        countedValue = requiredValue;
    } else if (timeLimit > 0 && time > timeLimit) {
        isObsolete = true;
    }
}

void TodoItem::beginCounting(double time) {
    // Needs the mode and source to be set already. Without this reading, a stock of 500 held at
    // the start would count as 500 produced on the first check.
    if (isProduceMode(requirementMode)) {
        lastServiceValue = readSource();
    }
    lastActualizationTime = time;
}

void TodoItem::initRequirementsFromTemplate(const TodoObject& templateObject, bool isAfterLoad) {
    const auto& requirement = templateObject.requirement;
    usedTemplateUID = templateObject.uid;
    requirementMode = requirement.mode;
    // Only one kind of source is filled in; the fields of the other kind keep what they had.
    if (isCustomMode(requirement.mode)) {
        customFunction = requirement.checkFunction;
        customPhrase = requirement.caption;
    } else {
        requiredCode = requirement.resCode;
    }
    if (!isAfterLoad) {
        requiredValue = requirement.targetVal;
    }
}

std::string TodoItem::buildOwnDescription() const {
    std::string text;
    // Without balance data the raw code stands in for the display name.
    const auto* balance = myWorld.ballanser.get();
    switch (requirementMode) {
    case TodoMode::reachcustom:
    case TodoMode::producecustom:
    case TodoMode::none:
        text = customPhrase;
        break;
    case TodoMode::reachcurrency:
        text = "TXID_TODO_HAVE " + (balance != nullptr ? balance->getName4Currency(requiredCode) : requiredCode);
        break;
    case TodoMode::reachresource:
        text = "TXID_TODO_HAVE " + (balance != nullptr ? balance->getName4Resorce(requiredCode) : requiredCode);
        break;
    case TodoMode::producecurrency:
        text = "TXID_TODO_PRODUCE " + (balance != nullptr ? balance->getName4Currency(requiredCode) : requiredCode);
        break;
    case TodoMode::produceresource:
        text = "TXID_TODO_PRODUCE " + (balance != nullptr ? balance->getName4Resorce(requiredCode) : requiredCode);
        break;
    }
    text += ": " + Routines::showNumberInAAFormat(countedValue) + "/" + Routines::showNumberInAAFormat(requiredValue);
    // The time left is counted from the last check, not from the present, so it moves only when
    // checkCompletion gets past its early return. A limit of 600 last checked at 540 shows 60
    // seconds.
    if (timeLimit > 0) {
        text += " (" + Routines::convertSeconds2SmallTimeString(timeLimit - lastActualizationTime) + ")";
    }
    return text;
}

double TodoItem::calcCurrentPercentage() const {
    return requiredValue > 0 ? countedValue / requiredValue : 0;
}

// Nine values and one reserved slot make up recordSize; loadFromAr reads them in the same order,
// so a change here must be matched there.
int TodoItem::save2Ar(SaveArray& ar, int index) const {
    ar.set(index++, usedTemplateUID);
    ar.set(index++, requiredValue);
    ar.set(index++, countedValue);
    ar.set(index++, lastActualizationTime);
    ar.set(index++, timeLimit);
    ar.set(index++, isCompleted ? 1 : 0);
    ar.set(index++, isObsolete ? 1 : 0);
    ar.set(index++, lastServiceValue);
    ar.set(index++, currentLevel);
    return ar.setZeros(index, 1);
}

int TodoItem::loadFromAr(const SaveArray& ar, int index) {
    usedTemplateUID = static_cast<std::uint32_t>(ar.intAt(index++));
    requiredValue = ar.finiteAt(index++);
    countedValue = ar.finiteAt(index++);
    lastActualizationTime = ar.finiteAt(index++);
    timeLimit = ar.finiteAt(index++);
    // Only a stored 1 counts as set; any other value leaves the flag false.
    isCompleted = ar.at(index++) == 1;
    isObsolete = ar.at(index++) == 1;
    lastServiceValue = ar.finiteAt(index++);
    currentLevel = ar.intAt(index++);
    return index + 1;
}

double TodoItem::readSource() const {
    return readTodoSource(myWorld, requirementMode, requiredCode, customFunction);
}

} // namespace tally
