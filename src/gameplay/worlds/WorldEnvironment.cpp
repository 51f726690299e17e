// What a world reads of the running game.
#include "gameplay/worlds/WorldEnvironment.h"

#include <cassert>

namespace tally {

// Publishes one object through a static pointer and forwards a world's requests to the callbacks
// in its setup. Constructing an environment sets the pointer, so get() has something to return
// only from then until the destructor. A callback may be left empty: a request then does nothing,
// and a question answers false or an empty string. The setup holds references to the clock, loop,
// account and the rest, so those objects must outlive the environment.
WorldEnvironment* WorldEnvironment::current = nullptr;

WorldEnvironment& WorldEnvironment::get() {
    // Checked only in builds with assertions on, so callers must make sure an environment is
    // published first.
    assert(current != nullptr && "a world needs a published WorldEnvironment");
    return *current;
}

WorldEnvironment::WorldEnvironment(Setup setup) : services(std::move(setup)) {
    // The newest environment takes over; the one it replaces is not put back later.
    current = this;
}

WorldEnvironment::~WorldEnvironment() {
    // Destroying an older environment after a newer one was made must leave the newer one
    // published.
    if (current == this) {
        current = nullptr;
    }
}

void WorldEnvironment::showMessage(WorldMessage message) const {
    if (services.showMessage) {
        services.showMessage(std::move(message));
    }
}

void WorldEnvironment::showColoredMessage(WorldMessage message) const {
    if (services.showColoredMessage) {
        services.showColoredMessage(std::move(message));
    }
}

void WorldEnvironment::closeAllMessages() const {
    if (services.closeAllMessages) {
        services.closeAllMessages();
    }
}

void WorldEnvironment::clearPageStack() const {
    if (services.clearPageStack) {
        services.clearPageStack();
    }
}

void WorldEnvironment::showConsoleLines(const std::vector<std::string>& lines) const {
    if (services.showConsoleLines) {
        services.showConsoleLines(lines);
    }
}

bool WorldEnvironment::hasOpenPageOrMessage() const {
    return services.hasOpenPageOrMessage && services.hasOpenPageOrMessage();
}

std::string WorldEnvironment::workingSkinCode() const {
    return services.workingSkinCode ? services.workingSkinCode() : std::string();
}

bool WorldEnvironment::hasNewNews() const {
    return services.hasNewNews && services.hasNewNews();
}

void WorldEnvironment::openNewsPage() const {
    if (services.openNewsPage) {
        services.openNewsPage();
    }
}

void WorldEnvironment::showRateGameRequest() const {
    if (services.showRateGameRequest) {
        services.showRateGameRequest();
    }
}

void WorldEnvironment::openWorldMenu(World& world) const {
    if (services.openWorldMenu) {
        services.openWorldMenu(world);
    }
}

void WorldEnvironment::openGiftsPanel(World& world) const {
    if (services.openGiftsPanel) {
        services.openGiftsPanel(world);
    }
}

void WorldEnvironment::unlockWorld(std::int32_t worldId) const {
    if (services.unlockWorld) {
        services.unlockWorld(worldId);
    }
}

} // namespace tally
