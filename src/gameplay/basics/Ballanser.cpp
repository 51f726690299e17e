// The timings and names that a world gets when its game changes none of them.
#include "gameplay/basics/Ballanser.h"

#include <algorithm>

namespace tally {
namespace {

// So long (about 31.7 years) that no offer ever comes.
constexpr double offerNever = 999999999;

} // namespace

// Runs after construction because a virtual call from the constructor would not reach a derived
// initEntities(). The class list is copied once, so an entity added later is missing from it.
void Ballanser::setUp() {
    initEntities();
    entitiesClasses.clear();
    for (const EntityRecord& entity : entities) {
        entitiesClasses.push_back(entity.cls);
    }
}

std::string Ballanser::getName4Resorce(const std::string&) const {
    return "RESOURCE";
}

std::string Ballanser::getName4Currency(const std::string&) const {
    return "TXID_CAP_INF_MONEY";
}

void Ballanser::adjustOfferTimings(int, OfferTimings& timings) const {
    timings = {offerNever, offerNever, offerNever, offerNever};
}

std::string Ballanser::buildCondition2BuildNextOffer(int) const {
    return "ads";
}

// Gift 0 waits 5 minutes, gift 1 waits 30, and any other id, negative ones included, waits a day.
double Ballanser::getDeltaTillNextGift(int giftId) const {
    switch (giftId) {
    case 0:
        return 300;
    case 1:
        return 1800;
    default:
        return 86400;
    }
}

// Classes compare by typeKey alone, and the first match wins if a key is listed twice.
std::string Ballanser::getIconStrOfClass(const WorldObjectClass& cls) const {
    const auto entity = std::ranges::find(entities, cls, &EntityRecord::cls);
    return entity != entities.end() ? entity->iconTx.value_or("") : "";
}

int Ballanser::getNumTimeBonusesInBatch() const {
    return 3;
}

// Three hours, in seconds.
double Ballanser::getDeltaTime4TimeBonusesReactivation() const {
    return 10800;
}

double Ballanser::getDefaultTimeBonusDuration() const {
    return 7200;
}

} // namespace tally
