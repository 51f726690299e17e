// The world save array: writing it, testing whether a stored one can be loaded, loading it, and the import of
// save texts.
#include "MainConfig.h"
#include "Routines.h"
#include "gameplay/basics/Ballanser.h"
#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/worlds/SaveText.h"
#include "gameplay/worlds/SavedWorldParamsController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "gameplay/worlds/service/LoadingController.h"
#include "gameplay/worlds/states/NormalState.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "platform/Numbers.h"
#include "platform/io/Json.h"
#include "platform/io/Zlib.h"
#include "platform/loop/Clock.h"
#include "saves/SaveArrayJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tally {
namespace {

/// The save version text that a slot without one is taken to have.
const std::string unknownSaveVersion;

/// The report frames the array between two rulers that the player copies it between.
const std::string reportTopRuler(19, 'v');
const std::string reportBottomRuler(19, '^');

// An empty text passes, because all_of over nothing is true; refusing it is left to the later
// steps.
bool onlyCharactersIn(std::string_view text, bool (*allowed)(char)) {
    return std::ranges::all_of(text, allowed);
}

// The packed alphabet is wider than hex: besides the digits and a to f it admits g and the
// capitals, which the unpacking has to turn back into plain digits.
bool isPackedHexCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'g') || (c >= 'A' && c <= 'Z');
}

bool isLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

/// The numbers that a byte text announces and holds, or none when it runs short.
std::optional<SaveArray> numbersFromBytes(const ByteString& bytes) {
    // Running out of bytes becomes none, so that a cut text ends as a refusal in the import; other
    // exceptions pass through to the caller.
    try {
        SaveArray numbers;
        Routines::readArrayFromByteArray(numbers, bytes);
        return numbers;
    } catch (const EndOfDataError&) {
        return std::nullopt;
    }
}

// Works in three stages: the packed text is expanded to plain hex, the hex is decoded to bytes,
// and the bytes are read as numbers. The alphabet is tested before the expansion and again after
// it, so the decoder is handed nothing but 0-9 and a-f.
std::optional<SaveArray> arrayFromOldPackedHex(std::string_view text) {
    if (!onlyCharactersIn(text, isPackedHexCharacter)) {
        return std::nullopt;
    }
    const std::string hex = Routines::unpackHexString(text);
    // The unpacking stops its zero runs at its cap; a text that reaches it is refused rather than read cut.
    if (hex.size() >= Routines::maxUnpackedHexLength || !onlyCharactersIn(hex, isLowerHexDigit)) {
        return std::nullopt;
    }
    ByteString bytes;
    Routines::decodeHex2ByteArray(hex, bytes);
    return numbersFromBytes(bytes);
}

bool isExportSymbol(char c) {
    return Routines::exportAlphabet.find(c) != std::string_view::npos;
}

// Undoes base64 first and zlib second, then reads the bytes as numbers. A foreign symbol, a
// decoding exception, a failed inflation and a byte text that ends early all give none, so the
// caller has a single failure to handle.
std::optional<SaveArray> arrayFromBase64Packed(std::string_view text) {
    if (!onlyCharactersIn(text, isExportSymbol)) {
        return std::nullopt;
    }
    ByteString packed;
    try {
        Routines::decodeBase642ByteArray(text, packed);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The view borrows the bytes of packed without copying them, so packed has to outlive this
    // call.
    const auto inflated = zlibInflate(std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size()));
    if (!inflated) {
        return std::nullopt;
    }
    return numbersFromBytes(ByteString(inflated->begin(), inflated->end()));
}

// A key that is missing and a value of another type, such as the string "5" or null, are treated
// alike: both give the fallback. The loader passes the present value to keep it, and the verdict
// passes NaN to make the comparison fail.
double numberOf(const nlohmann::json& record, const char* key, double fallback) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number() ? found->get<double>() : fallback;
}

// NaN and the infinities become 0 in place, and the array keeps its length, so the positions of
// all later values stay right. Both the trial and the real load of an array go through this, so
// they read the same numbers.
void replaceNonFinite(SaveArray& ar) {
    for (int index = 0; index < ar.size(); ++index) {
        if (!std::isfinite(ar.at(index))) {
            ar.set(index, 0);
        }
    }
}

