// Telling whether a write may replace a stored file, from what the run read of it and what is there now.
#include "platform/io/StoredFileWatch.h"

namespace tally {

void StoredFileWatch::noteStart(const ReadResult& read, std::string_view name) {
    switch (read.status) {
    case ReadResult::Status::read:
        state = State::onDevice;
        device = read.device;
        break;
    case ReadResult::Status::missing:
        state = State::missing;
        break;
    case ReadResult::Status::failed:
        state = State::unread;
        unreadName = std::string(name);
        break;
    }
}

StoredFileWatch::Look StoredFileWatch::found() {
    const bool isNew = state != State::foundLater;
    state = State::foundLater;
    return Look{.verdict = Verdict::foundLater, .isNew = isNew};
}

StoredFileWatch::Look StoredFileWatch::look(const Files& files, std::string_view name) {
    if (state == State::foundLater) {
        return found();
    }
    if (state == State::unseen) {
        const ReadResult read = files.readStored(name);
        noteStart(read, name);
        return state == State::unread ? Look{.verdict = Verdict::unread, .error = read.error, .isNew = true} : Look{};
    }
    if (state == State::unread) {
        const ReadResult read = files.readStored(unreadName);
        if (read.status == ReadResult::Status::failed) {
            return Look{.verdict = Verdict::unread, .error = read.error};
        }
        if (read.ok()) {
            return found();
        }
        // Gone while it could not be read: nothing is there to lose, and what is written is judged as new.
        state = State::missing;
    }
    const ReadResult there = files.lookUpStored(name);
    if (!there.ok()) {
        return Look{};
    }
    if (state == State::missing) {
        return found();
    }
    if (device != 0 && there.device != 0 && there.device != device) {
        return found();
    }
    return Look{};
}

void StoredFileWatch::noteWritten(const Files& files, std::string_view name) {
    const ReadResult there = files.lookUpStored(name);
    if (there.ok()) {
        state = State::onDevice;
        device = there.device;
    } else if (there.status == ReadResult::Status::missing) {
        state = State::missing;
    }
}

} // namespace tally
