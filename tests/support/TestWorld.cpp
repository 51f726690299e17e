// The test world, its balance data and its catalogue record.
#include "support/TestWorld.h"

#include "gameplay/worlds/StandardHUD.h"
#include "gameplay/worlds/WorldHUD.h"

namespace tally::testing {

void TestWorldBallanser::adjustOfferTimings(int /*offerId*/, OfferTimings& timings) const {
    timings = {offerTiming, offerTiming, offerTiming, offerTiming};
}

double TestWorldBallanser::getDeltaTillNextGift(int giftId) const {
    return giftId == 0 ? firstGiftDelay : laterGiftDelay;
}

TestWorld::TestWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
                     const std::shared_ptr<DisplayContainer>& viewHolder, std::shared_ptr<DisplayContainer> front)
    : World(record, std::move(back), viewHolder, std::move(front)) {
    triggersAr.push_back({.uid = triggerUid,
                          .checkCompletionFunction = [this] { return money >= triggerMoney ? 1 : 0; },
                          .resultFunction = [this] { money += triggerReward; }});
}

WorldCatalogueEntry testWorldEntry() {
    return {
        .id = TestWorld::id,
        .skins = {{.code = "77_plain", .folder = "905", .name = "TXID_NUMBERSKIN_CLASSIC", .numFiles = 1},
                  {.code = "77_other", .folder = "905", .name = "TXID_NUMBERSKIN_CLASSIC", .numFiles = 1}},
        .cls = World::factory<TestWorld>(),
        .hudCLS = [](const std::shared_ptr<DisplayContainer>& layer,
                     World& world) { return std::shared_ptr<WorldHUD>(WorldHUD::create<StandardHUD>(layer, world)); },
        .balCLS = [] { return std::shared_ptr<Ballanser>(Ballanser::create<TestWorldBallanser>()); },
        .name = "TXID_WORLDNAME_NUMBERS",
        .desc = "TXID_WORLDDESC_NUMBERS",
        .discordIcon = ":world_test:",
        .frame = "wadd_WorldsIcons4new0013"};
}

} // namespace tally::testing