/// The block count at `index` and that many blocks, each read by the controller of its place.
int readControllerBlocks(const std::vector<SavedWorldParamsController*>& controllers, const SaveArray& ar, int index) {
    const auto count = readStoredCount(ar, index++);
    if (count > static_cast<std::int32_t>(controllers.size())) {
        throw SaveFormatError("the save has " + std::to_string(count) + " controller blocks");
    }
    for (std::int32_t block = 0; block < count; ++block) {
        index = controllers[static_cast<std::size_t>(block)]->loadFromAr(ar, index);
    }
    return index;
}

/// The trial copies of the controllers, in their save order, and the list of them that the block reader takes.
struct ControllersOnTrial {
    explicit ControllersOnTrial(const std::vector<SavedWorldParamsController*>& controllers) {
        for (const auto* controller : controllers) {
            copies.push_back(controller->trialCopy());
            // Points at the copy on the heap, not at the element of the vector, so it stays valid
            // when copies grows. The copies own the objects; this list just lends them to the
            // reader.
            pointers.push_back(copies.back().get());
        }
    }

    std::vector<std::unique_ptr<SavedWorldParamsController>> copies;
    std::vector<SavedWorldParamsController*> pointers;
};

/// The gift-code block reads by the loaded save version, which the account holds for the load; a trial sets it
/// for its own reading and puts the account's back.
class LoadedVersionOnTrial {
public:
    explicit LoadedVersionOnTrial(std::int32_t version)
        : account(WorldEnvironment::get().account()), kept(account.currentlyLoadedIntSaveVersion) {
        account.currentlyLoadedIntSaveVersion = version;
    }
    // Being a destructor, this puts the version back also when the trial reading ends in an
    // exception.
    ~LoadedVersionOnTrial() { account.currentlyLoadedIntSaveVersion = kept; }
    LoadedVersionOnTrial(const LoadedVersionOnTrial&) = delete;
    LoadedVersionOnTrial& operator=(const LoadedVersionOnTrial&) = delete;

private:
    // Declared ahead of kept, because members are initialised in declaration order and kept is
    // read through this reference.
    PlayersAccount& account;
    std::int32_t kept;
};

} // namespace

// Returns the index after the last number written, as the partial writers do, so the parts can be
// chained. The order is header, own values, controller blocks, object lists, and
// startLoadingFromAr reads the first three in the same order. The version has to stay at slot 0
// and the world type at slot 2, where canLoadGameFromAr looks for them.
int World::save2Ar(SaveArray& ar, int index) {
    const auto& environment = WorldEnvironment::get();
    ar.set(index++, environment.config().saveIntVersion);
    ar.set(index++, environment.clock().wallMilliseconds());
    ar.set(index++, worldTypeId);
    ar.set(index++, environment.config().gameId);
    // Fills the header up to its fixed length after the four values above, so the own values start
    // at headerSlots whatever the header holds.
    index = ar.setZeros(index, headerSlots - 4);
    index = saveOwnParams2Ar(ar, index);
    index = saveParamsControllers2Ar(ar, index);
    return saveVectorsOfObjects2Ar(ar, index);
}

// Writes nine values and one zero, ten slots in all. loadOwnParamsFromAr has to take them in this
// order, and readsWhole jumps over them by ownValueSlots, so a change of the length must be made
// in all these places.
int World::saveOwnParams2Ar(SaveArray& ar, int index) {
    ar.set(index++, screenCenterXAtCreation);
    ar.set(index++, screenCenterYAtCreation);
    ar.set(index++, numRestarts);
    ar.set(index++, prestige);
    ar.set(index++, money);
    ar.set(index++, maxShownRect.left);
    ar.set(index++, maxShownRect.top);
    ar.set(index++, maxShownRect.right);
    ar.set(index++, maxShownRect.bottom);
    return ar.setZeros(index, 1);
}

int World::saveParamsControllers2Ar(SaveArray& ar, int index) {
    ar.set(index++, static_cast<double>(paramsControllers.size()));
    for (auto* controller : paramsControllers) {
        index = controller->save2Ar(ar, index);
    }
    return index;
}

// Writes the number of lists, then for each list its length and its objects. Two lists holding two
// objects and none give 2, 2, first object, second object, 0. Objects have no stored length, so an
// object must read back exactly the slots it wrote, or all that follow it are misread.
int World::saveVectorsOfObjects2Ar(SaveArray& ar, int index) {
    ar.set(index++, static_cast<double>(vecs4Objects.size()));
    for (const auto& list : vecs4Objects) {
        ar.set(index++, static_cast<double>(list.size()));
        for (const auto& object : list) {
            index = object->save2Ar(ar, index);
        }
    }
    return index;
}

