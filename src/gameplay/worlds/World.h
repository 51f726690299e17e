// The base of a playable world: built from its catalogue entry, it owns its HUD, view, clock, service
// controllers and current state, runs them frame by frame, and writes and reads its save array.
#pragma once

#include "gameplay/basics/RewardRecord.h"
#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldsController.h"
#include "gameplay/worlds/service/Trigger.h"
#include "gameplay/worlds/states/Gesture.h"
#include "saves/SaveArray.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class ArtifactsController;
struct ArtifactObject;
class Ballanser;
class BasicGameObject;
class CodeBonusesController;
class DiscoveryController;
class DisplayContainer;
class UnMovedBGD;
struct EffectClass;
class EffectsController;
class GiftsController;
class LoadingController;
class NewSavedGame;
class OffersController;
class Purchaser;
class SavedWorldParamsController;
class SpreadedCalculationsManager;
class TimeFlowController;
class TimedBonusesController;
class TodoItem;
class TriggerController;
class TutController;
class WorldHUD;
class WorldRewards;
class WorldState;
struct KeyEvent;
struct WheelEvent;
struct WorldObjectClass;

/// What a world does with one of its objects at a moment of the object's life.
using ObjectCallback = std::function<void(BasicGameObject&)>;

/// One list of the world's object registry.
using ObjectList = std::vector<std::shared_ptr<BasicGameObject>>;

/// Builds a state of a class for a world.
using StateFactory = std::function<std::shared_ptr<WorldState>(World&)>;

/// The formats of a save text that the import reads.
enum class SaveTextFormat { oldPackedHex, base64packed, json };

/// Whether a stored save can be loaded into a world.
enum class LoadVerdict { unloadable = -1, nothing = 0, loadable = 1 };

/// Made with std::make_shared by the catalogue's factory, never copied. It plays only once loadOrCreateNew has
/// created it or a load has finished; frames, touches and saves do nothing before.
class World : public std::enable_shared_from_this<World> {
public:
    static constexpr int headerSlots = 10;
    static constexpr int ownValueSlots = 10;
    static constexpr int numSavedControllers = 7;

    World(const WorldCatalogueEntry& record, std::shared_ptr<DisplayContainer> back,
          const std::shared_ptr<DisplayContainer>& viewHolder, const std::shared_ptr<DisplayContainer>& front);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A catalogue factory for a world class.
    template <typename WorldClass>
    [[nodiscard]] static WorldFactory factory() {
        return [](const WorldCatalogueEntry& entry, const std::shared_ptr<DisplayContainer>& back,
                  const std::shared_ptr<DisplayContainer>& view, const std::shared_ptr<DisplayContainer>& front) {
            return std::shared_ptr<World>(std::make_shared<WorldClass>(entry, back, view, front));
        };
    }

    // Start and lifecycle.
    /// Loads the stored world when it can be loaded, asking first when its last load never finished; otherwise
    /// creates a new world.
    void loadOrCreateNew();
    void makeAMoveOnFrame();
    [[nodiscard]] bool canBSaved() const;
    void react2Resize();
    void prepare2LoadNew();
    void doRestart();
    void handleExit2MainMenu();
    void continueGame();
    [[nodiscard]] bool canContinuePreviousGame();

    /// Finalizes the current state, then makes and enters a new one of the class, which becomes current.
    void startState(const StateFactory& stateClass, const StateProps& props = {});
    template <typename State>
    void startState(const StateProps& props = {}) {
        startState([](World& world) { return std::shared_ptr<WorldState>(std::make_shared<State>(world)); }, props);
    }

    // Input, handed to the current state.
    void callWorldDown(const Gesture& gesture);
    void callWorldUp(const Gesture& gesture);
    void callWorldMove(const Gesture& gesture);
    void callWorldHover(const Gesture& gesture);
    void callWorldClick(const Gesture& gesture);
    void callWorldDoubleClick(const Gesture& gesture);
    void callWorldLongTap(const Gesture& gesture);
    void callWorldLeave();
    bool handleKeyboardEent(const KeyEvent& event);
    bool handleMouseWheel(const WheelEvent& event);
    void react2NewVisualizationScale();
    void react2NewVisualizationCoords();

