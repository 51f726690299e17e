/*
 * Exercises the effect pool of a world through showEffect, stepping and clearing. An effect that
 * has run its time stays in the controller's list, marked as in the pool, and the next showEffect
 * of its class takes it again instead of adding one. The second test changes the list from inside
 * a step, which the controller must survive.
 */
#include "gameplay/worlds/service/EffectsController.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::TestEffect;

struct Effects : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorldOf(testing::testWorldEntry());
    EffectsController& effects = world->effects();

    void SetUp() override { world->loadOrCreateNew(); }
};

TEST_F(Effects, RunningEffectsGetTheirOwnAndFreeOnesAreReused) {
    world->showEffect(10.7, 20.2, TestEffect::cls);
    world->showEffect(30, 40, TestEffect::cls);
    ASSERT_EQ(effects.effects().size(), 2U);
    // The reference stays good through the whole test because the pool keeps the object and
    // restarts it.
    const auto& firstMade = *effects.effects()[0];
    EXPECT_EQ(firstMade.x(), 10);
    EXPECT_EQ(firstMade.parent(), world->visualization->getLayerOfId(VisibleWorld::numLayers - 1).get());

    effects.doStep(0.5);
    EXPECT_DOUBLE_EQ(firstMade.timeExisting, 0.5);
    effects.doStep(0.5);
    EXPECT_TRUE(firstMade.isInPool);
    EXPECT_FALSE(firstMade.isVisible());

    // The view is moved and scaled before the call, as an effect shown on the HUD is placed at the
    // screen position of its world point.
    world->visualization->setNewCoordsAndScale(-100, -50, 2);
    world->showEffect(30, 40, TestEffect::cls, {}, true);
    EXPECT_EQ(effects.effects().size(), 2U) << "the first free one is reused";
    EXPECT_FALSE(firstMade.isInPool);
    EXPECT_EQ(firstMade.parent(), world->hud->parSpr.get());
    EXPECT_EQ(firstMade.x(), world->visualization->wrlX2Screen(30));
    EXPECT_EQ(firstMade.y(), world->visualization->wrlY2Screen(40));

    world->clearAllObjects();
    EXPECT_TRUE(firstMade.isInPool);
}

TEST_F(Effects, AnEffectMayStartAndEndEffectsWhileTheyAreStepped) {
    /// On its first step it starts another of its kind and then sends every running effect back.
    class Meddling final : public SimplePooledEffect {
    public:
        using SimplePooledEffect::SimplePooledEffect;
        void doStep(double step) override {
            SimplePooledEffect::doStep(step);
            if (World* owner = world) {
                // Cleared first, so the meddling happens in one step only.
                world = nullptr;
                // Neither listed effect is free yet, so these calls grow the list while it is
                // being stepped: 2 + 20 = 22.
                for (int more = 0; more < 20; ++more) {
                    owner->showEffect(0, 0, TestEffect::cls);
                }
                owner->effects().clear();
            }
        }
        World* world = nullptr;
    };
    const EffectClass meddling{.typeKey = "meddling", .create = [this](EffectsController& controller) {
                                   auto effect = std::make_shared<Meddling>(controller);
                                   effect->world = world.get();
                                   return std::shared_ptr<SimplePooledEffect>(effect);
                               }};
    world->showEffect(0, 0, meddling);
    world->showEffect(0, 0, TestEffect::cls);
    effects.doStep(0.1);
    EXPECT_EQ(effects.effects().size(), 22U);
    for (const auto& effect : effects.effects()) {
        EXPECT_TRUE(effect->isInPool);
        // The TestEffect made before the step also shows 0: clear() sent it back before its turn
        // came.
        EXPECT_EQ(effect->timeExisting, effect->myClass == "meddling" ? 0.1 : 0) << "new ones wait for the next step";
    }
}

} // namespace
} // namespace tally