// The keys are repeated in loadOwnParamsFromOb, and a key spelled differently there would be
// silently skipped, leaving the old value in place.
void World::saveOwnParams2Ob(nlohmann::json& record) {
    record["screenCenterXAtCreation"] = screenCenterXAtCreation;
    record["screenCenterYAtCreation"] = screenCenterYAtCreation;
    record["numRestarts"] = numRestarts;
    record["prestige"] = prestige;
    record["money"] = money;
    record["maxShownRect_left"] = maxShownRect.left;
    record["maxShownRect_top"] = maxShownRect.top;
    record["maxShownRect_right"] = maxShownRect.right;
    record["maxShownRect_bottom"] = maxShownRect.bottom;
}

nlohmann::json& World::save2Ob(nlohmann::json& record) {
    const auto& environment = WorldEnvironment::get();
    record["saveIntVersion"] = environment.config().saveIntVersion;
    record["getTime"] = environment.clock().wallMilliseconds();
    record["worldTypeId"] = worldTypeId;
    record["gameId"] = environment.config().gameId;
    saveOwnParams2Ob(record);
    // The blocks and the lists go into arrays of their own, each starting at 0, since the record
    // finds them by key and needs no header before them. Their inner layout is that of the array
    // form, so the same readers serve both.
    SaveArray blocks;
    saveParamsControllers2Ar(blocks, 0);
    record["paramsControllers"] = numbersToJson(blocks.values());
    SaveArray lists;
    saveVectorsOfObjects2Ar(lists, 0);
    record["vectorsObs"] = numbersToJson(lists.values());
    return record;
}

// Tells a slot with no save, which gives nothing, from one whose save can't be used, which gives
// unloadable. Emptiness is tested before the version, so an empty slot without a version text is
// not taken for an unusable save.
LoadVerdict World::canLoadGameFrom(NewSavedGame& slots) {
    if (WorldEnvironment::get().config().mustClearSave) {
        return LoadVerdict::nothing;
    }
    // World types count from 1 and slots from 0: type 1 is kept in slot 0, type 3 in slot 2.
    const int slot = worldTypeId - 1;
    // Read once: the file's copy is read with it, and a damaged file is reported at each reading.
    const SaveArray stored = slots.getBigSaveArOfId(slot);
    if (stored.empty()) {
        return LoadVerdict::nothing;
    }
    if (!isSaveVersionSupported(slots.getSaveVersion(slot).value_or(unknownSaveVersion))) {
        return LoadVerdict::unloadable;
    }
    return canLoadGameFromAr(stored);
}

// An array of 8 numbers counts as no save at all, while one of 9 or more goes on to the version
// and type tests. The length test comes first, so slots 0 and 2 exist when they are read. Just
// these header values are judged here; whether the rest can be read is for readsWhole.
LoadVerdict World::canLoadGameFromAr(const SaveArray& ar) const {
    constexpr int shortestLoadable = 9;
    if (ar.size() < shortestLoadable) {
        return LoadVerdict::nothing;
    }
    if (!isSaveIntVersionSupported(ar.at(0)) || ar.at(2) != worldTypeId) {
        return LoadVerdict::unloadable;
    }
    return LoadVerdict::loadable;
}

LoadVerdict World::canLoadGameFromOb(const nlohmann::json& record) const {
    if (!record.is_object()) {
        return LoadVerdict::unloadable;
    }
    // NaN stands in for a missing number because it is unequal to everything, so a record without
    // a world type can't match this world.
    const double version = numberOf(record, "saveIntVersion", std::nan(""));
    if (!isSaveIntVersionSupported(version) || numberOf(record, "worldTypeId", std::nan("")) != worldTypeId) {
        return LoadVerdict::unloadable;
    }
    return LoadVerdict::loadable;
}

// Sets the guard to this world's type before reading the save, and react2LoadingFinished sets it
// back to -1. A run that ends between the two leaves the type stored in the account.
void World::loadGame() {
    auto& account = WorldEnvironment::get().account();
    // Flushed at once: the guard is there for a load that takes the program down with it.
    account.setParamOfName(loadingGuardName(), std::to_string(worldTypeId));
    account.doFlush();
    const int slot = worldTypeId - 1;
    auto& slots = account.newSavedGame();
    account.setCurrentlyLoadedSaveVersion(slots.getSaveVersion(slot).value_or(unknownSaveVersion));
    loadGameFromSpecificAr(slots.getBigSaveArOfId(slot));
}

