/*
 * Plays through the gifts panel in a running test world: the daily gift, the hourly offers, the
 * paged grid of artifacts, buying, and the ways of leaving the panel. Tests set times, money or
 * artifacts directly on the world and its controllers, advance the game so that the cards refresh,
 * and compare the cards' texts with the world's state. Most input goes through captions or taps on
 * the middle of a button. The last test measures the layout across devices, shapes and languages.
 */
#include "gui/pages/QuarnGiftsPanel.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "NewGameScreen.h"
#include "gameplay/visual/OfferButton.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/GiftsController.h"
#include "gameplay/worlds/service/TimeFlowController.h"
#include "gameplay/worlds/service/TimedBonusesController.h"
#include "globals/Translator.h"
#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/CurrencyObject.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/AdsBonusInformer.h"
#include "gui/pages/ArtifactInformer.h"
#include "gui/pages/ArtifactsHolder.h"
#include "gui/pages/CodeEnterPage.h"
#include "gui/pages/DailyGiftInformer.h"
#include "gui/text/MultilangTextField.h"
#include "gui/text/ShadowedTextField.h"
#include "platform/device/Input.h"
#include "support/GameDriver.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tally {
namespace {

using testing::GameDriver;
using testing::startTestWorld;

// Gives null both when the panel was never made and when it exists but is hidden, so tests can use
// it to check that the panel is closed.
QuarnGiftsPanel* shownPanel() {
    auto page = MainHUD::hud->getPageOfClass(PageClass::of<QuarnGiftsPanel>());
    return page && page->isVisible() ? dynamic_cast<QuarnGiftsPanel*>(page.get()) : nullptr;
}

// The panel receives the world as a weak reference and so does not keep it alive. An empty
// artifact code asks for no particular artifact, and the panel then opens on the page it showed
// last.
QuarnGiftsPanel& openPanel(GameDriver& game, World& world, std::string artifactCode = {}) {
    PageParams params{.world = world.weak_from_this()};
    params.specificArtifactCode = std::move(artifactCode);
    MainHUD::hud->showPageOfClass<QuarnGiftsPanel>(std::move(params));
    game.advance(200);
    auto* panel = shownPanel();
    EXPECT_NE(panel, nullptr);
    return *panel;
}

/// A finger on the middle of the object, as a player taps what has no caption to find it by.
void tap(GameDriver& game, const DisplayObject& object) {
    // The middle is worked out in game units and then turned into window pixels, because touch()
    // takes pixels and the two differ when the window is scaled.
    const auto bounds = object.bounds(nullptr);
    game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

// Does nothing unless TALLYWORD_PICTURES is set, so ordinary runs write no files.
void savePicture(GameDriver& game, const std::string& name) {
    if (const char* folder = std::getenv("TALLYWORD_PICTURES")) {
        game.saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

/// The cards that the panel's current page shows, in slot order.
std::vector<const DisplayObject*> shownCards(const ArtifactsHolder& holder) {
    // The holder's children also include things that are not cards, such as its paging buttons, so
    // the three card classes are picked out by type. Hidden cards are left out, since a page that
    // is not full keeps its spare ones.
    std::vector<const DisplayObject*> cards;
    for (const auto& child : holder.allChildren()) {
        const bool isCard = dynamic_cast<const DailyGiftInformer*>(child.get()) != nullptr ||
                            dynamic_cast<const AdsBonusInformer*>(child.get()) != nullptr ||
                            dynamic_cast<const ArtifactInformer*>(child.get()) != nullptr;
        if (isCard && child->isVisible()) {
            cards.push_back(child.get());
        }
    }
    // Ordering by y first and x second gives reading order: a card at (205, -180) comes before one
    // at (-205, 100), because its row is higher.
    std::sort(cards.begin(), cards.end(), [](const DisplayObject* left, const DisplayObject* right) {
        return std::pair(left->y(), left->x()) < std::pair(right->y(), right->x());
    });
    return cards;
}

/// Artifacts "a0", "a1", ... bought with money at 10 each.
ArtifactsController::Artifacts numberedArtifacts(int count) {
    // The number in the code is the position in the list, so "a6" is the seventh artifact, with
    // uid 106. The paging checks rely on this to work out the page from the code.
    ArtifactsController::Artifacts list;
    for (int index = 0; index < count; ++index) {
        list.push_back(std::make_shared<ArtifactObject>(ArtifactObject{.uid = 100 + index,
                                                                       .code = "a" + std::to_string(index),
                                                                       .name = "TXID_CAP_INF_MONEY",
                                                                       .txtKey = "wadd_WorldsIcons4new0013",
                                                                       .alternativeCurrency = "money",
                                                                       .alternativeCurrencyPrice = 10}));
    }
    return list;
}

std::string text(const ShadowedTextField& field) {
    return field.getCurrentText();
}

/// Consents to ads on a phone and gives the player ad skips, a currency that this game's catalogue lacks.
CurrenciesController& givePhoneAdSkips(GameDriver& game, double skips) {
    // The second consent may appear only once the first is accepted, so each is checked just
    // before it is pressed.
    for (const auto* consent : {"TXID_CAP_ACCEPT", "TXID_CAP_ACCEPTCONT"}) {
        if (game.isShown(consent)) {
            game.press(consent);
        }
    }
    auto& currencies = *NewGameScreen::screen->controllers.currenciesController;
    // The currency has to be in the catalogue before any of it can be gained, hence the order of
    // these two calls.
    currencies.initCurrenciesAr({std::make_shared<CurrencyObject>(
        CurrencyRecord{.uid = 0, .code = "currency_ads_skips", .name = "TXID_CAP_INF_MONEY"})});
    currencies.gainCurrency("currency_ads_skips", skips);
    return currencies;
}

TEST(GiftsPanel, TheAnnouncedGiftOpensThePanelWhereGetTakesItAndTheWeeklyGiftsLeadToTheCodes) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    // The gift is due at once, and announced after ten quiet checks.
    world->giftsController->timeOfNextGift = world->timeController->getRealWorldTime();
    game.advance(12'000);
    ASSERT_TRUE(game.isShown("TXID_ANS_GET"));
    // The announcement alone must not open the panel; the press that follows does.
    ASSERT_EQ(shownPanel(), nullptr);
    game.press("TXID_ANS_GET");
    game.advance(300);
    const auto* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    // Nothing lies on the stack, so leaving the panel will not bring back another page.
    EXPECT_EQ(MainHUD::hud->stackDepth(), 0U);
    const auto& daily = panel->holder().dailyCard();
    EXPECT_EQ(daily.description().getCurrentText(), "+50 Coins") << "the world's own words for its gift";
    EXPECT_TRUE(daily.showsPresent());
    EXPECT_FALSE(daily.weeklyButton().isVisible());

    // Read just before the press, so that the difference is the gift alone. The caption is the
    // same as on the announcement, but now belongs to the button of the daily card.
    const double money = world->money;
    game.press("TXID_ANS_GET");
    EXPECT_EQ(world->money, money + 50);
    // Taking the gift clears the prepared reward, so the same gift cannot be taken twice.
    EXPECT_FALSE(world->giftsController->preparedRewardOb);
    EXPECT_FALSE(daily.getButton().isVisible());
    const auto& boxes = MainHUD::hud->messageBoxes();
    // Boxes can stay in the list while hidden, so the notice is the first visible one. The
    // iterator is checked against the end before it is used.
    const auto notice = std::find_if(boxes.begin(), boxes.end(), [](const auto& box) { return box->isVisible(); });
    ASSERT_NE(notice, boxes.end());
    EXPECT_EQ((*notice)->textField().getCurrentText(), "+50 Coins");
    game.press("TXID_MSGANS_OK");
    game.advance(600);
    // Only the start of the countdown is compared, because the time runs on while the game
    // advances.
    EXPECT_TRUE(daily.description().getCurrentText().starts_with("Time till the next bonus: 0:5"))
        << daily.description().getCurrentText();
    EXPECT_FALSE(daily.showsPresent());
    EXPECT_TRUE(daily.weeklyButton().isVisible());

    // Too far off to count: the countdown gives up on a number.
    world->giftsController->timeOfNextGift = world->timeController->getRealWorldTime() + 4e9;
    // The card rewrites its text on a periodic refresh, so the changed time shows only after some
    // game time has passed.
    game.advance(600);
    EXPECT_EQ(daily.description().getCurrentText(), "Time till the next bonus: ages");

    game.press("TXID_CAP_WEEKLYBONUS");
    game.advance(300);
    EXPECT_TRUE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<CodeEnterPage>()));
    EXPECT_EQ(shownPanel(), nullptr);
    game.key(27);
    EXPECT_NE(shownPanel(), nullptr) << "Escape on the code page goes back to the panel";
}

TEST(GiftsPanel, OnTheComputerAnOfferIsGivenAtOnceAndTheLastOneStartsTheRefillCountdown) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    game.advance(2000);
    auto& hourly = openPanel(game, *world).holder().hourlyCard();
    // No ads are needed on the computer, so the card has no description and neither offer carries
    // a marker.
    EXPECT_FALSE(hourly.isAdsNeeded4Bonus);
    EXPECT_EQ(text(hourly.caption()), "HOURLY BONUS 2/2");
    EXPECT_EQ(hourly.description().getCurrentText(), "");
    for (const int offer : {1, 2}) {
        EXPECT_TRUE(hourly.offerButton(offer).isVisible());
        EXPECT_FALSE(hourly.offerButton(offer).showsAdsMarker());
        EXPECT_FALSE(hourly.offerButton(offer).showsAdsSkipMarker());
        EXPECT_EQ(text(hourly.offerLabel(offer)), "Time speed");
    }

    // Copied before the tap, so that the expected code and coefficient do not depend on what
    // taking the offer does to the prepared one.
    const auto second = *world->giftsController->preparedTimedBonusOb2;
    tap(game, hourly.offerButton(2));
    EXPECT_EQ(world->timedBonusesController->getBonusOfCode(second.bonusCode), second.rewardCoef);
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, 1);
    const auto selected = game.analytics().eventsNamed("hour_bonus_selected");
    // Exactly one event proves that a single tap is reported once. Its bonus_id is the number of
    // the offer, 2, stored as a double, and the mode appears again as the ending of the second
    // event's name.
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(selected[0]["bonus_id"], AnalyticsValue(2.0));
    EXPECT_EQ(selected[0]["res"], AnalyticsValue(std::string("noads")));
    const auto byMode = game.analytics().eventsNamed("tmp_hour_bonus_selected_mode_noads");
    ASSERT_EQ(byMode.size(), 1U);
    EXPECT_EQ(byMode[0]["bonus_id"], AnalyticsValue(2.0));
    game.press("TXID_MSGANS_OK");
    game.advance(600);
    EXPECT_EQ(text(hourly.caption()), "HOURLY BONUS 1/2");
    // Taking the second offer leaves the first one in place, so the offers are spent independently
    // of their order.
    EXPECT_TRUE(hourly.offerButton(1).isVisible());

