// Touch records, target finding and the bubbling of touch events up to the stage.
#include "platform/display/TouchProcessor.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace tally {

TouchProcessor::TouchProcessor(Stage& stage, std::function<void(const std::function<void()>&)> guard)
    : stage(stage), guard(std::move(guard)) {}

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
    record->target = hitAt(position);
    dispatch({id}, time, nullptr);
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
    dispatch({id}, time, nullptr);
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
    dispatch({id}, time, nullptr);
}

void TouchProcessor::hover(Point position, double time) {
    Record* record = find(mouseId);
    if (record && record->phase != TouchPhase::hover) {
        move(mouseId, position, time);
        return;
    }
    std::shared_ptr<DisplayObject> left;
    if (!record) {
        records.push_back({mouseId});
        record = &records.back();
        record->position = position;
    }
    const auto target = hitAt(position);
    if (auto previous = record->target.lock(); previous && previous != target) {
        left = std::move(previous);
    }
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    record->target = target;
    dispatch({mouseId}, time, std::move(left));
}

void TouchProcessor::leave(double time) {
    const auto found = std::find_if(records.begin(), records.end(), [](const Record& r) { return r.id == mouseId; });
    if (found == records.end() || found->phase != TouchPhase::hover) {
        return;
    }
    auto left = found->target.lock();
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
        dispatch(changed, time, nullptr);
    }
}

void TouchProcessor::dispatch(const std::vector<int>& changedIds, double time,
                              std::shared_ptr<DisplayObject> alsoNotify) {
    TouchEvent event;
    event.timestamp = time;
    std::vector<std::shared_ptr<DisplayObject>> starts;
    for (Record& record : records) {
        const bool changed = std::find(changedIds.begin(), changedIds.end(), record.id) != changedIds.end();
        if (!changed && (record.phase == TouchPhase::began || record.phase == TouchPhase::moved)) {
            record.phase = TouchPhase::stationary;
        }
        auto target = record.target.lock();
        if (changed && target) {
            starts.push_back(target);
        }
        event.touches.push_back(
            {record.id, record.phase, record.position, record.previousPosition, record.timestamp, std::move(target)});
    }
    if (alsoNotify) {
        starts.push_back(std::move(alsoNotify));
    }
    std::erase_if(records, [](const Record& r) { return r.phase == TouchPhase::ended; });

    // Each object hears the event once, however many changed touches lie inside it. The chain is kept
    // alive while it is walked, so a handler may remove its own object, or its parent, from the stage.
    std::vector<std::shared_ptr<DisplayObject>> notified;
    for (const auto& start : starts) {
        std::vector<std::shared_ptr<DisplayObject>> chain;
        for (DisplayObject* at = start.get(); at; at = at->parent()) {
            chain.push_back(at->shared_from_this());
        }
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