// Takes the array by value, so the zeros put in place of non-finite numbers don't reach the
// caller's array, and the cleaned copy is moved on to the load controller. The backup is passed on
// as it came.
void World::loadGameFromSpecificAr(SaveArray ar, std::optional<SaveArray> backup,
                                   std::function<void()> beforeCompletion, std::function<void()> afterCompletion) {
    replaceNonFinite(ar);
    loadController->initializeLoading(std::move(ar), std::move(backup), std::move(beforeCompletion),
                                      std::move(afterCompletion));
}

void World::loadGameFromSpecificOb(const nlohmann::json& record, std::optional<SaveArray> backup,
                                   std::function<void()> beforeCompletion, std::function<void()> afterCompletion) {
    loadController->initializeLoadingfromOb(record, std::move(backup), std::move(beforeCompletion),
                                            std::move(afterCompletion));
}

// Returns 0 when a load was handed to the load controller and 1 when the text was refused. All
// tests run before the world is touched, so a refused text leaves the current game as it was. The
// length is tested first, before any decoding work is spent on the text.
std::int32_t World::try2LoadFromString(std::string_view text, SaveTextFormat format) {
    constexpr std::int32_t started = 0;
    constexpr std::int32_t refused = 1;
    if (text.size() > maxSaveTextLength) {
        return refused;
    }
    std::optional<SaveArray> ar;
    std::optional<nlohmann::json> record;
    switch (format) {
    case SaveTextFormat::oldPackedHex:
        ar = arrayFromOldPackedHex(text);
        break;
    case SaveTextFormat::base64packed:
        ar = arrayFromBase64Packed(text);
        break;
    case SaveTextFormat::json:
        record = parseJson(text);
        if (!record) {
            return refused;
        }
        break;
    }
    // The cheap header test runs before the trial reading, which builds copies of the controllers
    // and objects. The backup is written just before the load starts, while the world still holds
    // the game that the player may want to return to.
    if (ar && !ar->empty() && canLoadGameFromAr(*ar) == LoadVerdict::loadable && readsWhole(*ar)) {
        SaveArray backup;
        save2Ar(backup, 0);
        loadGameFromSpecificAr(std::move(*ar), std::move(backup));
        return started;
    }
    if (record && canLoadGameFromOb(*record) == LoadVerdict::loadable && readsWhole(*record)) {
        SaveArray backup;
        save2Ar(backup, 0);
        loadGameFromSpecificOb(*record, std::move(backup));
        return started;
    }
    return refused;
}

// Rehearses the load on throwaway controllers and objects, and takes any exception as a no. The
// parameter is a copy, so the replacement of non-finite numbers stays inside.
bool World::readsWhole(SaveArray ar) const {
    replaceNonFinite(ar);
    try {
        const LoadedVersionOnTrial version(ar.intAt(0));
        const ControllersOnTrial controllers(paramsControllers);
        // The reading starts at the controller count, just behind the header and the own values,
        // which are not tried here.
        const int index = readControllerBlocks(controllers.pointers, ar, headerSlots + ownValueSlots);
        readObjectListsOnTrial(ar, index);
    } catch (...) {
        return false;
    }
    return true;
}

// The object lists must be present, while a record without controller blocks is accepted, as
// startLoadingFromOb also skips them when they are missing.
bool World::readsWhole(const nlohmann::json& record) const {
    if (!record.is_object()) {
        return false;
    }
    const auto lists = record.find("vectorsObs");
    if (lists == record.end() || !lists->is_array()) {
        return false;
    }
    try {
        // Set before the blocks are read, because a controller may read its block by this version;
        // a record without one is read as version 0, the same as in the real load.
        const LoadedVersionOnTrial version(toInt32(numberOf(record, "saveIntVersion", 0)));
        if (const auto blocks = record.find("paramsControllers"); blocks != record.end()) {
            const ControllersOnTrial controllers(paramsControllers);
            readControllerBlocks(controllers.pointers, SaveArray(numbersFromJson(*blocks)), 0);
        }
        readObjectListsOnTrial(SaveArray(numbersFromJson(*lists)), 0);
    } catch (...) {
        return false;
    }
    return true;
}

// Walks the layout written by saveVectorsOfObjects2Ar. Each object lives just long enough to
// report where the next one starts, and none is registered with the world or put in a list.
void World::readObjectListsOnTrial(const SaveArray& ar, int index) const {
    const auto lists = readStoredCount(ar, index++);
    for (std::int32_t list = 0; list < lists; ++list) {
        const auto objects = readStoredCount(ar, index++);
        for (std::int32_t object = 0; object < objects; ++object) {
            index = makeObjectOfSavedClass(ar, index)->loadPropertiesFromAr(ar, index);
        }
    }
}