    tap(game, hourly.offerButton(1));
    game.press("TXID_MSGANS_OK");
    game.advance(600);
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, 0);
    EXPECT_EQ(text(hourly.caption()), "HOURLY BONUS");
    EXPECT_TRUE(hourly.description().getCurrentText().starts_with("Bonuses will be restored in: 0:5"))
        << hourly.description().getCurrentText();
    // With no offers left the labels go as well as the buttons, and the countdown takes their
    // place.
    EXPECT_FALSE(hourly.offerButton(1).isVisible());
    EXPECT_FALSE(hourly.offerLabel(1).isVisible());

    // The refill shows at the next refresh.
    world->giftsController->timeOfNextTimedBonusReactivation = world->timeController->getRealWorldTime();
    game.advance(1500);
    EXPECT_EQ(text(hourly.caption()), "HOURLY BONUS 2/2");
}

TEST(GiftsPanel, OnAPhoneAdSkipsAreCountedAndSpentAndWithoutThemAnAdPays) {
    GameDriver game({.platform = "Google", .platformGroup = "Mobile"});
    // The currencies belong to the screen's controllers and not to the world, so they can be
    // filled before a world is started.
    auto& currencies = givePhoneAdSkips(game, 2);
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    game.advance(2000);
    auto& hourly = openPanel(game, *world).holder().hourlyCard();
    EXPECT_TRUE(hourly.isAdsNeeded4Bonus);
    // The skips are counted in the description, and the offers carry the skip marker instead of
    // the ad marker.
    EXPECT_EQ(hourly.description().getCurrentText(), "(2 skips left)");
    EXPECT_TRUE(hourly.offerButton(1).showsAdsSkipMarker());
    EXPECT_FALSE(hourly.offerButton(1).showsAdsMarker());

    const auto first = *world->giftsController->preparedTimedBonusOb1;
    tap(game, hourly.offerButton(1));
    // One of the two skips is spent, and the bonus is given at once, without waiting for an ad.
    EXPECT_EQ(currencies.countCurrencyOfCode("currency_ads_skips"), 1);
    EXPECT_EQ(world->timedBonusesController->getBonusOfCode(first.bonusCode), first.rewardCoef);
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, 1);
    EXPECT_EQ(game.analytics().eventsNamed("tmp_hour_bonus_selected_mode_skipads").size(), 1U);
    game.press("TXID_MSGANS_OK");

    // Spending the last skip leaves an ad as the only way to pay. The game has to advance before
    // the card changes its text and markers.
    currencies.spendCurrency("currency_ads_skips", 1);
    game.advance(600);
    // Asserted, because the rest of the test needs an ad that can be shown.
    ASSERT_TRUE(EnhanceWrapper::isRewardedAdReady());
    EXPECT_EQ(hourly.description().getCurrentText(), "(after ads)");
    EXPECT_TRUE(hourly.offerButton(2).showsAdsMarker());
    const auto second = *world->giftsController->preparedTimedBonusOb2;
    tap(game, hourly.offerButton(2));
    // On the ad path the count drops at the tap while the bonus arrives later, so the two are
    // checked on either side of the advance.
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, 0) << "spent as the ad starts";
    game.advance(500);
    EXPECT_EQ(world->timedBonusesController->getBonusOfCode(second.bonusCode), second.rewardCoef)
        << "given when the ad reports it watched";
    EXPECT_EQ(game.analytics().eventsNamed("tmp_hour_bonus_selected_mode_ads").size(), 1U);
}

