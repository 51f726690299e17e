// The screen geometry: turns the screen's pixels into game units, in which the shorter side is always 960.
#include "StageSizeManager.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tally {

namespace {

constexpr double shorterSide = 960;
// Taller than this, an "Apple" screen has a notch above and a home bar below.
constexpr double notchedRatio = 2.16;
constexpr double notchTopShare = 0.046;
constexpr double cornerShare = 0.0311;
constexpr double homeBarShare = 0.0138;

} // namespace

StageSizeManager::StageSizeManager(std::string platformGroup, std::string platform)
    : platformGroup(std::move(platformGroup)), platform(std::move(platform)) {}

void StageSizeManager::setupScales(const StageFacts& stage) {
    oldGameWidth = gameWidth;
    oldGameHeight = gameHeight;
    takeScreenSize(stage);

    ratio = static_cast<double>(screenH) / static_cast<double>(screenW);
    if (stage.dpi > 0) {
        deviceDiag = std::hypot(screenW / stage.dpi, screenH / stage.dpi);
    }

    // A 0-pixel side makes the ratio NaN or infinite; toInt32 turns the resulting side into 0.
    if (ratio >= 1) {
        isPortrait = true;
        gameWidth = W0;
        gameHeight = toInt32(shorterSide * ratio);
        fitterWidth = gameWidth;
    } else {
        isPortrait = false;
        gameHeight = H0;
        gameWidth = toInt32(shorterSide / ratio);
        fitterWidth = W0;
    }
    fitterWidth = std::min<double>(fitterWidth, gameWidth);
    sideField = (gameWidth - fitterWidth) / 2;
    screenPixelsInGameRatio = static_cast<double>(screenH) / gameHeight;
    setNotchMargins();
}

void StageSizeManager::takeScreenSize(const StageFacts& stage) {
    double width = stage.stageWidth;
    double height = stage.stageHeight;
    if (platformGroup == "Mobile") {
        // Bounds that start at the origin are taken to cover the whole screen, system bars or not.
        const bool isInset = stage.visibleX > 0 || stage.visibleY > 0;
        width = isInset ? stage.visibleWidth : stage.fullScreenWidth;
        height = isInset ? stage.visibleHeight : stage.fullScreenHeight;
    } else if (platformGroup == "PC" && stage.isFullScreen) {
        width = stage.fullScreenWidth;
        height = stage.fullScreenHeight;
    }
    screenW = toInt32(width);
    screenH = toInt32(height);
}

void StageSizeManager::setNotchMargins() {
    isMonobrow = false;
    topMenuDelta = 0;
    cornersRadius = 0;
    bottomLineDelta = 0;
    if (platform != "Apple" || !(static_cast<double>(screenH) / screenW > notchedRatio)) {
        return;
    }
    isMonobrow = true;
    topMenuDelta = notchTopShare * gameHeight;
    cornersRadius = cornerShare * gameHeight;
    bottomLineDelta = homeBarShare * gameHeight;
}

} // namespace tally