    void showMessage(WorldMessage message);
    /// The message's text is its pieces, each in its tint.
    void showColoredMessage(WorldMessage message);
    void showSpreadedCalculationsStart();
    void showSpreadedCalculationsProgress(int numDone, int numTotal);
    void showSpreadedCalculationsEnd();

    [[nodiscard]] std::string getMyName() const;
    [[nodiscard]] std::string getMyDescription() const;
    [[nodiscard]] std::string getMyDiscordIcon() const;
    [[nodiscard]] bool isSpeedingTime() const;
    /// Moves one side ("left", "top", "right" or "bottom") of the shown zone outwards and hands the zone to the view.
    void expandMaxShownRect(const std::string& side, double distance);
    [[nodiscard]] double getMostLeftCoord() const { return maxShownRect.left; }
    [[nodiscard]] double getMostTopCoord() const { return maxShownRect.top; }
    [[nodiscard]] double getMostRightCoord() const { return maxShownRect.right; }
    [[nodiscard]] double getMostBotCoord() const { return maxShownRect.bottom; }
    /// The purchaser's price of the code's next purchase.
    [[nodiscard]] double calcPurchasePrice4Code(const std::string& code) const;

    // Overridable hooks; the defaults are those of a world without objects.
    virtual void clearAllObjects();
    virtual void calcPrestigeAfterRestart() {}
    virtual void doInitialThings(bool isAfterRestart);
    virtual void updateUnmovableBGDs() {}
    /// Registers each of the world's trigger records that has not been done yet.
    virtual void createTriggers();
    [[nodiscard]] virtual bool hasSomethingPreventingTutorial() const;
    virtual void createBGDs() {}
    virtual void setVeryInitialMoneyAndOtherParams();
    virtual void setAfterRestartMoneyAndOtherParams();
    virtual void createInitialObjects();
    virtual void react2DoubleTapAtCoords(double /*worldX*/, double /*worldY*/) {}
    virtual void react2ClickAtCoords(double /*worldX*/, double /*worldY*/) {}
    virtual void react2LongTapAtCoords(double /*worldX*/, double /*worldY*/) {}
    /// The rewards of the world's gifts, offers, timed-bonus offers and quests; a game replaces them with its own.
    [[nodiscard]] virtual RewardRecord createTimedOffer4Myself(double duration = 14400);
    [[nodiscard]] virtual RewardRecord createTodoCompletionReward4Myself(std::int32_t giftNumber,
                                                                         std::int32_t giftLevel);
    [[nodiscard]] virtual RewardRecord createOfferReward4Myself(std::int32_t offerNumber);
    [[nodiscard]] virtual RewardRecord createNewReward4Myself(std::int32_t giftNumber);
    /// How a reward reads and looks, and whether giving it would change anything; a missing reward (none)
    /// describes as nothing and never has an effect. Giving a reward asks these, so a game's own show everywhere.
    [[nodiscard]] virtual RewardPicture buildRewardPicObject(const RewardRecord* reward) const;
    [[nodiscard]] virtual std::string buildInfoOfBonusCodeOnly(const RewardRecord& reward) const;
    [[nodiscard]] virtual std::string buildRewardInfo(const RewardRecord* reward) const;
    [[nodiscard]] virtual bool willRewardHaveEffect(const RewardRecord* reward) const;
    virtual void giveBonus2OldTester() {}
    virtual void createNew();
    virtual void setWorldAnchorCoords();
    [[nodiscard]] virtual LoadVerdict canLoadGameFrom(NewSavedGame& slots);
    [[nodiscard]] virtual bool isSaveVersionSupported(const std::string& /*version*/) const { return true; }
    [[nodiscard]] virtual bool isSaveIntVersionSupported(double /*version*/) const { return true; }
    [[nodiscard]] virtual LoadVerdict canLoadGameFromOb(const nlohmann::json& record) const;
    [[nodiscard]] virtual LoadVerdict canLoadGameFromAr(const SaveArray& ar) const;
    virtual nlohmann::json& save2Ob(nlohmann::json& record);
    /// Writes the world save array from `index` and returns the index after its last slot.
    virtual int save2Ar(SaveArray& ar, int index);
    virtual int saveOwnParams2Ar(SaveArray& ar, int index);
    virtual int saveParamsControllers2Ar(SaveArray& ar, int index);
    virtual int saveVectorsOfObjects2Ar(SaveArray& ar, int index);
    virtual void saveOwnParams2Ob(nlohmann::json& record);
    virtual void loadOwnParamsFromOb(const nlohmann::json& record);
    virtual int loadOwnParamsFromAr(const SaveArray& ar, int index);
    virtual int loadParamsControllersFromAr(const SaveArray& ar, int index);
    virtual void makeNormalFrameStep();
    virtual void doSomethingEverySecond();
    /// Chooses a template and launches a quest from it; a world without quests leaves this empty.
    virtual void generateNewTodoTask() {}
    [[nodiscard]] virtual std::int32_t findVecIdWhereClassIsStored(const WorldObjectClass& /*cls*/) const { return -1; }
    /// The list at the class's list index, made when the registry has none there yet; none for a class without one.
    [[nodiscard]] virtual ObjectList* findVecWhereClassIsStored(const WorldObjectClass& cls);
    virtual void react2StartTimeSpeeding(double /*startTime*/) {}
    virtual void showSpeedingCompleteMessageIfNeeded(double /*duration*/) {}
    virtual void giveOtherOfflineReward(double /*duration*/) {}
    [[nodiscard]] virtual double getMasterTimeCoef(double duration) const;
    [[nodiscard]] virtual double getMasterTapCoef() const { return 1; }
    [[nodiscard]] virtual double getMasterProdCoef() const { return 1; }
    virtual void receiveResource(const std::string& code, double value);
    [[nodiscard]] virtual double getResourceVal(const std::string& code) const;
    [[nodiscard]] virtual double getTotalProducedResourceVal(const std::string& /*code*/) const { return 0; }
    [[nodiscard]] virtual double getTotalAvailableProducedResourceVal(const std::string& /*code*/) const { return 0; }
    virtual void continueAfterSpreadedCalculation() {}
    [[nodiscard]] virtual double getDiscoveryPercentage() const { return 0; }
    virtual void performCheatOfId(std::int32_t /*sequenceIndex*/) {}
    virtual void showRestartRequest() {}
    [[nodiscard]] virtual std::int32_t canUnlockAnotherWorld(std::int32_t /*worldId*/) const { return -1; }
    [[nodiscard]] virtual std::string buildStringConfirmation2UnlockAnotherWorld(std::int32_t /*worldId*/) const {
        return {};
    }
    /// Records the world as unlocked in the account's worlds record.
    virtual void performUnlockOfAnotherWorld(std::int32_t worldId);