// One window size and artifact list with the page expected for them. The code names the artifact
// the panel is opened for, and cardsShown counts the gift cards too, not just the artifacts.
struct PagingCase {
    int windowWidth;
    int windowHeight;
    int artifacts;
    std::string code;
    std::int32_t cardsPerPage;
    std::int32_t page;
    std::size_t cardsShown;
    bool next;
    bool previous;
};

TEST(GiftsPanel, TheScreenSetsTheCardsOfAPageAndAnArtifactCodeOpensItsPage) {
    GameDriver game({.platformGroup = "PC"}, {.width = 960, .height = 960});
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    // Each further 410 units of width add a column and each further 280 of height a row, halves rounded up.
    const std::vector<PagingCase> cases{
        {960, 960, 0, "none", 4, 0, 2, false, false}, {960, 960, 2, "a1", 4, 0, 4, false, false},
        {960, 960, 3, "a2", 4, 1, 1, false, true},    {1280, 960, 7, "a6", 6, 1, 3, false, true},
        {1700, 960, 7, "a6", 8, 1, 1, false, true},   {960, 1349, 7, "a6", 6, 1, 3, false, true},
        {960, 1490, 7, "a5", 8, 0, 8, true, false},   {960, 1490, 7, "nothing", 8, 0, 8, true, false},
        {960, 1350, 7, "a6", 8, 1, 1, false, true},
    };
    // The daily and hourly cards take the first two slots, so artifact n stands in slot n + 2 and
    // its page is that slot divided by the cards per page. With seven artifacts and six cards a
    // page, "a6" is in slot 8, on page 1, which shows the remaining three of nine cards. Heights
    // 1349 and 1350 lie on either side of a rounding step: three rows become four, and six cards
    // eight.
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.windowWidth) + "x" + std::to_string(expected.windowHeight) + " " +
                     expected.code);
        game.resize(expected.windowWidth, expected.windowHeight);
        // Size and list must both be in place before the panel opens, because together they decide
        // how many pages there are and which one holds the code.
        world->artifactsController->initArtifactsAr(numberedArtifacts(expected.artifacts));
        const auto& holder = openPanel(game, *world, expected.code).holder();
        EXPECT_EQ(holder.cardsPerPage(), expected.cardsPerPage);
        EXPECT_EQ(holder.currentPage(), expected.page);
        EXPECT_EQ(shownCards(holder).size(), expected.cardsShown);
        EXPECT_EQ(holder.nextButton().isVisible(), expected.next);
        EXPECT_EQ(holder.previousButton().isVisible(), expected.previous);
    }

    // Two columns centred on the panel, the last page's only card in the first slot.
    const auto& holder = shownPanel()->holder();
    // These checks continue from the last case above, 960 by 1350 with "a6" on page 1, so that
    // case has to stay last.
    const auto cards = shownCards(holder);
    ASSERT_EQ(cards.size(), 1U);
    // Columns are 410 apart and centred, so two of them stand at -205 and 205.
    EXPECT_EQ(cards[0]->x(), -205);
    EXPECT_EQ(cards[0]->y(), 100);
    // The card objects are reused from page to page: the first artifact card shows "a6" here and
    // "a0" on page 0.
    EXPECT_EQ(holder.artifactCards()[0]->shownArtifact()->code, "a6");
    EXPECT_TRUE(holder.showsArtifactsOnly());
    EXPECT_FALSE(shownPanel()->caption().isVisible()) << "the grid's own caption names a page of artifacts";

    tap(game, holder.previousButton());
    EXPECT_EQ(holder.currentPage(), 0);
    // Page 0 holds the two gift cards and "a0" to "a5", which fills all eight slots.
    EXPECT_EQ(shownCards(holder).size(), 8U);
    EXPECT_EQ(holder.artifactCards()[3]->shownArtifact()->code, "a3");
    tap(game, holder.nextButton());
    EXPECT_EQ(holder.currentPage(), 1);

    // Without a code the panel opens on the page it showed last.
    MainHUD::hud->hidePageOfClass(PageClass::of<QuarnGiftsPanel>());
    // Page 1 is remembered although the panel was hidden in between and is opened here without a
    // code.
    EXPECT_EQ(openPanel(game, *world).holder().currentPage(), 1);
}

