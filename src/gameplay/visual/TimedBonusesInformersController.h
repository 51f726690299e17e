// The informers of the running timed bonuses, in centred rows of a zone near the top of the HUD.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tally {

class TimedBonusInformer;
class WorldHUD;
struct TimedBonusInfo;

/// Informers are made on demand and never destroyed: one whose bonus ended stays hidden for the next.
class TimedBonusesInformersController {
public:
    explicit TimedBonusesInformersController(WorldHUD& hud) : myHud(hud) {}

    /// One visible informer per record, in order; the rest hidden.
    void updateInformers(const std::vector<TimedBonusInfo>& records);
    /// The zone's centre x, its top and its width.
    void setZone4Informers(std::int32_t x0, std::int32_t y0, std::int32_t w);
    /// Fills rows of whole cells, each row centred on the zone.
    void alignInformers();

    [[nodiscard]] const std::vector<std::shared_ptr<TimedBonusInformer>>& allInformers() const { return informers; }

private:
    WorldHUD& myHud;
    std::vector<std::shared_ptr<TimedBonusInformer>> informers;
    std::int32_t zoneCenterX = 0;
    std::int32_t zoneCenterY = 0;
    std::int32_t zoneWidth = 500;
    std::vector<TimedBonusInformer*> visibleInformers;
};

} // namespace tally
