// Touch records, target finding and the bubbling of touch events up to the stage.
#include "platform/display/TouchProcessor.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace tally {

// Turns pointer input into touch events. Each input finds or adds the record of its id, updates
// it, marks it changed and calls dispatch, which sends all records in one event to the objects on
// the changed records' chains. A record in the hover phase is not down; move and release ignore
// it, while press takes it over.
TouchProcessor::TouchProcessor(Stage& stage, std::function<void(const std::function<void()>&)> guard)
    : stage(stage), guard(std::move(guard)) {}

// The ancestors are taken down now, so later changes to the tree do not alter who hears this
// touch. A null target leaves the chain empty.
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
    // Without an inverse, as with a scale of 0, the point has no place on the stage, so the stage
    // itself is the target.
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
        // A hovering mouse keeps its record: hovering at (10, 10) and pressed at (12, 10), it
        // reports (10, 10) as previous.
        record->previousPosition = record->position;
    }
    record->phase = TouchPhase::began;
    record->position = position;
    record->timestamp = time;
    record->aimAt(hitAt(position));
    record->changed = true;
    // May push the simulated finger onto records and so move them in memory: `record` must not be
    // used after this. Coming before dispatch, it puts mouse and finger into the same event.
    followMouse(id, TouchPhase::began, position, time);
    dispatch(time);
}

// The target is not looked up again, so a drag that leaves the pressed object still reports to it.
void TouchProcessor::move(int id, Point position, double time) {
    Record* record = find(id);
    if (!record || record->phase == TouchPhase::hover) {
        return;
    }
    record->phase = TouchPhase::moved;
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    record->changed = true;
    followMouse(id, TouchPhase::moved, position, time);
    dispatch(time);
}

void TouchProcessor::release(int id, Point position, double time) {
    Record* record = find(id);
    if (!record || record->phase == TouchPhase::hover) {
        return;
    }
    // The record stays until dispatch has copied it into the event, and is erased there.
    record->phase = TouchPhase::ended;
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    record->changed = true;
    followMouse(id, TouchPhase::ended, position, time);
    dispatch(time);
}

Point TouchProcessor::simulatedFingerAt(Point mouse) const {
    if (simulatedOffset) {
        return {mouse.x + simulatedOffset->x, mouse.y + simulatedOffset->y};
    }
    // Mirrored through the middle of the stage: on 800 by 600, a mouse at (100, 50) puts the
    // finger at (700, 550).
    return {stage.stageWidth() - mouse.x, stage.stageHeight() - mouse.y};
}

void TouchProcessor::followMouse(int id, TouchPhase phase, Point mouse, double time) {
    if (id != mouseId) {
        return;
    }
    if (phase == TouchPhase::began) {
        // The keys count only at the press; later moves follow whatever finger exists. One already
        // present is left alone, so its id stays unique.
        if (!simulating || !ctrlHeld || find(simulatedFingerId) != nullptr) {
            return;
        }
        // A finger a little off the pointer, where the fixed distance shows at once.
        constexpr double fingerDistance = 100;
        simulatedOffset = shiftHeld ? std::optional<Point>{Point{fingerDistance, fingerDistance}} : std::nullopt;
        const Point at = simulatedFingerAt(mouse);
        records.push_back({simulatedFingerId});
        Record& finger = records.back();
        finger.phase = TouchPhase::began;
        finger.position = at;
        finger.previousPosition = at;
        finger.timestamp = time;
        finger.aimAt(hitAt(at));
        finger.changed = true;
        return;
    }
    Record* finger = find(simulatedFingerId);
    if (!finger || finger->phase == TouchPhase::hover) {
        return;
    }
    // The finger takes the mouse's phase, so both end together. Sending is left to the caller.
    finger->phase = phase;
    finger->previousPosition = finger->position;
    finger->position = simulatedFingerAt(mouse);
    finger->timestamp = time;
    finger->changed = true;
}