TEST(GiftsPanel, AnArtifactIsBoughtOnlyWithItsPriceAndThenShowsHowManyAreOwned) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    // One coin short of the price, the closest amount at which the purchase must still be refused.
    world->money = testing::TestWorld::lampPrice - 1;
    const auto& holder = openPanel(game, *world).holder();
    const auto& lamp = *holder.artifactCards()[0];
    ASSERT_EQ(lamp.shownArtifact()->uid, testing::TestWorld::lampUid);
    EXPECT_EQ(lamp.priceText().getCurrentText(), "30 Coins");
    EXPECT_EQ(lamp.ownedText().getCurrentText(), "");
    ASSERT_TRUE(lamp.buyButton().isVisible());

    tap(game, lamp.buyButton());
    // A refused purchase may change neither the quantity nor the money, so both are checked.
    EXPECT_EQ(lamp.shownArtifact()->quantity, 0);
    EXPECT_EQ(world->money, testing::TestWorld::lampPrice - 1);

    // The 5 left over afterwards shows that exactly one full price was taken.
    world->money = testing::TestWorld::lampPrice + 5;
    tap(game, lamp.buyButton());
    game.advance(600);
    EXPECT_EQ(lamp.shownArtifact()->quantity, 1);
    EXPECT_EQ(world->money, 5);
    EXPECT_EQ(lamp.ownedText().getCurrentText(), "Owned: 1");
    // Once the lamp is owned, its card no longer offers it for sale: the button and the price give
    // way to the owned count.
    EXPECT_FALSE(lamp.buyButton().isVisible());
    EXPECT_FALSE(lamp.priceText().isVisible());

    // The map has no price in game: its card offers nothing to pay with.
    const auto& map = *holder.artifactCards()[1];
    EXPECT_EQ(map.priceText().getCurrentText(), "");
    // The tap goes to the place of the button whether or not it is shown, and must buy nothing
    // although the player has money.
    tap(game, map.buyButton());
    EXPECT_EQ(map.shownArtifact()->quantity, 0);
    EXPECT_EQ(world->money, 5);
}

