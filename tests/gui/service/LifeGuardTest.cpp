#include "gui/service/LifeGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace tally {
namespace {

/// A card on a page, as the gifts panel's cards are: its calls reach the page above it.
struct Card : DisplayContainer {
    LifeGuard guard{*this};
    int runs = 0;
};

/// An owner that is no display object, as a world's HUD is.
struct Hud : std::enable_shared_from_this<Hud> {
    LifeGuard guard{*this};
    int runs = 0;
};

TEST(LifeGuard, ACallThatDropsItsCardAndThePageUnderItHoldsBothUntilItReturns) {
    auto page = std::make_shared<DisplayContainer>();
    auto card = std::make_shared<Card>();
    page->addChild(card);
    const std::weak_ptr<DisplayContainer> pageSeen = page;
    const std::weak_ptr<Card> cardSeen = card;
    Card& self = *card;
    card.reset();

    const auto press = self.guard.whileAlive([&](int step) {
        page.reset();
        EXPECT_FALSE(pageSeen.expired());
        EXPECT_FALSE(cardSeen.expired());
        // The code after the drop still reaches the card's members and its page.
        self.runs += step;
        EXPECT_EQ(self.parent(), pageSeen.lock().get());
    });
    press(1);
    EXPECT_TRUE(pageSeen.expired());
    EXPECT_TRUE(cardSeen.expired());
    press(1);
}

TEST(LifeGuard, AnOwnerOffTheStageIsHeldAloneAndNotCalledWhileItIsDestroyed) {
    auto hud = std::make_shared<Hud>();
    Hud& self = *hud;
    const std::weak_ptr<Hud> seen = hud;
    const auto tap = self.guard.whileAlive([&] {
        hud.reset();
        EXPECT_FALSE(seen.expired());
        ++self.runs;
    });
    tap();
    EXPECT_TRUE(seen.expired());

    // A destructor that sets off one of its own calls, as a HUD taking its buttons off the layer might.
    struct Going : DisplayContainer {
        LifeGuard guard{*this};
        bool ran = false;
        ~Going() override {
            guard.whileAlive([this] { ran = true; })();
            EXPECT_FALSE(ran);
        }
    };
    std::make_shared<Going>().reset();
}

} // namespace
} // namespace tally
