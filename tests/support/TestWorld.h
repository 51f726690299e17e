// A small second world, built only for tests, that uses the framework's services the way a game other than the
// number puzzle would: the standard HUD, short service timings, a trigger of its own and a locked neighbour that
// it can unlock.
#pragma once

#include "gameplay/basics/Ballanser.h"
#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/visual/SimplePooledEffect.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldsController.h"
#include "gameplay/worlds/service/MultiPhasedTutSprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally::testing {

/// A marker on the world: a square drawn on layer 2 with a shadow part on layer 5, that counts its touches.
class TestObject : public BasicGameObject {
public:
    static const WorldObjectClass cls;

    void initVisuals() override;
    void onCreated() override { ++created; }
    bool reaction2MouseDown() override { return ++presses, true; }
    bool reaction2MouseUp() override { return ++releases, true; }

    int created = 0;
    int presses = 0;
    int releases = 0;
};

/// A flash that grows for a second and then goes back to its pool.
class TestEffect : public SimplePooledEffect {
public:
    static const EffectClass cls;
    static constexpr double duration = 1;

    using SimplePooledEffect::SimplePooledEffect;
    void doStep(double step) override;
};

/// Everything comes quickly: offers every ten seconds, the first gift after half a minute, a small batch of
/// timed-bonus offers that refills after a minute.
class TestWorldBallanser : public Ballanser {
public:
    static constexpr double offerTiming = 10;
    static constexpr double firstGiftDelay = 30;
    static constexpr double laterGiftDelay = 60;
    static constexpr int batchSize = 2;
    static constexpr double batchRefill = 60;
    static constexpr double offeredBonusDuration = 120;

    void adjustOfferTimings(int offerId, OfferTimings& timings) const override;
    [[nodiscard]] double getDeltaTillNextGift(int giftId) const override;
    [[nodiscard]] int getNumTimeBonusesInBatch() const override { return batchSize; }
    [[nodiscard]] double getDeltaTime4TimeBonusesReactivation() const override { return batchRefill; }
    [[nodiscard]] double getDefaultTimeBonusDuration() const override { return offeredBonusDuration; }

protected:
    void initEntities() override;
};

class TestWorld : public World {
public:
    static constexpr std::int32_t id = 77;
    /// A world that the catalogue locks; this world unlocks it, after the player confirms, for `neighbourPrice`
    /// money, and tells the price while the player has less.
    static constexpr std::int32_t neighbourId = 78;
    static constexpr double neighbourPrice = 40;
    /// The trigger pays this much money once the world holds at least `triggerMoney`.
    static constexpr std::int32_t triggerUid = 7001;
    static constexpr double triggerMoney = 100;
    static constexpr double triggerReward = 50;

    /// Quests: hold money, and earn money; both double their target with each level from 10.
    static constexpr std::uint32_t haveMoneyQuest = 1;
    static constexpr std::uint32_t earnMoneyQuest = 2;
    /// Artifacts: a lamp bought with money, and a map that only a gift gives.
    static constexpr std::int32_t lampUid = 11;
    static constexpr std::int32_t mapUid = 12;
    static constexpr double lampPrice = 30;
    /// The tutorial's phases end at these amounts of money; below the first, the second phase goes back.
    static constexpr double tutorialSteps[] = {10, 20, 30};
    /// Where the world's first marker stands.
    static constexpr double firstObjectX = 300;
    static constexpr double firstObjectY = 400;

    TestWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
              const std::shared_ptr<DisplayContainer>& viewHolder, const std::shared_ptr<DisplayContainer>& front);

    /// Launches the first quest template that has no item running.
    void generateNewTodoTask() override;
    /// Starts the three-phase tutorial unless something prevents one; its second phase also registers a
    /// trigger, and its third starts a tutorial of its own.
    bool startTutorial();

    [[nodiscard]] std::int32_t canUnlockAnotherWorld(std::int32_t worldId) const override;
    [[nodiscard]] std::string buildStringConfirmation2UnlockAnotherWorld(std::int32_t worldId) const override;
    void performUnlockOfAnotherWorld(std::int32_t worldId) override;
    /// Money reads as the coins it adds; every other reward as the framework tells it.
    [[nodiscard]] std::string buildRewardInfo(const RewardRecord* reward) const override;
    void showRestartRequest() override { ++restartRequests; }
    int restartRequests = 0;

    std::shared_ptr<MultiPhasedTutSprite> tutorial;
    /// Results of the trigger that the tutorial's second phase registers.
    int tutorialTriggerRuns = 0;
    void createInitialObjects() override;
    [[nodiscard]] std::int32_t findVecIdWhereClassIsStored(const WorldObjectClass& cls) const override;
};

/// The catalogue record of the test world.
[[nodiscard]] WorldCatalogueEntry testWorldEntry();
/// The record of its neighbour: a test world of one skin that the catalogue locks.
[[nodiscard]] WorldCatalogueEntry neighbourWorldEntry();

class GameDriver;

/// The test world and its neighbour, added to the catalogue of the running game, and the test world started as
/// the world map would start it.
std::shared_ptr<World> startTestWorld(GameDriver& game);

} // namespace tally::testing