TEST(GiftsPanel, CloseHidesItWhileBackAndEscapeReturnToThePageUnderIt) {
    GameDriver game{{.platformGroup = "PC"}};
    const auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    MainHUD::hud->showPageOfClass<CodeEnterPage>({.world = world});
    game.advance(300);
    // With pushHidden the code page is hidden but kept on the stack, which is what Escape returns
    // to.
    MainHUD::hud->showPageOfClass<QuarnGiftsPanel>({.world = world}, MainHUD::pushHidden);
    game.advance(300);
    ASSERT_NE(shownPanel(), nullptr);
    game.key(27);
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_TRUE(MainHUD::hud->hasOpenPageOfClass(PageClass::of<CodeEnterPage>()));

    MainHUD::hud->showPageOfClass<QuarnGiftsPanel>({.world = world}, MainHUD::pushHidden);
    game.advance(300);
    // The close button drops the stack along with the panel, so the code page pushed a moment ago
    // does not come back.
    game.press("close");
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_FALSE(MainHUD::hud->hasOpenPage()) << "the close button goes back to nothing";

    const auto panel = MainHUD::hud->getPageOfClass(PageClass::of<QuarnGiftsPanel>());
    // The event is handed straight to the hidden panel. Returning false reports the key as not
    // handled.
    EXPECT_FALSE(panel->handleKeyboardEvent({.keyCode = KeyCode::escape})) << "a hidden panel takes no key";
    MainHUD::hud->showPageOfClass<QuarnGiftsPanel>({.world = world});
    // The back key of a phone leaves the panel as Escape does.
    game.key(KeyCode::back);
    EXPECT_EQ(shownPanel(), nullptr);
}

