/*
 * Exercises world objects inside a running test world: the layers they are put on, how the world
 * finds and counts them, their save record, and their clocks. Two further tests cover the helpers
 * around them, the mouse controller and the backgrounds that follow the view. The fixture creates
 * one world with its first object before each test, and tests add objects or load a second world
 * as they need. Layers are checked through the display tree, by comparing an object's parent with
 * the layers of the view.
 */
#include "gameplay/basics/BasicGameObject.h"

#include "gameplay/basics/MouseController.h"
#include "gameplay/visual/UnMovedBGD.h"
#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "platform/display/Touch.h"
#include "saves/SaveArray.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

using testing::TestObject;
using testing::TestWorld;

struct WorldObjects : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorldOf(testing::testWorldEntry());

    void SetUp() override { world->loadOrCreateNew(); }
    std::shared_ptr<TestObject> first() const {
        return std::static_pointer_cast<TestObject>(world->findObjectOfClass(TestObject::cls));
    }
    // Gives the number of the layer that directly holds the object, or -1 when none does. An
    // object of another world needs that world passed in, since its parent is never a layer of the
    // fixture's own world.
    int layerOf(const DisplayObject& object, const World* in = nullptr) const {
        const auto& view = *(in != nullptr ? in : world.get())->visualization;
        for (int layer = 0; layer < VisibleWorld::numLayers; ++layer) {
            if (object.parent() == view.getLayerOfId(layer).get()) {
                return layer;
            }
        }
        return -1;
    }
};

TEST_F(WorldObjects, AnObjectIsMadeOnItsClassLayersAndTentativeOnesAreNotAnnounced) {
    const auto object = first();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->created, 1);
    EXPECT_EQ(object->getX(), TestWorld::firstObjectX);
    EXPECT_EQ(layerOf(*object), 2);
    ASSERT_EQ(object->distributedSprites.size(), 1U);
    EXPECT_EQ(layerOf(*object->distributedSprites[0]), 5);
    EXPECT_EQ(object->getNameStr(), "TXID_WORLDNAME_NUMBERS");

    // Three extra parts go round the layers after the object's own.
    object->distributedSprites.push_back(std::make_shared<DisplayContainer>());
    object->distributedSprites.push_back(std::make_shared<DisplayContainer>());
    object->distribute2Layers(world->buildLayers4Object(*object));
    std::vector<int> layers;
    for (const auto& part : object->distributedSprites) {
        layers.push_back(layerOf(*part));
    }
    // The class has two layers, 2 for the object and 5 after it. Part 0 takes 5, part 1 wraps
    // round to 2 and part 2 takes 5 again.
    EXPECT_EQ(layers, (std::vector<int>{5, 2, 5}));

    const auto tentative =
        std::static_pointer_cast<TestObject>(world->createObjectOfClass(TestObject::cls, {1, 2}, true));
    EXPECT_EQ(tentative->created, 0);
    EXPECT_EQ(tentative->arId, 1);
    EXPECT_EQ(world->countObjectsOfClass(TestObject::cls), 2);
    // From here on the object is only queued: searches skip it, while the count and the stored
    // vector still hold it. Code that walks the vector itself must expect such objects.
    object->prepare4Removal();
    EXPECT_EQ(world->findAllObjectsOfClass(TestObject::cls),
              (std::vector<std::shared_ptr<BasicGameObject>>{tentative}));
    EXPECT_EQ(world->countObjectsOfClass(TestObject::cls), 2) << "queued objects still count";
    // A class that the world doesn't list gives a null object, and below a null vector.
    EXPECT_FALSE(world->createObjectOfClass({.typeKey = "unlisted"}));
    const auto* list = world->findVecWhereClassIsStored(TestObject::cls);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<std::shared_ptr<BasicGameObject>>{object, tentative}));
    EXPECT_EQ(world->findVecWhereClassIsStored({.typeKey = "unlisted"}), nullptr);
}

TEST_F(WorldObjects, ASearchTakesObjectsOfDerivedClassesOnlyWhenAskedTo) {
    const auto object = first();
    auto derived = std::make_shared<TestObject>();
    // Its own key differs from the one searched for, so only the list of ancestors ties it to the
    // class.
    derived->myClass = {.typeKey = "derived marker", .ancestors = {TestObject::cls.typeKey}};
    derived->arId = 1;
    // Put into the vector by hand, without the world's creation path, which is why its arId is set
    // to its index above.
    world->vecs4Objects[0].push_back(derived);

    EXPECT_EQ(world->countObjectsOfClass(TestObject::cls), 1);
    EXPECT_EQ(world->countObjectsOfClass(TestObject::cls, true), 2);
    // The object whose arId is passed is itself left out of the search. With the exact class
    // nothing else matches; with derived classes allowed the second object is found.
    EXPECT_EQ(world->findObjectOfClass(TestObject::cls, object->arId), nullptr);
    EXPECT_EQ(world->findObjectOfClass(TestObject::cls, object->arId, true), derived);
    EXPECT_EQ(world->findAllObjectsOfClass(TestObject::cls, true),
              (std::vector<std::shared_ptr<BasicGameObject>>{object, derived}));
}

