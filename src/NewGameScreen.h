// The one in-game screen: owns the world catalogue, the account data controllers, the pages and the button
// queue for the whole run, drives them every frame, saves every 30 seconds and starts worlds.
#pragma once

#include "EnhanceWrapper.h"
#include "gameplay/worlds/WorldsController.h"
#include "globals/controllers/AccountDataControllers.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally {

class Console;
class FancyGuiController;
class Image;
class MainHUD;
class TouchController;
class World;
class WorldEnvironment;
struct KeyEvent;
struct WheelEvent;

class NewGameScreen : public DisplayContainer {
public:
    static constexpr Milliseconds savePeriod = 30000;

    static NewGameScreen* screen;

    /// Builds everything, in the order the save format and the services need.
    [[nodiscard]] static std::shared_ptr<NewGameScreen> create();
    ~NewGameScreen() override;

    void checkGDPRAndStartSession();
    void startPlayingWorld(const WorldCatalogueEntry& worldOb, std::int32_t skinId = 0);
    void startPreloadedWorld(std::int32_t worldId);
    void clearCurrentWorld();
    void removeListeners();
    void createListeners();
    void rebuildPools();

    /// The save tick: the world's slot when it can be saved, then the global save array, then the flush. A world
    /// that has been emptied for the next world's start is not saved: it would overwrite its slot with nothing.
    void onSaveTimer();
    void doSaving();
    void stopTimers();
    void runTimers();

    void react2Resize();
    bool handleKeyDown(KeyEvent& event);
    bool handleMouseWheel(const WheelEvent& event);
    [[nodiscard]] bool isWorldUnlocked(std::int32_t wid) const;
    void consoleText(const std::string& txt);

    WorldsController worldsController;
    AccountDataControllers controllers;
    std::shared_ptr<World> currentWorld;
    std::unique_ptr<TouchController> touchController;
    std::shared_ptr<MainHUD> hud;
    std::shared_ptr<FancyGuiController> fgc;

    NewGameScreen();

private:
    void construct();
    void onFrame();
    void handleScreenTouch(const TouchEvent& event);
    void createOrLoadWorld(std::int32_t worldId);

    void saveWorldSlot();

    std::unique_ptr<EnhanceWrapper::StartedServices> services;
    std::unique_ptr<WorldEnvironment> worldEnvironment;
    Timer saveTimer;
    std::shared_ptr<Image> sensitiveIm;
    std::shared_ptr<DisplayContainer> backContainer;
    std::shared_ptr<DisplayContainer> frontContainer;
    std::shared_ptr<Console> console;
    Subscription saveTicks;
    Subscription touches;
    Subscription frames;
    bool saveListenerInstalled = false;
    /// Set from clearing the current world until the next world is created.
    bool isCurrentWorldCleared = false;
};

} // namespace tally
