/*
 * Pins down what a balance answers when a game overrides nothing, and how one that lists entities
 * exposes their classes and icons. Both tests build the balance through create, which has the
 * entities and the list of their classes filled in by the time it returns.
 */
#include "gameplay/basics/Ballanser.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

// The factory gives a null object, which is enough here because only the keys are compared.
WorldObjectClass classOf(std::string key) {
    return {.typeKey = std::move(key), .create = [] { return std::shared_ptr<BasicGameObject>(); }};
}

class ThreeClasses : public Ballanser {
protected:
    // Replaces whatever the base call put into the list, so exactly these three entities remain;
    // the repeated "house" is there to test duplicates.
    void initEntities() override {
        Ballanser::initEntities();
        entities = {{.cls = classOf("house"), .iconTx = "TEX_HOUSE"},
                    {.cls = classOf("tree")},
                    {.cls = classOf("house"), .iconTx = "TEX_SECOND_HOUSE"}};
    }
};

TEST(Ballanser, DefaultsGiveNoEntitiesAndTheBaseTimings) {
    const auto balance = Ballanser::create<Ballanser>();
    EXPECT_TRUE(balance->entities.empty());
    EXPECT_TRUE(balance->entitiesClasses.empty());
    EXPECT_EQ(balance->getIconStrOfClass(classOf("house")), "");

    // The wait is 5 minutes for gift 0, 30 minutes for gift 1 and a day for any other number
    // tried, the negative one included.
    const std::pair<int, double> gifts[] = {{0, 300}, {1, 1800}, {2, 86400}, {1000, 86400}, {-1, 86400}};
    for (const auto& [gift, seconds] : gifts) {
        EXPECT_EQ(balance->getDeltaTillNextGift(gift), seconds) << gift;
    }
    EXPECT_EQ(balance->getNumTimeBonusesInBatch(), 3);
    EXPECT_EQ(balance->getDeltaTime4TimeBonusesReactivation(), 10800);
    EXPECT_EQ(balance->getDefaultTimeBonusDuration(), 7200);
    EXPECT_EQ(balance->buildCondition2BuildNextOffer(4), "ads");
    EXPECT_EQ(balance->getName4Resorce("wood"), "RESOURCE");
    EXPECT_EQ(balance->getName4Currency("gold"), "TXID_CAP_INF_MONEY");

    // Starts from small values so that the huge ones expected below can only come from the call.
    OfferTimings timings{1, 2, 3, 4};
    balance->adjustOfferTimings(7, timings);
    EXPECT_EQ(timings.deltaTime2StartMakingFirstOffer, 999999999);
    EXPECT_EQ(timings.deltaTime2DiscardCurrentOffer, 999999999);
}

TEST(Ballanser, ListsTheClassesOfItsEntitiesInOrder) {
    const auto balance = Ballanser::create<ThreeClasses>();
    ASSERT_EQ(balance->entitiesClasses.size(), 3u);
    EXPECT_EQ(balance->entitiesClasses[0].typeKey, "house");
    EXPECT_EQ(balance->entitiesClasses[1].typeKey, "tree");
    EXPECT_EQ(balance->entitiesClasses[2].typeKey, "house");
    // Of two entities with the same key the first one's icon is taken; an entity without an icon
    // and an unlisted class both give an empty string.
    EXPECT_EQ(balance->getIconStrOfClass(classOf("house")), "TEX_HOUSE");
    EXPECT_EQ(balance->getIconStrOfClass(classOf("tree")), "");
    EXPECT_EQ(balance->getIconStrOfClass(classOf("car")), "");
}

} // namespace
} // namespace tally
