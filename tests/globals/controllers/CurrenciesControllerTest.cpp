/*
 * Checks how currencies keep their gains and spends, and how the controller finds them by code and
 * stores them in a flat array of numbers. A saved block is a header of six slots, with the record
 * count in its last slot, followed by six slots for each currency. Saving and loading both return
 * the position behind the block, from which the next block continues.
 */
#include "globals/controllers/CurrenciesController.h"

#include "globals/controllers/CurrencyObject.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tally {
namespace {

std::shared_ptr<CurrencyObject> bulbs() {
    return std::make_shared<CurrencyObject>(CurrencyRecord{
        .uid = 0, .code = "currency_bulbs", .name = "TXID_CURR_NAME_BULBS", .desc = "TXID_CURR_DESC_BULBS"});
}

TEST(CurrencyObject, SpendsSettleAgainstGainsButGainsDoNotCancelDebts) {
    CurrencyObject currency;
    struct Step {
        double gain;
        std::optional<double> spend;
        double gains, spends;
    };
    // Only a spend settles the two sums. Gaining 2 and spending 5 leaves a debt of 3, and gaining
    // 4 then leaves 4 and 3 side by side. Spending 0 still settles them to 1 and 0, which is why
    // no spend and a spend of 0 are separate cases.
    const Step steps[] = {{2, 5, 0, 3}, {4, std::nullopt, 4, 3}, {0, 0, 1, 0}, {9, 3, 7, 0}};
    for (const Step& step : steps) {
        currency.gainValue(step.gain);
        if (step.spend) {
            currency.spendValue(*step.spend);
        }
        EXPECT_EQ(currency.additionalGainsVal, step.gains) << step.gain;
        EXPECT_EQ(currency.totalSpendsVal, step.spends) << step.gain;
        EXPECT_EQ(currency.getCurrentVal(), step.gains - step.spends);
    }
}

TEST(CurrenciesController, UnknownCodesCountNothingAndChangeNothing) {
    CurrenciesController controller;
    const auto known = bulbs();
    controller.initCurrenciesAr({known});
    controller.gainCurrency("currency_bulbs", 3);
    controller.spendCurrency("currency_ads_skips", 1);
    controller.gainCurrency("currency_ads_skips", 1);

    EXPECT_EQ(controller.countCurrencyOfCode("currency_bulbs"), 3);
    EXPECT_EQ(controller.countCurrencyOfCode("currency_ads_skips"), 0);
    EXPECT_EQ(controller.findCurrencyOfCode("currency_ads_skips"), nullptr);
    EXPECT_EQ(controller.getCurrencyName("currency_bulbs"), "TXID_CURR_NAME_BULBS");
    EXPECT_EQ(controller.getCurrencyName("currency_ads_skips"), "");
}

TEST(CurrenciesController, TheLaterOfTwoCurrenciesWithOneCodeAnswers) {
    CurrenciesController controller;
    const auto first = bulbs();
    const auto second = std::make_shared<CurrencyObject>(CurrencyRecord{.uid = 1, .code = "currency_bulbs"});
    controller.initCurrenciesAr({first, second});
    controller.gainCurrency("currency_bulbs", 2);
    EXPECT_EQ(first->getCurrentVal(), 0);
    EXPECT_EQ(second->getCurrentVal(), 2);
}

TEST(CurrenciesController, SavesEachCurrencyAsASixSlotRecordLeavingTheSecondSlot) {
    CurrenciesController controller;
    controller.initCurrenciesAr({bulbs()});
    controller.gainCurrency("currency_bulbs", 3);
    // The nines show which slots are written. From position 1, the header ends with the count at
    // index 6 and the record fills 7 to 12, so the result is 1 + 6 + 6 = 13. Index 8 keeps its
    // nine because saving skips a record's second slot.
    SaveArray ar{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(controller.save2Ar(ar, 1), 13);
    EXPECT_EQ(ar, (SaveArray{9, 0, 0, 0, 0, 0, 1, 0, 9, 3, 0, 0, 0}));
}

TEST(CurrenciesController, LoadsItsRecordsAndSkipsThoseOfUnknownCurrencies) {
    CurrenciesController controller;
    const auto known = bulbs();
    // These 50 must vanish: loading sets the sums to 3 and 1 and does not add to them.
    known->gainValue(50);
    controller.initCurrenciesAr({known});
    // A record of uid 7 in front of the bulbs' record, and a marker behind the block.
    const SaveArray ar{0, 0, 0, 0, 0, 2, 7, 0, 11, 12, 0, 0, 0, 0, 3, 1, 0, 0, 42};
    // Unknown records are stepped over at full length, 6 + 2 × 6 = 18, so the next block would
    // start at the marker.
    EXPECT_EQ(controller.loadFromAr(ar, 0), 18);
    EXPECT_EQ(known->additionalGainsVal, 3);
    EXPECT_EQ(known->totalSpendsVal, 1);
}

TEST(CurrenciesController, DamagedBlocksReadOnlyWhatIsThere) {
    CurrenciesController controller;
    const auto known = bulbs();
    controller.initCurrenciesAr({known});

    // The count claims two billion records, but the array has room for one. Reading ends at the
    // array's length of 12 and keeps the record that is there.
    const SaveArray hugeCount{0, 0, 0, 0, 0, 2e9, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(controller.loadFromAr(hugeCount, 0), 12);
    EXPECT_EQ(known->getCurrentVal(), 5);

    // The record breaks off after its fourth slot, and both sums are not finite. They load as 0,
    // replacing the 5 from before, so that no NaN gets into later sums.
    const SaveArray notANumber{0, 0, 0, 0, 0, 1, 0, 0, std::nan(""), INFINITY};
    controller.loadFromAr(notANumber, 0);
    EXPECT_EQ(known->getCurrentVal(), 0);
}

} // namespace
} // namespace tally