    // Entries of the quest and artifact pages.
    /// Discards an obsolete quest at once, any other once the player has agreed.
    void try2ReplaceItem(const std::shared_ptr<TodoItem>& item);
    void getReward4TodoItemCompletion(const TodoItem& item);
    [[nodiscard]] std::int32_t countOwnedArtifacts() const;
    [[nodiscard]] std::int32_t countArtifactsOfCode(const std::string& code) const;
    [[nodiscard]] bool hasEnoughResources2BuyArtifact(const ArtifactObject& artifact) const;
    /// Runs after the player has bought an artifact on its card.
    virtual void react2ImmediateArtifactPurchase(const ArtifactObject& /*artifact*/) {}

    // The object registry. A class whose list index is -1 has no list: nothing of it is found or made.
    /// Makes, sets up and lists an object of one of the balance data's entity classes; none for another class.
    std::shared_ptr<BasicGameObject> createObjectOfClass(const WorldObjectClass& cls,
                                                         const std::vector<double>& props = {},
                                                         bool canBRolledBack = false);
    /// The first object of the class after the position, not queued for removal, and with the properties when
    /// they are given.
    /// With canBDescendant, an object of a class derived from it counts too; all are looked for in its list.
    [[nodiscard]] std::shared_ptr<BasicGameObject>
    findObjectOfClass(const WorldObjectClass& cls, std::int32_t lookAfterArId = -1, bool canBDescendant = false,
                      const std::optional<std::vector<double>>& props = std::nullopt) const;
    [[nodiscard]] std::vector<std::shared_ptr<BasicGameObject>>
    findAllObjectsOfClass(const WorldObjectClass& cls, bool canBDescendant = false,
                          const std::optional<std::vector<double>>& props = std::nullopt) const;
    /// Queued objects included.
    [[nodiscard]] std::int32_t countObjectsOfClass(const WorldObjectClass& cls, bool canBDescendant = false) const;
    [[nodiscard]] std::shared_ptr<BasicGameObject> getObjectOfIdFromVectorId(std::int32_t position,
                                                                             std::int32_t listIndex) const;
    [[nodiscard]] std::shared_ptr<BasicGameObject> getObjectOfBaseClassAndId(const WorldObjectClass& cls,
                                                                             std::int32_t position) const;
    /// What a world subclass wants done when an object of the class is made, or completes a cycle of its work;
    /// empty when it wants nothing. Objects ask for them as they take their callbacks from the world.
    [[nodiscard]] ObjectCallback getObjectCreationCallback(const WorldObjectClass& cls) const;
    [[nodiscard]] ObjectCallback getObjectSycleCompletionCallback(const WorldObjectClass& cls) const;
    /// The view layers named by the object's layer ids, in their order.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayContainer>>
    buildLayers4Object(const BasicGameObject& object) const;
    /// Starts an effect of the class at the world point, in the world or on the HUD.
    void showEffect(double worldX, double worldY, const EffectClass& cls,
                    const std::map<std::string, double, std::less<>>& props = {}, bool onScreenNotWorld = false);
    [[nodiscard]] EffectsController& effects() const { return *effectsController; }

