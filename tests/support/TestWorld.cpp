// The test world, its balance data and its catalogue record.
#include "support/TestWorld.h"

#include "NewGameScreen.h"
#include "Routines.h"
#include "gameplay/worlds/StandardHUD.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/DiscoveryController.h"
#include "gameplay/worlds/service/TriggerController.h"
#include "gameplay/worlds/service/TutController.h"
#include "gui/GuiEnvironment.h"
#include "platform/display/Image.h"
#include "support/GameDriver.h"

namespace tally::testing {

namespace {

// One side length for the marker and its shadow, so that the two always match in size.
constexpr double markerSize = 80;

// Needs a current GuiEnvironment, which supplies the texture. The pivot is half the native size,
// not half of `size`, so that the square is centred on its position whatever size it is given.
std::shared_ptr<Image> square(std::uint32_t tint, double size) {
    auto image = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"));
    image->setWidth(size);
    image->setHeight(size);
    image->setPivot(image->nativeWidth() / 2, image->nativeHeight() / 2);
    image->setColor(tint);
    return image;
}

} // namespace

const WorldObjectClass TestObject::cls{
    .typeKey = "testObject", .create = [] { return std::shared_ptr<BasicGameObject>(std::make_shared<TestObject>()); }};

// The bright square is a child and follows the object. The shadow is no child: it goes into
// distributedSprites, so it needs world coordinates of its own.
void TestObject::initVisuals() {
    addChild(square(0xFFC83D, markerSize));
    auto shadow = square(0x1B1B22, markerSize);
    shadow->setAlpha(0.4);
    // Taken from the object's position at this moment, which therefore has to be set before the
    // visuals are built: a marker at 300, 400 gets its shadow at 308, 408.
    shadow->setPosition(x() + 8, y() + 8);
    distributedSprites.push_back(std::move(shadow));
    initMouseController();
}

const EffectClass TestEffect::cls{.typeKey = "testEffect", .create = [](EffectsController& controller) {
                                      return std::shared_ptr<SimplePooledEffect>(
                                          std::make_shared<TestEffect>(controller));
                                  }};

void TestEffect::doStep(double step) {
    SimplePooledEffect::doStep(step);
    setScale(1 + timeExisting);
    if (timeExisting >= duration) {
        back2Pool();
    }
}

void TestWorldBallanser::initEntities() {
    Ballanser::initEntities();
    entities.push_back({.cls = TestObject::cls, .layers = std::vector<int>{2, 5}, .name = "TXID_WORLDNAME_NUMBERS"});
}

// Every offer gets the same four values whatever its id, so tests need not know which offer they
// wait for.
void TestWorldBallanser::adjustOfferTimings(int /*offerId*/, OfferTimings& timings) const {
    timings = {offerTiming, offerTiming, offerTiming, offerTiming};
}

double TestWorldBallanser::getDeltaTillNextGift(int giftId) const {
    return giftId == 0 ? firstGiftDelay : laterGiftDelay;
}

TestWorld::TestWorld(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
                     const std::shared_ptr<DisplayContainer>& viewHolder,
                     const std::shared_ptr<DisplayContainer>& front)
    : World(record, std::move(back), viewHolder, front) {
    // The check answers 1 from 100 money upwards. Paying turns 100 into 150, which still meets the
    // check, so the condition alone does not limit the trigger to one payment.
    triggersAr.push_back({.uid = triggerUid,
                          .checkCompletionFunction = [this] { return money >= triggerMoney ? 1 : 0; },
                          .resultFunction = [this] { money += triggerReward; }});
    // Both quests count the same resource and differ only in uid and mode. Their targets run 10,
    // 20, 40 and so on.
    const auto doubling = [](std::uint32_t uid, TodoMode mode) {
        return TodoObject{.uid = uid,
                          .requirement = {.mode = mode, .resCode = "money"},
                          .levelFormula = {.mode = LevelFormulaMode::exponential, .val0 = 10, .coef = 2}};
    };
    // The order matters: generateNewTodoTask tries the templates as they are listed here, so
    // holding money comes before earning it.
    discoveryController->registerTaskTemplates(
        {doubling(haveMoneyQuest, TodoMode::reachcurrency), doubling(earnMoneyQuest, TodoMode::producecurrency)});
    discoveryController->isAutoGeneratingTasks = true;
    // Only the lamp names a currency and a price; the map leaves both at their defaults, and so
    // has no price in money.
    artifactsController->initArtifactsAr(
        {std::make_shared<ArtifactObject>(ArtifactObject{.uid = lampUid,
                                                         .code = "lamp",
                                                         .name = "TXID_CAP_INF_MONEY",
                                                         .txtKey = "wadd_WorldsIcons4new0013",
                                                         .alternativeCurrency = "money",
                                                         .alternativeCurrencyPrice = lampPrice}),
         std::make_shared<ArtifactObject>(
             ArtifactObject{.uid = mapUid, .code = "map", .txtKey = "wadd_WorldsIcons4new0013"})});
}

// Stops at the first template that launches. With the first quest already running, the second is
// launched; when neither can be, nothing happens.
void TestWorld::generateNewTodoTask() {
    for (const auto& quest : discoveryController->todoTemplates) {
        if (discoveryController->launchTodoItemOfUID(quest.uid)) {
            return;
        }
    }
}

// When something prevents it, the result is false and `tutorial` keeps its earlier value.
bool TestWorld::startTutorial() {
    if (hasSomethingPreventingTutorial()) {
        return false;
    }
    // The phase functions run after this method has returned. Capturing this reference gives them
    // the controller itself, not a local, so they stay valid for as long as the controller lives.
    auto& tutorials = this->tutorials();
    // The amount is copied into the returned test, because the parameter is gone by the time the
    // test runs.
    const auto reached = [this](double amount) { return [this, amount] { return money >= amount; }; };
    // Three lists matched by position: what builds each phase, what ends it and what sends it
    // back. Money of 12 ends the first phase; a fall to 8 during the second goes back, while 20
    // moves on to the third, which ends at 30. The empty entries mean that the first and third
    // phases have no way back.
    tutorial = tutorials.createMultiPhasedTutor(
        {[&tutorials] { return tutorials.createTutorOnHUD({}); },
         [this, &tutorials] {
             // The second phase can be entered again after going back, hence a registration that
             // is made only if new. Its uid is 7002, next to the world's own trigger, and its
             // check holds for any balance that is not negative.
             triggers().registerTriggerIfNew({.uid = triggerUid + 1,
                                              .checkCompletionFunction = [this] { return money >= 0 ? 1 : 0; },
                                              .resultFunction = [this] { ++tutorialTriggerRuns; }});
             return tutorials.createTutor({}, {});
         },
         [this, &tutorials] {
             // An overlay with a test of its own, that ends when the world has lost all its money.
             tutorials.createTutorOnHUD([this] { return money <= 0; });
             // The overlay above ends by its own test, so this phase hands back no sprite to the
             // multi-phase tutorial.
             return std::shared_ptr<TutorialSprite>();
         }},
        {reached(tutorialSteps[0]), reached(tutorialSteps[1]), reached(tutorialSteps[2])},
        {{}, [this] { return money < tutorialSteps[0]; }, {}});
    return true;
}

void TestWorld::createInitialObjects() {
    World::createInitialObjects();
    createObjectOfClass(TestObject::cls, {firstObjectX, firstObjectY});
}

// For the neighbour, 40 money gives 2 and 39 gives 0; any other world is left to the base class.
std::int32_t TestWorld::canUnlockAnotherWorld(std::int32_t worldId) const {
    if (worldId != neighbourId) {
        return World::canUnlockAnotherWorld(worldId);
    }
    constexpr std::int32_t toldWhyLocked = 0;
    constexpr std::int32_t unlocksAfterConfirming = 2;
    return money >= neighbourPrice ? unlocksAfterConfirming : toldWhyLocked;
}

// The cast drops the decimals, so the price reads "40" and not "40.000000". Other worlds get an
// empty text.
std::string TestWorld::buildStringConfirmation2UnlockAnotherWorld(std::int32_t worldId) const {
    return worldId == neighbourId ? "TXID_CAP_INF_MONEY: " + std::to_string(static_cast<int>(neighbourPrice)) : "";
}

// Takes the price without checking the balance, so canUnlockAnotherWorld has to be asked first.
// With 100 money, 60 remain; other worlds cost nothing here.
void TestWorld::performUnlockOfAnotherWorld(std::int32_t worldId) {
    if (worldId == neighbourId) {
        money -= neighbourPrice;
    }
    World::performUnlockOfAnotherWorld(worldId);
}

// A null reward is allowed here and passed on to the base class, as is every type other than
// "freeMoney".
std::string TestWorld::buildRewardInfo(const RewardRecord* reward) const {
    if (reward != nullptr && reward->rewardType == "freeMoney") {
        return "+" + Routines::showNumberInAAFormat(reward->rewardValue) + " TXID_CAP_INF_MONEY";
    }
    return World::buildRewardInfo(reward);
}

// TestObject is the one class this world knows, at 0; -1 stands for not found. Another class added
// to initEntities needs an answer here too.
std::int32_t TestWorld::findVecIdWhereClassIsStored(const WorldObjectClass& cls) const {
    return cls == TestObject::cls ? 0 : -1;
}

// The two skins differ only in their code, so switching between them needs no further art.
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

// Starts from the test world's record, so it keeps the same world class, HUD, balance data and
// texts; only the id, skins, lock and icon differ.
WorldCatalogueEntry neighbourWorldEntry() {
    auto entry = testWorldEntry();
    entry.id = TestWorld::neighbourId;
    entry.skins = {{.code = "78_plain", .folder = "905", .name = "TXID_NUMBERSKIN_CLASSIC", .numFiles = 1}};
    entry.isLockedByDefault = true;
    entry.discordIcon = ":world_neighbour:";
    return entry;
}

// Needs a running game, since the screen is used without a null check. Each call appends both
// records again, so call it once per game.
std::shared_ptr<World> startTestWorld(GameDriver& game) {
    auto& screen = *NewGameScreen::screen;
    // The test world is the catalogue's last entry, where tests look for it.
    screen.worldsController.worldData.push_back(neighbourWorldEntry());
    screen.worldsController.worldData.push_back(testWorldEntry());
    // Looked up after both records are added, because growing the list may move its entries.
    screen.startPlayingWorld(*screen.worldsController.getObOfId(TestWorld::id), 0);
    // Advances in steps of 100, at most 50 times, and stops as soon as the current world is the
    // test world.
    for (int wait = 0; wait < 50 && !(screen.currentWorld && screen.currentWorld->worldTypeId == TestWorld::id);
         ++wait) {
        game.advance(100);
    }
    // If the wait runs out, this is whatever world is current, possibly none, so tests should
    // check it.
    return screen.currentWorld;
}

} // namespace tally::testing
