/*
 * Checks how rewards are given, described, pictured and saved, and when a rewarded ad may be
 * launched. The fixture puts scripted ad, consent and analytics services behind a started world; a
 * test asks the world's rewards for something, lets the event loop turn until the services have
 * answered, and then reads money, messages and reported events. Counters of consent reopenings
 * live in the account and carry over from one world to the next, while the limits on prompts start
 * afresh with a new world. The last test needs no world, as rewards are written and read by static
 * functions.
 */
#include "gameplay/worlds/WorldRewards.h"

#include "EnhanceWrapper.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldTestEnvironment.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/CurrencyObject.h"
#include "saves/SaveArray.h"
#include "support/LoopTurns.h"
#include "support/ScriptedServices.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tally {
namespace {

/// A started world with the scripted ad, consent and analytics services behind it.
struct Rewards : WorldTestEnvironment {
    // Built on the event loop of the base class, which is complete before the members here are
    // initialised.
    testing::ScriptedServices devices{loop};
    std::shared_ptr<ScriptedAds> ads = devices.ads;
    std::shared_ptr<ScriptedConsent> consent = devices.consent;
    std::shared_ptr<ScriptedAnalytics> analytics = devices.analytics;
    std::unique_ptr<EnhanceWrapper::StartedServices> services;
    // The world's rewards keep the address of this object. It is declared before the world, so it
    // is destroyed after the fixture's reference to the world has gone.
    CurrenciesController currencies;
    std::shared_ptr<World> world;

    Rewards() {
        currencies.initCurrenciesAr({std::make_shared<CurrencyObject>(
            CurrencyRecord{.uid = 0, .code = "currency_ads_skips", .name = "TXID_SKIPS"})});
        services = devices.start(loop, files, log, config, account.playerNewUID);
        startWorld();
    }

    // Starts another world on the same account and services. The hooks belong to the rewards
    // object of one world, so they have to be set again for each new one.
    void startWorld() {
        world = makeWorld();
        world->loadOrCreateNew();
        world->rewards->hooks.currencies = &currencies;
        world->rewards->hooks.random = &random;
    }
    WorldRewards& rewards() const { return *world->rewards; }

