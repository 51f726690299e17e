/*
 * Lays out four pictures over the game area, stretches one of them as a progress gauge and counts
 * taps on a secret sequence of quarters. The object is built with empty pictures; takePictures
 * fills them from the loader and can run again. Every change of size or texture goes through
 * react2Resize, which reads the current geometry and reapplies the last gauge value. Taps are
 * counted only between registerTouchListener and unregisterTouchListener.
 */
#include "AppPreloader.h"

#include "StageSizeManager.h"
#include "platform/display/AssetLoader.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <cmath>

namespace tally {
namespace {

/// Quarters of the game area: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
constexpr std::array<int, 6> secretSequence{0, 1, 3, 2, 0, 3};

/// From a tenth of the bar's full length when nothing is loaded up to all of it.
double gaugeLength(double share, double gameWidth) {
    // On a game 1000 wide, a share of 0 gives 90, 0.25 gives 495 and 1 gives 900. The abs keeps a
    // negative share from turning the root into NaN.
    return (0.1 + 0.9 * std::sqrt(std::abs(share))) * 0.9 * gameWidth;
}

int quarterOf(Point point, double width, double height) {
    // In an area of 800 by 600, (500, 100) is quarter 1 and (500, 400) is 1 + 2 = 3. A point on a
    // middle line belongs to the right or bottom side.
    return (point.x < width / 2 ? 0 : 1) + (point.y < height / 2 ? 0 : 2);
}

} // namespace

AppPreloader::AppPreloader(const StageSizeManager& geometry, std::function<void()> onSecretTaps)
    : geometry(geometry),
      onSecretTaps(std::move(onSecretTaps)),
      background(std::make_shared<Image>()),
      logo(std::make_shared<Image>()),
      emblem(std::make_shared<Image>()),
      gauge(std::make_shared<Image>()) {}

std::shared_ptr<AppPreloader> AppPreloader::create(const StageSizeManager& geometry,
                                                   std::function<void()> onSecretTaps) {
    auto preloader = std::make_shared<AppPreloader>(geometry, std::move(onSecretTaps));
    for (const auto& picture : {preloader->background, preloader->logo, preloader->emblem, preloader->gauge}) {
        preloader->addChild(picture);
    }
    // Also hides the gauge, which stays hidden until showPercentage is first called.
    preloader->react2Resize();
    return preloader;
}

void AppPreloader::takePictures(const AssetLoader& loader) {
    background->setTexture(loader.texture("redBGD_init"));
    logo->setTexture(loader.texture("logo_init"));
    emblem->setTexture(loader.texture("logo_Ukraine"));
    gauge->setTexture(loader.texture("gauge_init"));
    for (const auto& picture : {background, logo, emblem, gauge}) {
        picture->readjustSize();
        // A picture the loader does not have yet has no texture, and so no anchor to take.
        if (const auto& texture = picture->texture()) {
            picture->setPivot(texture->anchor.x, texture->anchor.y);
        }
    }
    // The art's own anchors centre the logo and the emblem; the stretched pictures grow from their corner.
    background->setPivot(0, 0);
    gauge->setPivot(0, 0);
    // The sizes were just readjusted to the new textures, so the stretching has to be done again.
    react2Resize();
}

void AppPreloader::react2Resize() {
    const double width = geometry.gameWidth;
    const double height = geometry.gameHeight;
    background->setPosition(0, 0);
    if (background->texture()) {
        background->setWidth(width);
        background->setHeight(height);
    }
    logo->setPosition(width / 2, height * 0.5);
    emblem->setPosition(width / 2, height * 0.85);
    // Starts at 5% of the width; the full length of 90% then leaves 5% free on the right.
    gauge->setPosition(width * 0.05, height * 0.95);
    if (gaugeShown) {
        showPercentage(gaugeValue);
    } else {
        gauge->setVisible(false);
    }
}

void AppPreloader::showPercentage(double perc) {
    // Stored before the texture is looked at: progress told before the pictures arrive is applied
    // by the layout in takePictures.
    gaugeValue = perc;
    gaugeShown = true;
    if (gauge->texture()) {
        gauge->setWidth(gaugeLength(perc, geometry.gameWidth));
    }
    gauge->setVisible(true);
}

double AppPreloader::gaugeWidth() const {
    if (!gaugeShown) {
        return 0;
    }
    // Worked out from the stored value and not read from the picture, so it holds even before the
    // gauge has a texture.
    return gaugeLength(gaugeValue, geometry.gameWidth);
}

void AppPreloader::registerTouchListener() {
    touches = onTouch([this](const TouchEvent& event) { countSecretTaps(event); });
}

void AppPreloader::unregisterTouchListener() {
    touches.cancel();
}

void AppPreloader::countSecretTaps(const TouchEvent& event) {
    for (const auto& touch : event.touches) {
        if (touch.phase != TouchPhase::began) {
            continue;
        }
        const auto quarter = quarterOf(touch.position, geometry.gameWidth, geometry.gameHeight);
        // A wrong quarter is skipped without starting over: after 0, the taps 2 and 1 still bring
        // the count to 2.
        if (quarter != secretSequence[static_cast<std::size_t>(correctTaps)]) {
            continue;
        }
        if (++correctTaps == static_cast<int>(secretSequence.size())) {
            // Reset before the callback, so the index stays within the sequence and the six taps
            // can be entered again.
            correctTaps = 0;
            if (onSecretTaps) {
                onSecretTaps();
            }
        }
    }
}

} // namespace tally