// The position in entitiesClasses is the number that makeObjectOfSavedClass looks up again, so
// reordering that list changes which class a stored number means. A class that isn't there gives
// -1, which the lookup refuses.
std::int32_t World::getIndexOfClass(const WorldObjectClass& cls) const {
    const auto& classes = ballanser->entitiesClasses;
    const auto found = std::ranges::find(classes, cls);
    return found == classes.end() ? -1 : static_cast<std::int32_t>(found - classes.begin());
}

// Returns the index of the object lists' count, where the reading of the objects has to go on. The
// play status stays 0 until react2LoadingFinished sets it to 1.
int World::startLoadingFromAr(const SaveArray& ar, int index) {
    playStatus = 0;
    // Must come before the controllers are loaded, as their blocks may be read by this version.
    WorldEnvironment::get().account().currentlyLoadedIntSaveVersion = ar.intAt(index);
    index += headerSlots;
    index = loadOwnParamsFromAr(ar, index);
    return loadParamsControllersFromAr(ar, index);
}

int World::loadOwnParamsFromAr(const SaveArray& ar, int index) {
    screenCenterXAtCreation = ar.finiteAt(index++);
    screenCenterYAtCreation = ar.finiteAt(index++);
    numRestarts = ar.intAt(index++);
    prestige = ar.intAt(index++);
    money = ar.finiteAt(index++);
    maxShownRect.left = ar.finiteAt(index++);
    maxShownRect.top = ar.finiteAt(index++);
    maxShownRect.right = ar.finiteAt(index++);
    maxShownRect.bottom = ar.finiteAt(index++);
    // Steps over the spare zero that saveOwnParams2Ar writes after the nine values; without it the
    // controller count would be read from that zero.
    return index + 1;
}

int World::loadParamsControllersFromAr(const SaveArray& ar, int index) {
    return readControllerBlocks(paramsControllers, ar, index);
}

// A field that is missing or not a number keeps the world's present value: a record without money
// leaves the money unchanged.
void World::loadOwnParamsFromOb(const nlohmann::json& record) {
    screenCenterXAtCreation = numberOf(record, "screenCenterXAtCreation", screenCenterXAtCreation);
    screenCenterYAtCreation = numberOf(record, "screenCenterYAtCreation", screenCenterYAtCreation);
    numRestarts = toInt32(numberOf(record, "numRestarts", numRestarts));
    prestige = toInt32(numberOf(record, "prestige", prestige));
    money = numberOf(record, "money", money);
    maxShownRect.left = numberOf(record, "maxShownRect_left", maxShownRect.left);
    maxShownRect.top = numberOf(record, "maxShownRect_top", maxShownRect.top);
    maxShownRect.right = numberOf(record, "maxShownRect_right", maxShownRect.right);
    maxShownRect.bottom = numberOf(record, "maxShownRect_bottom", maxShownRect.bottom);
}

void World::startLoadingFromOb(const nlohmann::json& record) {
    playStatus = 0;
    WorldEnvironment::get().account().currentlyLoadedIntSaveVersion = toInt32(numberOf(record, "saveIntVersion", 0));
    loadOwnParamsFromOb(record);
    const auto blocks = record.find("paramsControllers");
    if (blocks != record.end()) {
        loadParamsControllersFromAr(SaveArray(numbersFromJson(*blocks)), 0);
    }
}

// Reads the class number without moving the index, because the object's own loading starts at that
// same slot. With five classes, 0 to 4 are accepted, and -1 or 5 throws. The trial and the real
// load both make their objects here, so they refuse the same classes.
std::shared_ptr<BasicGameObject> World::makeObjectOfSavedClass(const SaveArray& ar, int index) const {
    const auto& classes = ballanser->entitiesClasses;
    const auto classNumber = ar.intAt(index);
    if (classNumber < 0 || classNumber >= static_cast<std::int32_t>(classes.size())) {
        throw SaveFormatError("no object class " + std::to_string(classNumber));
    }
    const auto& cls = classes[static_cast<std::size_t>(classNumber)];
    // A class needs both a list to live in and a way to be made. loadObjectFromSave relies on the
    // first when it uses the found list without a test.
    if (findVecIdWhereClassIsStored(cls) < 0 || !cls.create) {
        throw SaveFormatError("objects of class " + cls.typeKey + " have no list");
    }
    auto object = cls.create();
    if (!object) {
        throw SaveFormatError("no object of class " + cls.typeKey + " could be made");
    }
    object->myClass = cls;
    return object;
}

