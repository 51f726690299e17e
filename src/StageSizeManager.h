// The screen geometry: turns the screen's pixels into game units, in which the shorter side is always 960.
#pragma once

#include <cstdint>
#include <string>

namespace tally {

/// What the geometry reads of the window or screen, in pixels, at one moment.
struct StageFacts {
    double stageWidth = 0;
    double stageHeight = 0;
    bool isFullScreen = false;
    double fullScreenWidth = 0;
    double fullScreenHeight = 0;
    /// The part of the main screen not covered by system bars; on a phone it may begin away from the origin.
    double visibleX = 0;
    double visibleY = 0;
    double visibleWidth = 0;
    double visibleHeight = 0;
    /// 0 when the device does not know it.
    double dpi = 0;
};

class StageSizeManager {
public:
    /// `platformGroup` chooses how the screen size is taken; the store key "Apple" turns on the notch margins.
    StageSizeManager(std::string platformGroup, std::string platform);

    /// Recomputes every field below from the screen; callers only read the fields.
    void setupScales(const StageFacts& stage);

    std::int32_t W0 = 960;
    std::int32_t H0 = 960;
    double sideField = 0;
    double fitterWidth = 0;
    std::int32_t screenW = 720;
    std::int32_t screenH = 720;
    /// Inches; kept when the device reports no DPI.
    double deviceDiag = 5;
    std::int32_t oldGameWidth = 0;
    std::int32_t oldGameHeight = 0;
    std::int32_t gameWidth = 0;
    std::int32_t gameHeight = 0;
    double ratio = 1.3333;
    double screenPixelsInGameRatio = 1;
    bool isMonobrow = false;
    double topMenuDelta = 0;
    double bottomLineDelta = 0;
    double cornersRadius = 0;
    bool isPortrait = true;

private:
    void takeScreenSize(const StageFacts& stage);
    void setNotchMargins();

    std::string platformGroup;
    std::string platform;
};

} // namespace tally