TEST(GiftsPanel, AnOfferReleasedAfterTheWorldStartedAnewDoesNothing) {
    GameDriver game{{.platformGroup = "PC"}};
    auto world = startTestWorld(game);
    ASSERT_TRUE(world);
    game.advance(2000);
    const auto& offer = openPanel(game, *world).holder().hourlyCard().offerButton(1);
    const auto bounds = offer.bounds(nullptr);
    // Worked out before the restart, because the offer is a reference into the old panel and must
    // not be used once that is gone.
    const auto finger = game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    // Press and release are sent separately, instead of with one touch, so that the world can be
    // started anew while the finger is down.
    game.device().press(finger);
    game.advance(200);
    // A new start drops the panel, and with it the button under the finger.
    world.reset();
    // The test's own pointer was dropped first, so it does not keep the old world alive while the
    // new one starts.
    world = startTestWorld(game);
    ASSERT_TRUE(world);
    game.advance(2000);
    game.device().release(finger);
    game.advance(400);
    // A full batch and no event show that the late release neither took an offer of the new world
    // nor reported one.
    EXPECT_EQ(world->giftsController->numOfTimedBonusesLeft, testing::TestWorldBallanser::batchSize);
    EXPECT_TRUE(game.analytics().eventsNamed("hour_bonus_selected").empty());
}

