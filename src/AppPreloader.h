// The loading screen: a background, the logo, an emblem and a gauge of the load, with a hidden way to the console.
#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/loop/Subscription.h"

#include <array>
#include <functional>
#include <memory>

namespace tally {

class AssetLoader;
class Image;
class StageSizeManager;

class AppPreloader : public DisplayContainer {
public:
    /// The folder of the four pictures, which load ahead of everything else.
    static constexpr std::string_view pictureFolder = "data/preloader";

    /// `onSecretTaps` opens the console; the geometry is read at every layout.
    [[nodiscard]] static std::shared_ptr<AppPreloader> create(const StageSizeManager& geometry,
                                                              std::function<void()> onSecretTaps);

    /// Shows the pictures once their atlas is in the loader; called again when a load completes.
    void takePictures(const AssetLoader& loader);
    /// The gauge grows with the square root of the share loaded, so that it starts moving at once.
    void showPercentage(double perc);
    void react2Resize();
    void registerTouchListener();
    void unregisterTouchListener();

    [[nodiscard]] double gaugeWidth() const;
    [[nodiscard]] int secretTapsCounted() const { return correctTaps; }

    AppPreloader(const StageSizeManager& geometry, std::function<void()> onSecretTaps);

private:
    void countSecretTaps(const TouchEvent& event);

    const StageSizeManager& geometry;
    std::function<void()> onSecretTaps;
    std::shared_ptr<Image> background;
    std::shared_ptr<Image> logo;
    std::shared_ptr<Image> emblem;
    std::shared_ptr<Image> gauge;
    double gaugeValue = 0;
    bool gaugeShown = false;
    int correctTaps = 0;
    Subscription touches;
};

} // namespace tally