void TouchProcessor::hover(Point position, double time) {
    Record* record = find(mouseId);
    if (record && record->phase != TouchPhase::hover) {
        move(mouseId, position, time);
        return;
    }
    if (!record) {
        records.push_back({mouseId});
        record = &records.back();
        record->position = position;
    }
    const auto target = hitAt(position);
    // The old chain must be saved before aimAt overwrites it, so that the objects the pointer left
    // hear of it too.
    if (record->target.lock() != target) {
        leftBehind = record->chain;
    }
    record->previousPosition = record->position;
    record->position = position;
    record->timestamp = time;
    record->aimAt(target);
    record->changed = true;
    dispatch(time);
}

void TouchProcessor::leave(double time) {
    const auto found = std::find_if(records.begin(), records.end(), [](const Record& r) { return r.id == mouseId; });
    if (found == records.end() || found->phase != TouchPhase::hover) {
        return;
    }
    // The event no longer holds the mouse, which is how these objects can tell that it has gone.
    leftBehind = found->chain;
    records.erase(found);
    dispatch(time);
}

// All touches end in one event, each where it last was. Hovering records are kept, and with
// nothing down no event is sent.
void TouchProcessor::releaseAll(double time) {
    bool anyDown = false;
    for (Record& record : records) {
        if (record.phase != TouchPhase::hover) {
            record.phase = TouchPhase::ended;
            record.previousPosition = record.position;
            record.timestamp = time;
            record.changed = true;
            anyDown = true;
        }
    }
    if (anyDown) {
        dispatch(time);
    }
}

void TouchProcessor::dispatch(double time) {
    // A handler may cause another dispatch, which then takes the next Send and leaves this event
    // and audience intact. Each Send is allocated on its own, so the reference below holds when
    // `sends` grows.
    if (sends.size() <= sendDepth) {
        sends.push_back(std::make_unique<Send>());
    }
    Send& send = *sends[sendDepth];
    // Whatever happens in the handlers, the depth comes back and the kept lists let go of the objects, leaving
    // their room for the next send.
    struct Finish {
        TouchProcessor& processor;
        Send& send;
        ~Finish() {
            for (Touch& touch : send.event.touches) {
                touch.target.reset();
                touch.chain.clear();
            }
            send.audience.clear();
            --processor.sendDepth;
        }
    } finish{*this, send};
    ++sendDepth;

    auto& audience = send.audience;
    const auto hear = [&audience](const std::vector<std::weak_ptr<DisplayObject>>& chain) {
        // Each object hears the event once, however many changed touches lie inside it.
        for (const auto& link : chain) {
            auto object = link.lock();
            if (object && std::find(audience.begin(), audience.end(), object) == audience.end()) {
                audience.push_back(std::move(object));
            }
        }
    };
    TouchEvent& event = send.event;
    event.timestamp = time;
    std::size_t count = 0;
    for (Record& record : records) {
        // With finger 1 just pressed, a press of finger 2 sends finger 1 as stationary.
        if (!record.changed && (record.phase == TouchPhase::began || record.phase == TouchPhase::moved)) {
            record.phase = TouchPhase::stationary;
        }
        if (record.changed) {
            hear(record.chain);
            // Cleared before any handler runs, so a nested dispatch does not report this change
            // again.
            record.changed = false;
        }
        if (event.touches.size() <= count) {
            event.touches.emplace_back();
        }
        Touch& touch = event.touches[count++];
        touch.id = record.id;
        touch.phase = record.phase;
        touch.position = record.position;
        touch.previousPosition = record.previousPosition;
        touch.timestamp = record.timestamp;
        // Null if the object has died meanwhile; living ancestors are still reached through the
        // chain.
        touch.target = record.target.lock();
        touch.chain = record.chain;
    }
    // Drops touches left over from a longer earlier event.
    event.touches.resize(count);
    hear(leftBehind);
    leftBehind.clear();
    // Done after copying but before the handlers, so that a handler pressing the same id again
    // starts a fresh record.
    std::erase_if(records, [](const Record& r) { return r.phase == TouchPhase::ended; });

    // The audience owns its objects, so one that a handler takes off the stage stays alive until
    // the send is over. Listeners are checked just before each call, as an earlier handler may
    // have removed them.
    for (const auto& object : audience) {
        if (object->hasTouchListeners()) {
            guard([&object, &event] { object->dispatchTouch(event); });
        }
    }
}

} // namespace tally