// Touching edges count as inside, and each side may stick out by up to one unit, which absorbs
// rounding. In an outer box from 0 to 100, an inner one from -0.5 to 100.5 passes, while one
// starting at -1.5 fails.
bool holds(const Rect& outer, const Rect& inner) {
    constexpr double slack = 1;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

/// Every shape and language: the panel stays on the screen, every card on the panel and every visible text and
/// button of a card on its plate. With TALLYWORD_PICTURES naming a folder, each picture is written there.
TEST(GiftsPanel, EveryCardFitsItsPlateOnEveryScreenAndInEveryLanguage) {
    const std::vector<std::pair<std::string, MainConfig>> platforms{
        {"computer", {.platformGroup = "PC"}}, {"phone", {.platform = "Google", .platformGroup = "Mobile"}}};
    for (const auto& [device, config] : platforms) {
        for (const auto& [shape, width, height] : {std::tuple{"landscape", 1280, 960}, {"portrait", 720, 1280}}) {
            GameDriver game(config, {.width = width, .height = height});
            if (device == "phone") {
                // The description and the markers of offers taken for ad skips.
                givePhoneAdSkips(game, 2);
            }
            const auto world = startTestWorld(game);
            ASSERT_TRUE(world);
            // A gift waiting, and an artifact owned beside one for sale.
            world->giftsController->timeOfNextGift = 0;
            // Marking the first artifact as owned brings the owned text into the layout, while the
            // second still shows its sale state.
            world->artifactsController->artifacts.front()->quantity = 3;
            game.advance(2000);
            for (const std::string language : {"en", "uk"}) {
                // The language is changed before the panel is opened, and the advance after
                // opening lets the cards refresh in that language before they are measured.
                Translator::translator->changeLanguage(language);
                const auto& panel = openPanel(game, *world);
                game.advance(600);
                const std::string picture = fmt::format("gifts-{}-{}-{}", device, shape, language);
                SCOPED_TRACE(picture);
                // Panel, plates and parts are all measured against the stage, so that their bounds
                // share one coordinate system and can be compared.
                const auto& stage = game.device().display().stage();
                const auto& sizes = game.main().sizeManager;
                const auto background = panel.background().bounds(&stage);
                EXPECT_TRUE(holds({0, 0, static_cast<double>(sizes.gameWidth), static_cast<double>(sizes.gameHeight)},
                                  background));
                const auto cards = shownCards(panel.holder());
                // The two gift cards and two artifact cards. Without this count, a card that
                // failed to appear would simply go unmeasured.
                EXPECT_EQ(cards.size(), 4U);
                for (const auto* card : cards) {
                    const auto& parts = dynamic_cast<const DisplayContainer&>(*card).allChildren();
                    // The plate is taken to be the first child of a card, so a card class that
                    // adds anything before its plate would break this check.
                    const auto plate = parts.front()->bounds(&stage);
                    EXPECT_TRUE(holds(background, plate));
                    for (const auto& held : parts) {
                        const DisplayObject& part = *held;
                        // Hidden parts are skipped, as they may lie anywhere without being seen.
                        // Pictures and other decoration are not held to the plate, only the two
                        // kinds of text field and the buttons.
                        if (part.isVisible() && (dynamic_cast<const MultilangTextField*>(&part) != nullptr ||
                                                 dynamic_cast<const ShadowedTextField*>(&part) != nullptr ||
                                                 dynamic_cast<const BasicButton*>(&part) != nullptr)) {
                            // The part is a reference to a polymorphic type, so typeid names its
                            // actual class, which tells which kind of part failed.
                            EXPECT_TRUE(holds(plate, part.bounds(&stage))) << typeid(part).name();
                        }
                    }
                }
                savePicture(game, picture);
            }
        }
    }
}

} // namespace
} // namespace tally
