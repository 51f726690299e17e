// A world's balance data: its list of object classes and the timings and names that its services ask for.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tally {

class BasicGameObject;

/// A class of world object: the key it is known by, how to make one, and the keys of the classes it derives
/// from, which a search for any of them may accept in their place.
struct WorldObjectClass {
    std::string typeKey;
    std::function<std::shared_ptr<BasicGameObject>()> create;
    std::vector<std::string> ancestors;

    [[nodiscard]] bool operator==(const WorldObjectClass& other) const { return typeKey == other.typeKey; }
    [[nodiscard]] bool isOrDerivesFrom(const WorldObjectClass& base) const {
        return *this == base || std::find(ancestors.begin(), ancestors.end(), base.typeKey) != ancestors.end();
    }
};

/// One class of world object; its optional fields are copied into every object of the class.
struct EntityRecord {
    WorldObjectClass cls;
    std::optional<std::string> iconTx;
    std::optional<std::vector<int>> layers;
    std::optional<std::string> name;
    std::optional<std::string> desc;
};

/// When offers come and go, in seconds.
struct OfferTimings {
    double deltaTime2StartMakingFirstOffer = 0;
    double deltaTime2MakeNextOfferAfterAcceptance = 0;
    double deltaTime2MakeNextOfferAfterDiscard = 0;
    double deltaTime2DiscardCurrentOffer = 0;
};

/// A game overrides what it needs. Make one with create(), which runs the most derived initEntities() once the
/// whole object exists.
class Ballanser {
public:
    virtual ~Ballanser() = default;

    template <typename Balance>
    [[nodiscard]] static std::shared_ptr<Balance> create() {
        auto balance = std::make_shared<Balance>();
        balance->setUp();
        return balance;
    }

    [[nodiscard]] virtual std::string getName4Resorce(const std::string& code) const;
    [[nodiscard]] virtual std::string getName4Currency(const std::string& code) const;
    virtual void adjustOfferTimings(int offerId, OfferTimings& timings) const;
    [[nodiscard]] virtual std::string buildCondition2BuildNextOffer(int offerId) const;
    [[nodiscard]] virtual double getDeltaTillNextGift(int giftId) const;
    /// "" for a class that is not listed or has no icon.
    [[nodiscard]] virtual std::string getIconStrOfClass(const WorldObjectClass& cls) const;
    [[nodiscard]] virtual int getNumTimeBonusesInBatch() const;
    [[nodiscard]] virtual double getDeltaTime4TimeBonusesReactivation() const;
    [[nodiscard]] virtual double getDefaultTimeBonusDuration() const;

    /// A record's position is the class number that saves store, so reordering the list changes which class a
    /// stored object comes back as.
    std::vector<EntityRecord> entities;
    /// Element i is the class of entities[i].
    std::vector<WorldObjectClass> entitiesClasses;

protected:
    /// An override runs the base version first, then fills entities and its own tables.
    virtual void initEntities() {}

private:
    void setUp();
};

} // namespace tally
