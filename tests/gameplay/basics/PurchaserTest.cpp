/*
 * Checks the catalogue of purchases: looking up records by code or by id, the fallbacks for
 * unknown ones, and the price of the next purchase. Tests fill the record list and the price
 * dictionary directly; the two are separate and joined only by the purchase code.
 */
#include "gameplay/basics/Purchaser.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

TEST(Purchaser, AFreshOneKnowsNoPurchase) {
    const Purchaser purchaser;
    EXPECT_EQ(purchaser.getIdOfCode("hint"), -1);
    EXPECT_EQ(purchaser.getPurchaseOfCode("hint"), nullptr);
    // Below, at and past the start of an empty list: an id out of range gives the placeholder text
    // instead of failing.
    for (const int id : {-1, 0, 5}) {
        EXPECT_EQ(purchaser.getCodeOfId(id), "PURCH_CODE");
        EXPECT_EQ(purchaser.getNameOfPurchaseId(id), "PURCH_CODE");
        EXPECT_EQ(purchaser.getDescOfPurchaseId(id), "PURCH_CODE");
        EXPECT_EQ(purchaser.getIconStrOfPurchaseId(id), "");
    }
    EXPECT_EQ(purchaser.getPurchaseCurrency4PurchaseCode("hint"), "money");
    EXPECT_EQ(purchaser.getPurchasePrice4PurchaseCode("hint"), 0);
    EXPECT_EQ(purchaser.getPurchaseCoef4PurchaseCode("hint"), 1);
    EXPECT_EQ(purchaser.priceOfNextPurchase("hint"), 0);
}

TEST(Purchaser, FindsRecordsAndPricesTheNextPurchase) {
    struct TwoBought : Purchaser {
        // Stands in for the count of purchases already made, which the price grows with.
        int getNextNumberOfPurchase4PurchaseCode(const std::string&) const override { return bought; }
        int bought = 2;
    } purchaser;
    // An id is the position in this list, so "axe" is 0 and "saw" is 1.
    purchaser.purchasedObjects = {{"axe", "Axe", "Cuts", "TEX_AXE", {}}, {"saw", "Saw", "Cuts more", "TEX_SAW", {}}};
    purchaser.purchasePricesDict["saw"] = {.currency = "gold", .price = 10, .coef = 1.5};

    EXPECT_EQ(purchaser.getIdOfCode("saw"), 1);
    EXPECT_EQ(purchaser.getCodeOfId(0), "axe");
    EXPECT_EQ(purchaser.getNameOfPurchaseId(1), "Saw");
    EXPECT_EQ(purchaser.getDescOfPurchaseId(1), "Cuts more");
    EXPECT_EQ(purchaser.getIconStrOfPurchaseId(0), "TEX_AXE");
    ASSERT_NE(purchaser.getPurchaseOfCode("axe"), nullptr);
    EXPECT_EQ(purchaser.getPurchaseOfCode("axe")->purchName, "Axe");
    EXPECT_EQ(purchaser.getPurchaseCurrency4PurchaseCode("saw"), "gold");

    // The price is multiplied by the coefficient once for each purchase made: 10 * 1.5 * 1.5 =
    // 22.5. With none made it is the plain 10.
    EXPECT_DOUBLE_EQ(purchaser.priceOfNextPurchase("saw"), 22.5);
    purchaser.bought = 0;
    EXPECT_DOUBLE_EQ(purchaser.priceOfNextPurchase("saw"), 10);
}

} // namespace
} // namespace tally