TEST_F(WorldObjects, ObjectsComeBackFromTheWorldSaveWithTheirRecord) {
    const auto object = first();
    object->changePos(123.5, -7);
    object->purchaseId = 4;
    // The state is changed before the world is saved and left alone afterwards, so the record
    // taken below describes the same state as the save.
    object->calcStateInMoment(50);
    SaveArray saved;
    world->save2Ar(saved, 0);

    SaveArray record;
    EXPECT_EQ(object->save2Ar(record, 0), BasicGameObject::savedSlots);
    EXPECT_EQ(record.at(0), 0) << "its class number";
    EXPECT_EQ(record.at(12) + record.at(13) + record.at(14), 0);

    auto loaded = game.makeWorldOf(testing::testWorldEntry());
    loaded->loadGameFromSpecificAr(saved);
    // Loading is spread over frames and is finished once playStatus is 1. The limit of ten frames
    // turns a load that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 10 && loaded->playStatus != 1; ++frame) {
        loaded->makeAMoveOnFrame();
    }
    ASSERT_EQ(loaded->playStatus, 1);
    const auto back = std::static_pointer_cast<TestObject>(loaded->findObjectOfClass(TestObject::cls));
    ASSERT_TRUE(back);
    SaveArray again;
    back->save2Ar(again, 0);
    // Comparing whole records covers every slot the object writes, without naming them one by one.
    EXPECT_EQ(again, record);
    EXPECT_EQ(back->created, 0) << "a loaded object is not made anew";
    EXPECT_EQ(layerOf(*back, loaded.get()), 2);
}

TEST_F(WorldObjects, TimesNeverRunBackwardsAndRefreshAtMostOncePerCalculation) {
    struct Counting : BasicGameObject {
        void seldomActualizeParams() override { ++refreshes; }
        int refreshes = 0;
    } object;
    object.setCreatedAndCurrentMoment(100);
    object.setCreatedAndCurrentRealTimeMoment(100);
    object.calcStateInMoment(90);
    EXPECT_EQ(object.timePassedSinceLastCheck, 0);
    // Only the time since the last check is held at zero. The total life is plainly 90 - 100 and
    // may go negative.
    EXPECT_EQ(object.totalLifeTime, -10);
    object.react2NewRealTime(50);
    EXPECT_EQ(object.realTimePassedSinceLastCheck, 0);

    // Drops any refreshes counted during the setup above, so that only the next three calls
    // matter.
    object.refreshes = 0;
    object.react2NewRealTime(10'000);
    object.calcStateInMoment(10'000);
    // Repeats the same moment: no time has passed since the call before, and no second refresh may
    // follow.
    object.calcStateInMoment(10'000);
    EXPECT_EQ(object.refreshes, 1);
}

TEST_F(WorldObjects, TheMouseControllerReportsPressesReleasesAndDrags) {
    MouseController mouse(0);
    int downs = 0;
    int ups = 0;
    int enters = 0;
    int exits = 0;
    // Each handler counts its call and then returns a verdict. The true of the press and release
    // handlers is what react2Touch hands back to its caller.
    mouse.registerMouseHandlers([&] { return ++downs, true; }, [&] { return ++ups, true; },
                                [&] { return ++enters, false; }, [&] { return ++exits, false; }, {}, {});
    DisplayContainer object;
    const auto touch = [&](TouchPhase phase, Point at) {
        const Touch event{.phase = phase, .position = at};
        return mouse.react2Touch(0, &event, object, 0);
    };
    EXPECT_FALSE(touch(TouchPhase::ended, {0, 0})) << "a release without a press on the object";
    EXPECT_EQ(ups, 0);
    touch(TouchPhase::hover, {0, 0});
    // A second hover while already over the object must not count as entering again.
    touch(TouchPhase::hover, {1, 0});
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(touch(TouchPhase::began, {0, 0}));
    // The limit is 20 on each axis and includes 20 itself: (20, 20) is no drag although it lies
    // about 28 away in a straight line, while 20.5 on one axis is.
    EXPECT_TRUE(touch(TouchPhase::ended, {20, 20}));
    EXPECT_FALSE(mouse.hasDraggedBetweenDownAndUp());
    touch(TouchPhase::began, {0, 0});
    touch(TouchPhase::ended, {20.5, 0});
    EXPECT_TRUE(mouse.hasDraggedBetweenDownAndUp());
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    // A null touch means that the pointer is no longer on the object, which ends the hover.
    mouse.react2Touch(0, nullptr, object, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(mouse.isHovered());
}

TEST_F(WorldObjects, UnmovedBackgroundsHearEveryMoveOfTheView) {
    struct Listening : UnMovedBGD {
        using UnMovedBGD::UnMovedBGD;
        void react2NewVisPos(double viewX, double viewY, double viewScale) override {
            heard = {viewX, viewY, viewScale};
        }
        std::vector<double> heard;
    };
    const auto background = std::make_shared<Listening>(*world);
    world->unMovedBackObjects.push_back(background);
    world->visualization->setNewCoordsAndScale(-40, -30, 1.5);
    // Expects the position that the view really took, read back from it, not the -40 and -30 asked
    // for.
    EXPECT_EQ(background->heard, (std::vector<double>{world->visualization->x(), world->visualization->y(), 1.5}));
}

} // namespace
} // namespace tally