    // Loading.
    /// Loads the stored world of the world's slot, with the load-attempt guard set until it finishes.
    void loadGame();
    /// Loads the array over the next frames; NaN and infinite values load as 0. The callbacks run before and
    /// after the finishing work; the backup is the rollback copy that the player may return to.
    void loadGameFromSpecificAr(SaveArray ar, std::optional<SaveArray> backup = std::nullopt,
                                std::function<void()> beforeCompletion = {},
                                std::function<void()> afterCompletion = {});
    void loadGameFromSpecificOb(const nlohmann::json& record, std::optional<SaveArray> backup = std::nullopt,
                                std::function<void()> beforeCompletion = {},
                                std::function<void()> afterCompletion = {});
    /// 0 when a load of the text has begun, 1 when the text was refused and nothing changed.
    [[nodiscard]] std::int32_t try2LoadFromString(std::string_view text, SaveTextFormat format);
    /// Whether a load would read the whole array, every controller block and object record, NaN and the
    /// infinities taken as 0; nothing of the world changes. A text or backup from outside is checked so before it
    /// replaces the world, since a load that fails half way has already cleared it.
    [[nodiscard]] bool readsWhole(SaveArray ar) const;
    [[nodiscard]] bool readsWhole(const nlohmann::json& record) const;
    [[nodiscard]] std::int32_t getIndexOfClass(const WorldObjectClass& cls) const;
    /// Reads the header, the own values and the controller blocks; returns the index of the object-list count.
    int startLoadingFromAr(const SaveArray& ar, int index);
    void startLoadingFromOb(const nlohmann::json& record);
    int loadObjectFromSave(const SaveArray& ar, int index);
    void afterLoadFunction();
    void react2LoadingFinished();
    /// Shows the failure message of a load that cannot go on; the world stays loading, without a state.
    void emergencyStopLoading(bool hasBackup);
    /// Opens the console with the report of a save array, for the player to send.
    void writeSaveDataReport(const SaveArray& ar) const;