int World::loadObjectFromSave(const SaveArray& ar, int index) {
    const auto object = makeObjectOfSavedClass(ar, index);
    const auto classNumber = ar.intAt(index);
    // A copy, so the list at the end is chosen by the saved class even if myClass changes during
    // the steps between.
    const WorldObjectClass cls = object->myClass;
    object->functionFromConstructor();
    // The object gets its world before its properties are read, so the reading can already use it.
    object->registerMyWorld(*this);
    index = object->loadPropertiesFromAr(ar, index);
    // There may be fewer entity records than classes, so an object whose class has no record skips
    // this step. The number can't be negative here, as makeObjectOfSavedClass would have thrown.
    if (static_cast<std::size_t>(classNumber) < ballanser->entities.size()) {
        object->copyWorldPropertiesFromRecord(ballanser->entities[static_cast<std::size_t>(classNumber)]);
    }
    object->initVisuals();
    object->distribute2Layers(buildLayers4Object(*object));
    object->initSpecialCallBacksFromWorld();
    // The class has a list: the object could not have been made otherwise.
    findVecWhereClassIsStored(cls)->push_back(object);
    return index;
}

// Runs in two passes, so all objects have finished their first step before one begins its second
// and may look at the others. The resize and the normal state follow once both passes are done.
void World::afterLoadFunction() {
    for (const auto& list : vecs4Objects) {
        for (const auto& object : list) {
            object->afterLoadProcessing();
        }
    }
    for (const auto& list : vecs4Objects) {
        for (const auto& object : list) {
            object->secondAfterLoadProcessing();
            object->changeGraphicsFromAfterLoadParams();
        }
    }
    react2Resize();
    startState<NormalState>();
}

void World::react2LoadingFinished() {
    createBGDs();
    createTriggers();
    // Uses the rectangle restored with the own values, so those must be loaded by now.
    visualization->setMaxVievedZoneFromRect(maxShownRect);
    resetViewAtItsPlace();
    auto& account = WorldEnvironment::get().account();
    // Cleared after the backgrounds, triggers and view are made, so a run that ends during those
    // steps still leaves the guard set. The flush stores the cleared value at once.
    account.setParamOfName(loadingGuardName(), "-1");
    account.doFlush();
    hud->showAll();
    playStatus = 1;
    if (loadController->hasBackup()) {
        // The answer may come after this world is gone. A weak pointer lets the effect do nothing
        // then, and does not keep the world alive for the message's sake.
        const std::weak_ptr<World> self = weak_from_this();
        showMessage({.caption = "TXID_MSG_LOADING_COMPLETE",
                     .text = "TXID_MSG_ISLOADOK TXID_MSG_YOUCANREVERT2BACKUP",
                     .answers = {"TXID_MSGANS_OK", "TXID_MSGANS_ROLLBACK"},
                     .effects = {{}, [self] {
                                     if (const auto world = self.lock()) {
                                         world->loadController->initializeLoadingFromBackup();
                                     }
                                 }}});
    }
}

// Answers and effects are added in pairs, since they are matched by position. Without a backup the
// report is the single answer offered.
void World::emergencyStopLoading(bool hasBackup) {
    const std::weak_ptr<World> self = weak_from_this();
    WorldMessage message{.caption = "TXID_SOMETHINGWRONG", .text = "TXID_MSG_SORRYSAVE TXID_MSG_WRONGSAVEOPTIONS"};
    if (hasBackup) {
        message.answers.emplace_back("TXID_ANS_TRYBACKUP");
        message.effects.emplace_back([self] {
            if (const auto world = self.lock()) {
                world->loadController->initializeLoadingFromBackup();
            }
        });
    }
    message.answers.emplace_back("TXID_SENDREPORT");
    message.effects.emplace_back([self] {
        if (const auto world = self.lock()) {
            world->writeSaveDataReport(world->loadController->getCurrentlyLoadedArray());
        }
    });
    showMessage(std::move(message));
}

// Prints the array as JSON between the two rulers, with the translated request both above and
// below, so it is seen at either end of a long output.
void World::writeSaveDataReport(const SaveArray& ar) const {
    const std::string request = Translator::inCurrentLanguage("TXID_SAVEDATA");
    WorldEnvironment::get().showConsoleLines(
        {request, reportTopRuler, numbersToJson(ar.values()).dump(), reportBottomRuler, request});
}

} // namespace tally
