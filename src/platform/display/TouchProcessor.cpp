// Touch records, target finding and the bubbling of touch events up to the stage.
#include "platform/display/TouchProcessor.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace tally {

TouchProcessor::TouchProcessor(Stage& stage, std::function<void(const std::function<void()>&)> guard)
    : stage(stage), guard(std::move(guard)) {}

void TouchProcessor::Record::aimAt(const std::shared_ptr<DisplayObject>& newTarget) {
    target = newTarget;
    chain.clear();
    for (DisplayObject* at = newTarget.get(); at; at = at->parent()) {
        chain.push_back(at->weak_from_this());
    }
}

TouchProcessor::Record* TouchProcessor::find(int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    return found == records.end() ? nullptr : &*found;
}

bool TouchProcessor::isDown(int id) const {
    return std::any_of(records.begin(), records.end(),
                       [id](const Record& r) { return r.id == id && r.phase != TouchPhase::hover; });
}

std::shared_ptr<DisplayObject> TouchProcessor::hitAt(Point position) const {
    const auto toStage = stage.transformationMatrix().inverted();
    return toStage ? stage.hitTest(toStage->apply(position)) : stage.shared_from_this();
}

void TouchProcessor::press(int id, Point position, double time) {
    Record* record = find(id);
    if (record && record->phase != TouchPhase::hover) {
        // A press that the system never released: count it as a move.
        move(id, position, time);
        return;
    }
    if (!record) {
        records.push_back({id});
        record = &records.back();
        record->previousPosition = position;
    } else {
        record->previousPosition = record->position;
    }
    record->phase = TouchPhase::began;
    record->position = position;
    record->timestamp = time;
    record->aimAt(hitAt(position));
    dispatch({id}, time, {});
}

void TouchProcessor::move(int id, Point position, double time) {
    Record* record = find(id);
    if (!record || record->phase == TouchPhase::hover) {
        return;
    }
    record->phase = TouchPhase::moved;
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    dispatch({id}, time, {});
}

void TouchProcessor::release(int id, Point position, double time) {
    Record* record = find(id);
    if (!record || record->phase == TouchPhase::hover) {
        return;
    }
    record->phase = TouchPhase::ended;
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    dispatch({id}, time, {});
}

void TouchProcessor::hover(Point position, double time) {
    Record* record = find(mouseId);
    if (record && record->phase != TouchPhase::hover) {
        move(mouseId, position, time);
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> left;
    if (!record) {
        records.push_back({mouseId});
        record = &records.back();
        record->position = position;
    }
    const auto target = hitAt(position);
    if (record->target.lock() != target) {
        left = lockAll(record->chain);
    }
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    record->aimAt(target);
    dispatch({mouseId}, time, std::move(left));
}

void TouchProcessor::leave(double time) {
    const auto found = std::find_if(records.begin(), records.end(), [](const Record& r) { return r.id == mouseId; });
    if (found == records.end() || found->phase != TouchPhase::hover) {
        return;
    }
    auto left = lockAll(found->chain);
    records.erase(found);
    dispatch({}, time, std::move(left));
}

void TouchProcessor::releaseAll(double time) {
    std::vector<int> changed;
    for (Record& record : records) {
        if (record.phase != TouchPhase::hover) {
            record.phase = TouchPhase::ended;
            record.previousPosition = record.position;
            record.timestamp = time;
            changed.push_back(record.id);
        }
    }
    if (!changed.empty()) {
        dispatch(changed, time, {});
    }
}

std::vector<std::shared_ptr<DisplayObject>>
TouchProcessor::lockAll(const std::vector<std::weak_ptr<DisplayObject>>& chain) {
    std::vector<std::shared_ptr<DisplayObject>> locked;
    for (const auto& link : chain) {
        if (auto object = link.lock()) {
            locked.push_back(std::move(object));
        }
    }
    return locked;
}

void TouchProcessor::dispatch(const std::vector<int>& changedIds, double time,
                              std::vector<std::shared_ptr<DisplayObject>> alsoNotify) {
    TouchEvent event;
    event.timestamp = time;
    // Kept alive for the whole send, so that a handler may drop its own object, or its parent.
    std::vector<std::vector<std::shared_ptr<DisplayObject>>> chains;
    for (Record& record : records) {
        const bool changed = std::find(changedIds.begin(), changedIds.end(), record.id) != changedIds.end();
        if (!changed && (record.phase == TouchPhase::began || record.phase == TouchPhase::moved)) {
            record.phase = TouchPhase::stationary;
        }
        if (changed) {
            chains.push_back(lockAll(record.chain));
        }
        event.touches.push_back({record.id, record.phase, record.position, record.previousPosition, record.timestamp,
                                 record.target.lock(), record.chain});
    }
    chains.push_back(std::move(alsoNotify));
    std::erase_if(records, [](const Record& r) { return r.phase == TouchPhase::ended; });

    // Each object hears the event once, however many changed touches lie inside it.
    std::vector<std::shared_ptr<DisplayObject>> notified;
    for (const auto& chain : chains) {
        for (const auto& object : chain) {
            if (std::find(notified.begin(), notified.end(), object) != notified.end()) {
                continue;
            }
            notified.push_back(object);
            if (object->hasTouchListeners()) {
                guard([&object, &event] { object->dispatchTouch(event); });
            }
        }
    }
}

} // namespace tally
