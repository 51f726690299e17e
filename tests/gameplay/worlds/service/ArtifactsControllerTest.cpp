/*
 * Drives a world's artifact list through lookup, purchase, saving and loading. The tests fill the
 * list with initArtifactsAr or leave it empty, then act through the controller or through the
 * world's own counting methods, which answer from the same list. A saved block is a leading 0, the
 * number of owned artifacts, and a uid and quantity for each of them. Both save2Ar and loadFromAr
 * return the index just past the block.
 */
#include "gameplay/worlds/service/ArtifactsController.h"

#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <limits>

namespace tally {
namespace {

struct ArtifactsControllerTest : ::testing::Test {
    WorldTestEnvironment game;
    std::shared_ptr<World> world = game.makeWorld();
    // A reference into the world, so it must stay declared after world, which in turn is built
    // from game.
    ArtifactsController& artifacts = *world->artifactsController;

    static std::shared_ptr<ArtifactObject> make(std::int32_t uid, std::string code, std::int32_t quantity = 0) {
        return std::make_shared<ArtifactObject>(
            ArtifactObject{.uid = uid, .code = std::move(code), .quantity = quantity});
    }
};

TEST_F(ArtifactsControllerTest, EmptyListCountsNothingAndWritesTwoZeros) {
    EXPECT_EQ(world->countOwnedArtifacts(), 0);
    EXPECT_EQ(world->countArtifactsOfCode("lamp"), 0);
    EXPECT_EQ(artifacts.findArtifactOfCode("lamp"), nullptr);
    SaveArray ar;
    EXPECT_EQ(artifacts.save2Ar(ar, 0), 2);
    EXPECT_EQ(ar, (SaveArray{0, 0}));
}

TEST_F(ArtifactsControllerTest, LookupsAnswerWithTheFirstInListOrder) {
    // Two lamps share a code, and a lookup by code answers with the first one's 3, not with 3 + 5.
    // The count of owned artifacts does add up the whole list: 0 + 3 + 5 + 1 = 9.
    artifacts.initArtifactsAr({make(1, "map"), make(2, "lamp", 3), make(3, "lamp", 5), make(4, "key", 1)});
    EXPECT_EQ(artifacts.findArtifactOfCode("lamp")->uid, 2);
    EXPECT_EQ(artifacts.findIdOfArtifactOfCode("lamp"), 1);
    EXPECT_EQ(artifacts.findIdOfArtifactOfCode("sword"), -1);
    EXPECT_EQ(world->countArtifactsOfCode("lamp"), 3);
    EXPECT_EQ(artifacts.findArtifactOfUID(3)->quantity, 5);
    EXPECT_EQ(world->countOwnedArtifacts(), 9);
}

TEST_F(ArtifactsControllerTest, BuyPaysThePriceInTheArtifactsResource) {
    struct Case {
        std::string currency;
        double price;
        double money;
        bool bought;
        double moneyAfter;
    };
    const double noPrice = std::numeric_limits<double>::quiet_NaN();
    // Money equal to the price is enough. A price in gems passes at 0 and fails at 1, whatever the
    // money; a price that is not a number is refused, and so is an empty currency, even at 0.
    for (const auto& [currency, price, money, bought, moneyAfter] :
         {Case{"money", 100, 100, true, 0}, Case{"money", 100, 99, false, 99}, Case{"gems", 0, 7, true, 7},
          Case{"gems", 1, 7, false, 7}, Case{"money", noPrice, 1e9, false, 1e9}, Case{"", 0, 7, false, 7}}) {
        world->money = money;
        ArtifactObject artifact{.uid = 1, .alternativeCurrency = currency, .alternativeCurrencyPrice = price};
        EXPECT_EQ(world->hasEnoughResources2BuyArtifact(artifact), bought) << currency << " " << price;
        EXPECT_EQ(artifacts.buyArtifact(artifact), bought) << currency << " " << price;
        EXPECT_EQ(artifact.quantity, bought ? 1 : 0);
        EXPECT_EQ(world->money, moneyAfter);
    }
}

TEST_F(ArtifactsControllerTest, OwnedQuantitiesLoadBackAndUnknownPairsAreStillRead) {
    const auto lamp = make(2, "lamp");
    lamp->alternativeCurrency = "money";
    lamp->alternativeCurrencyPrice = 10;
    artifacts.initArtifactsAr({make(1, "map"), lamp, make(3, "key", 4)});
    world->money = 20;
    ASSERT_TRUE(artifacts.buyArtifact(*lamp));
    ASSERT_TRUE(artifacts.buyArtifact(*lamp));
    SaveArray ar;
    EXPECT_EQ(artifacts.save2Ar(ar, 0), 6);
    EXPECT_EQ(ar, (SaveArray{0, 2, 2, 2, 3, 4})) << "the unowned map is not written";

    // The block names an artifact this list lacks (9), and not the map, which keeps its quantity.
    const SaveArray other{0, 3, 9, 8, 2, 5, 3, 1, 77};
    artifacts.findArtifactOfUID(1)->quantity = 6;
    // The count of 3 covers the pairs 9/8, 2/5 and 3/1, so reading ends at index 8, before the 77.
    // The pair for 9 has no artifact to go to, but its two values must still be consumed or the
    // next pairs would shift.
    EXPECT_EQ(artifacts.loadFromAr(other, 0), 8);
    EXPECT_EQ(lamp->quantity, 5);
    EXPECT_EQ(artifacts.countArtifactsOfCode("key"), 1);
    EXPECT_EQ(artifacts.countArtifactsOfCode("map"), 6);
    // Three pairs are announced but only two follow.
    EXPECT_THROW(artifacts.loadFromAr(SaveArray{0, 3, 9, 8, 2, 5}, 0), SaveFormatError);
}

} // namespace
} // namespace tally
