// One world on the map: its icon and name, a lock while it is locked, and a button that starts or unlocks it.
#pragma once

#include "gui/service/LifeGuard.h"
#include "platform/display/DisplayContainer.h"

#include <cstdint>
#include <memory>

namespace tally {

class BitBtn;
class Image;
class MapPage;
class ShadowedTextField;
struct WorldCatalogueEntry;

class WorldOnMapInformer : public DisplayContainer {
public:
    WorldOnMapInformer(std::int32_t worldId, MapPage& map);

    /// Shows the lock and the button that fit the world's state and the calling world's unlock rule.
    void updateView();
    void onStartPress();
    void onUnlockPress();

    [[nodiscard]] std::int32_t shownWorld() const { return worldId; }
    [[nodiscard]] const BitBtn& startButton() const { return *startBtn; }
    [[nodiscard]] const BitBtn& unlockButton() const { return *unlockBtn; }
    [[nodiscard]] bool showsLock() const;

private:
    [[nodiscard]] const WorldCatalogueEntry* record() const;
    void unlockNow();

    std::int32_t worldId;
    std::shared_ptr<DisplayObject> lock;
    std::shared_ptr<ShadowedTextField> nameCap;
    std::shared_ptr<BitBtn> startBtn;
    std::shared_ptr<BitBtn> unlockBtn;
    MapPage& map;
    LifeGuard lifeGuard{*this};
};

} // namespace tally
