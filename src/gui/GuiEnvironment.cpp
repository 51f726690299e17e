// Publishes the interface's view of the running game and shares frame lists between images.
#include "gui/GuiEnvironment.h"

#include <cassert>

namespace tally {

GuiEnvironment* GuiEnvironment::current = nullptr;

GuiEnvironment::GuiEnvironment(Setup setup) : services(std::move(setup)) {
    // Checked only in builds with assertions on; without them the newer environment takes over,
    // and the destructor's comparison keeps the older from withdrawing it.
    assert(current == nullptr && "one interface runs at a time");
    current = this;
}

GuiEnvironment::~GuiEnvironment() {
    if (current == this) {
        current = nullptr;
    }
}

std::shared_ptr<const Texture> GuiEnvironment::texture(std::string_view key) const {
    return services.texture ? services.texture(key) : nullptr;
}

std::shared_ptr<const FrameList> GuiEnvironment::frames(std::string_view key) const {
    if (const auto found = frameLists.find(key); found != frameLists.end()) {
        return found->second;
    }
    // An empty list is stored as well, so a key without frames is not looked up again until
    // forgetFrames clears the map.
    auto list = std::make_shared<const FrameList>(services.frames ? services.frames(key) : FrameList{});
    frameLists.emplace(std::string(key), list);
    return list;
}

} // namespace tally