    // Thirty turns of the loop give the scripted services time to deliver their answers; the
    // callbacks do not run inside the calls that ask for them.
    void settle() { testing::runTurns(loop, 30); }
    void wait(Milliseconds duration) {
        advanceAndRun(clock, loop, duration);
        // No world frames run in these tests, so the world has to be told that the clock moved
        // before its ad pacing is asked about.
        world->timeController->actualizeTime();
    }
    /// Consent given, and the ad service then refusing rewarded ads for want of it.
    void blockRewardedAdsByConsent() {
        EnhanceWrapper::serviceTermsOptIn();
        // Turns the loop one step at a time so that the failure can be set as soon as the ad unit
        // exists, ahead of its load result. On a repeated call the unit is already there and the
        // loop body is skipped.
        for (int turn = 0; turn < 30 && rewardedUnit() == nullptr; ++turn) {
            loop.runDue();
        }
        ASSERT_NE(rewardedUnit(), nullptr);
        rewardedUnit()->loadFailure = AdError{.code = 3, .message = "no consent"};
        settle();
        ASSERT_TRUE(EnhanceWrapper::isRewardedAdsUnavailableBecauseOfGoogleUMP());
    }
    std::shared_ptr<ScriptedAdUnit> rewardedUnit() const { return ads->unitOf(AdFormat::rewardedVideo); }
    int eventsNamed(const std::string& name) const { return static_cast<int>(analytics->eventsNamed(name).size()); }
};

TEST(WorldRewards, ARewardedAdPaysOnceAndPacesTheNext) {
    Rewards game;
    // With consent unsupported no form stands in the way, and the rewarded ad becomes ready within
    // the settling turns.
    game.consent->supported = false;
    EnhanceWrapper::serviceTermsOptIn();
    game.settle();
    ASSERT_TRUE(EnhanceWrapper::isRewardedAdReady());

    const RewardRecord coins{.rewardType = "freeMoney", .rewardValue = 30};
    EXPECT_TRUE(game.rewards().canLaunchRewardedNow());
    // True means an ad was launched, not that the reward was paid; the money comes later through
    // the grant.
    EXPECT_TRUE(game.rewards().giveRewardAfterAds(coins));
    EXPECT_EQ(game.world->money, 0) << "nothing before the grant";
    game.settle();
    // The turns above have already let the scripted ad report its grant, so this is a second
    // report for the same ad: the money must stay 30 and not become 60.
    game.rewardedUnit()->grantReward();
    game.settle();
    EXPECT_EQ(game.world->money, 30) << "a second grant report pays nothing";
    ASSERT_EQ(game.messages.size(), 1U);
    EXPECT_EQ(game.messages[0].caption, "TXID_MSG_REWRECEIVED");
    EXPECT_EQ(game.eventsNamed("reward_received"), 1);

    // The pause between ads ends between 119 and 121 seconds. The call with an argument of 5 uses
    // a shorter pause and is already allowed at 119.
    game.wait(119'000);
    EXPECT_FALSE(game.rewards().canLaunchRewardedNow());
    EXPECT_TRUE(game.rewards().canLaunchRewardedNow(5)) << "the bigger-reward offer waits less";
    game.wait(2'000);
    EXPECT_TRUE(game.rewards().canLaunchRewardedNow());
}

TEST(WorldRewards, TheBiggerRewardOfferGivesTheRewardAgainAfterAnAd) {
    Rewards game;
    game.consent->supported = false;
    EnhanceWrapper::serviceTermsOptIn();
    game.settle();
    const RewardRecord coins{.rewardType = "freeMoney", .rewardValue = 12};
    game.rewards().giveReward(&coins, true, true);
    EXPECT_EQ(game.world->money, 12);
    ASSERT_EQ(game.lastAnswers(), (std::vector<std::string>{"TXID_MSGANS_NO", "TXID_MSGANS_GETMORE"}));
    EXPECT_EQ(game.messages.back().statsCode, "offer2BiggerRewardWithAds");
    // Accepting launches an ad, and its grant pays the same 12 once more, 24 in all. The loop has
    // to turn before the money arrives.
    game.answer("TXID_MSGANS_GETMORE");
    game.settle();
    EXPECT_EQ(game.world->money, 24);

    // With skips in hand the offer spends one instead of showing an ad.
    game.currencies.gainCurrency("currency_ads_skips", 2);
    // The plain reward lifts 24 to 36 and the accepted offer lifts it to 48. No loop turns are
    // needed, because the skip pays at once; one of the two skips is left.
    game.rewards().giveReward(&coins, true, true);
    EXPECT_EQ(game.messages.back().statsCode, "offer2BiggerRewardWithSkipAds");
    game.answer("TXID_MSGANS_GETMORE");
    EXPECT_EQ(game.world->money, 48);
    EXPECT_EQ(game.currencies.countCurrencyOfCode("currency_ads_skips"), 1);
}

TEST(WorldRewards, TheConsentReAskIsOfferedAtMostThreeTimesAndReopensTheFormOnce) {
    Rewards game;
    game.blockRewardedAdsByConsent();
    const RewardRecord coins{.rewardType = "freeMoney", .rewardValue = 5};
    for (int ask = 0; ask < 3; ++ask) {
        ASSERT_TRUE(game.rewards().canLaunchRewardedNow()) << ask;
        // False because the consent prompt is shown in place of an ad. The prompt is left
        // unanswered here, and it still counts towards the three.
        EXPECT_FALSE(game.rewards().giveRewardAfterAds(coins));
        EXPECT_EQ(game.messages.back().caption, "TXID_UMP_CONSENTNEEDED");
    }
    EXPECT_FALSE(game.rewards().canLaunchRewardedNow()) << "three prompts a world";
    EXPECT_EQ(game.eventsNamed("ump_asked2reinit2showads"), 3);

    // A new world clears the count of prompts, so the question can be asked again and this time
    // answered with yes.
    game.startWorld();
    game.blockRewardedAdsByConsent();
    ASSERT_TRUE(game.rewards().canLaunchRewardedNow());
    (void)game.rewards().giveRewardAfterAds(coins);
    const int formsBefore = game.consent->formShows;
    game.answer("TXID_MSGANS_YES");
    game.settle();
    EXPECT_GT(game.consent->formShows, formsBefore);
    // The fallback of -5 is a value no counter takes, so a parameter that was never written cannot
    // pass for a stored 0 or 1.
    EXPECT_EQ(game.account.getIntParamOfName("totalNumTimesUMPResetMade", -5), 1);
    EXPECT_EQ(game.account.getIntParamOfName("numSessionsAgoLastUMPResetWasCalled", -5), 0);
    // Agreeing to reopen the form pays nothing by itself; the reward still needs an ad.
    EXPECT_EQ(game.world->money, 0);
    game.blockRewardedAdsByConsent();
    EXPECT_FALSE(game.rewards().canLaunchRewardedNow()) << "one reopening a world";
}

TEST(WorldRewards, AfterTheKthReopeningTheNextWaitsForKWorldStarts) {
    Rewards game;
    // Set after the fixture has started its first world, so the next start is the first to count:
    // 0 becomes 1, which is below the 2 reopenings made, and the prompt is refused. One more start
    // gives 2 and allows it.
    game.account.setIntParamOfName("numSessionsAgoLastUMPResetWasCalled", 0);
    game.account.setIntParamOfName("totalNumTimesUMPResetMade", 2);
    game.startWorld();
    game.blockRewardedAdsByConsent();
    EXPECT_EQ(game.rewards().numSessionsAgoLastUMPResetWasCalled, 1);
    EXPECT_EQ(game.rewards().totalNumTimesUMPResetMade, 2);
    EXPECT_FALSE(game.rewards().canLaunchRewardedNow());

    game.startWorld();
    EXPECT_EQ(game.rewards().numSessionsAgoLastUMPResetWasCalled, 2);
    EXPECT_TRUE(game.rewards().canLaunchRewardedNow());

    game.account.setIntParamOfName("totalNumTimesUMPResetMade", 11);
    game.startWorld();
    EXPECT_EQ(game.rewards().totalNumTimesUMPResetMade, 0) << "past ten the history counts from 0 again";
}

TEST(WorldRewards, EachTypeGivesDescribesAndPicturesWhatItSays) {
    Rewards game;
    WorldRewards& rewards = game.rewards();
    World& world = *game.world;
    // The coefficient works on the money in hand: 0 gives no effect, while 10 becomes 30.
    const RewardRecord triple{.rewardType = "multiplyMoney", .rewardCoef = 3};
    EXPECT_FALSE(world.willRewardHaveEffect(&triple)) << "no money to multiply";
    game.world->money = 10;
    EXPECT_TRUE(world.willRewardHaveEffect(&triple));
    rewards.giveReward(&triple);
    EXPECT_EQ(game.world->money, 30);
    EXPECT_EQ(world.buildRewardPicObject(&triple), (RewardPicture{.frame = 1, .bigText = "x3"}));

    // A combined reward without parts is valid input. It gives empty text, no effect and a default
    // picture, the same picture as a null reward.
    const RewardRecord empty{.rewardType = "combinedReward"};
    EXPECT_EQ(world.buildRewardInfo(&empty), "");
    EXPECT_FALSE(world.willRewardHaveEffect(&empty));
    EXPECT_EQ(world.buildRewardPicObject(&empty), RewardPicture{});
    EXPECT_EQ(world.buildRewardPicObject(nullptr), RewardPicture{});

    const RewardRecord bonus{.rewardType = "timedBonus", .rewardValue = 60, .rewardCoef = 2, .bonusCode = "moneyBonus"};
    EXPECT_EQ(world.buildInfoOfBonusCodeOnly(bonus), "TXID_TIMEBON_TIMESPEED");
    EXPECT_EQ(world.buildRewardPicObject(&bonus).frame, 5);
    const RewardRecord both{.rewardType = "combinedReward",
                            .rewards = {{.rewardType = "freeMoney", .rewardValue = 5}, bonus}};
    game.messages.clear();
    rewards.giveReward(&both, true);
    EXPECT_EQ(game.world->money, 35);
    ASSERT_EQ(game.world->timedBonusesController->bonusesAr.size(), 1U);
    EXPECT_EQ(game.world->timedBonusesController->bonusesAr[0]->timeLeft, 60);
    EXPECT_EQ(game.messages.size(), 3U) << "the combined notice and one per part";
    // One event came from the tripled money; the combined reward adds three, one for itself and
    // one for each of its two parts.
    EXPECT_EQ(game.eventsNamed("reward_received"), 4);

    const RewardRecord unknown{.rewardType = "freeScience", .rewardValue = 9};
    rewards.giveReward(&unknown);
    EXPECT_EQ(world.buildRewardInfo(&unknown), "");
    EXPECT_FALSE(world.willRewardHaveEffect(&unknown));
    EXPECT_EQ(game.eventsNamed("reward_received"), 5) << "still reported";

    const RewardRecord skips{.rewardType = "hardCurrency", .rewardValue = 1, .resourceName = "currency_ads_skips"};
    EXPECT_TRUE(world.willRewardHaveEffect(&skips));
    // The platform is read from the configuration at the time of the question, so changing it here
    // affects a world that is already running.
    game.config.platformGroup = "PC";
    EXPECT_FALSE(world.willRewardHaveEffect(&skips)) << "skips matter only where rewarded ads are shown";

    EXPECT_EQ(world.createNewReward4Myself(0).rewardValue, 50);
    game.world->money = 40;
    EXPECT_EQ(world.createNewReward4Myself(3).rewardValue, 50);
}

TEST(WorldRewards, AWorldsOwnDescriptionTellsTheParts) {
    WorldTestEnvironment game;
    const auto world = game.makeWorldOf(testing::testWorldEntry());
    const RewardRecord bonus{.rewardType = "timedBonus", .rewardValue = 60, .rewardCoef = 2, .bonusCode = "timeSpeed"};
    const RewardRecord both{.rewardType = "combinedReward",
                            .rewards = {{.rewardType = "freeMoney", .rewardValue = 5}, bonus}};
    // The qualified call goes round the test world's override and takes the base text for the
    // single bonus. Each part ends with a line break, the last one included.
    EXPECT_EQ(world->buildRewardInfo(&both), "+5 TXID_CAP_INF_MONEY\n" + world->World::buildRewardInfo(&bonus) + "\n");
}

TEST(WorldRewards, ARewardSurvivesItsSavedForm) {
    const RewardRecord reward{
        .rewardType = "combinedReward",
        .rewards = {{.rewardType = "hardCurrency", .rewardValue = 3, .resourceName = "currency_gems"},
                    {.rewardType = "timedBonus", .rewardValue = 90, .rewardCoef = 2, .bonusCode = "timeSpeed"},
                    {.rewardType = "multiplyMoney", .rewardCoef = 1.5}}};
    SaveArray ar;
    // Starting at slot 4 and not 0 shows that both directions work from the given index. Loading
    // must return the same end as saving, or whatever is stored after the reward would be read
    // from the wrong place.
    const int end = WorldRewards::saveReward2Ar(reward, ar, 4);
    RewardRecord loaded;
    EXPECT_EQ(WorldRewards::loadRewardFromAr(loaded, ar, 4), end);
    EXPECT_EQ(loaded, reward);

    SaveArray damaged;
    // A combined reward without parts ends with its part count, so the slot before the returned
    // end is the one to damage.
    const int countSlot = WorldRewards::saveReward2Ar(RewardRecord{.rewardType = "combinedReward"}, damaged, 0) - 1;
    damaged.set(countSlot, 1e9);
    RewardRecord partial;
    // An impossible count is treated like 0: reading goes on directly after the count slot, and no
    // memory is claimed for 1e9 parts.
    EXPECT_EQ(WorldRewards::loadRewardFromAr(partial, damaged, 0), countSlot + 1) << "a damaged count reads no parts";
    EXPECT_TRUE(partial.rewards.empty());
}

} // namespace
} // namespace tally