    [[nodiscard]] std::string loadingGuardName() const;

    // What the world is made of, in the order it is built.
    std::int32_t worldTypeId = 0;
    std::string worldName;
    std::string worldDesc;
    std::string currentSkinCode;
    std::shared_ptr<WorldHUD> hud;
    std::shared_ptr<Ballanser> ballanser;
    std::shared_ptr<Purchaser> purchaser;
    std::shared_ptr<VisibleWorld> visualization;
    std::unique_ptr<TimeFlowController> timeController;
    std::unique_ptr<GiftsController> giftsController;
    std::unique_ptr<ArtifactsController> artifactsController;
    std::unique_ptr<TimedBonusesController> timedBonusesController;
    std::unique_ptr<CodeBonusesController> codeBonusesController;
    std::unique_ptr<DiscoveryController> discoveryController;
    std::unique_ptr<OffersController> offersController;
    /// Building, describing and giving rewards, and the pacing of ads.
    std::unique_ptr<WorldRewards> rewards;
    std::unique_ptr<SpreadedCalculationsManager> spreadedCalculationsManager;

    double money = 0;
    std::int32_t numRestarts = 0;
    std::int32_t prestige = 0;
    /// -1 not playing, 0 loading, 1 playing.
    std::int32_t playStatus = -1;
    std::shared_ptr<WorldState> currentState;
    std::vector<ObjectList> vecs4Objects;
    /// Backgrounds that hear of every move of the view; they belong in its back container.
    std::vector<std::shared_ptr<UnMovedBGD>> unMovedBackObjects;
    /// Where a game registers triggers of its own beside those of `triggersAr`.
    [[nodiscard]] TriggerController& triggers() const { return *triggerController; }

    [[nodiscard]] const std::vector<SavedWorldParamsController*>& savedControllers() const { return paramsControllers; }
    [[nodiscard]] LoadingController& loader() const { return *loadController; }
    /// Where a game starts its tutorials.
    [[nodiscard]] TutController& tutorials() const { return *tutController; }
    [[nodiscard]] const Edges& shownZone() const { return maxShownRect; }

protected:
    /// Filled by a world subclass, by class key.
    std::map<std::string, ObjectCallback, std::less<>> callBacksOnCreation;
    std::map<std::string, ObjectCallback, std::less<>> callBacksOnCycleCompletion;
    double screenCenterXAtCreation = 0;
    double screenCenterYAtCreation = 0;
    std::unique_ptr<LoadingController> loadController;
    std::unique_ptr<TriggerController> triggerController;
    /// The seven saved controllers in save order; they are owned by the fields above.
    std::vector<SavedWorldParamsController*> paramsControllers;
    std::unique_ptr<EffectsController> effectsController;
    std::unique_ptr<TutController> tutController;
    Edges maxShownRect;
    Edges fields4Interface;
    /// The triggers that a new or loaded world registers.
    std::vector<TriggerRecord> triggersAr;

private:
    void removeQuedForRemovelObjects();
    /// An object of the class that the record at `index` names, made but not yet read or set up; throws
    /// SaveFormatError when the class is unknown or has no list.
    [[nodiscard]] std::shared_ptr<BasicGameObject> makeObjectOfSavedClass(const SaveArray& ar, int index) const;
    /// Reads the object lists from `index` into objects that join nothing; throws where the loader would fail.
    void readObjectListsOnTrial(const SaveArray& ar, int index) const;
    /// Sets the view again at its own position and scale, which applies its limits and tells the world.
    void resetViewAtItsPlace();

    double lastActualizaionTime = 0;
};

} // namespace tally
