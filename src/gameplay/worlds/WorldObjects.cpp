// The world's object registry: making, finding and counting its objects, their layers, and its effects.
#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/EffectsController.h"
#include "gameplay/worlds/service/TimeFlowController.h"

#include <algorithm>

namespace tally {

namespace {

// Keeps a world's objects in lists, one list for each storage index, and makes, finds and counts
// them there. A class is first mapped to its list index, where a negative index means that it is
// not stored. An object's arId is its position in the list, and searches resume from it. Lists are
// created on demand when an object is made, so the const lookups treat an index past the end as an
// empty list.
bool isOfClass(const BasicGameObject& object, const WorldObjectClass& cls, bool canBDescendant) {
    return canBDescendant ? object.myClass.isOrDerivesFrom(cls) : object.myClass == cls;
}

// The key must match exactly, so a callback registered for a base class is not found for its
// descendants. A missing one comes back empty, and the caller has to test it before calling.
ObjectCallback callbackOfClass(const std::map<std::string, ObjectCallback, std::less<>>& callbacks,
                               const WorldObjectClass& cls) {
    const auto found = callbacks.find(cls.typeKey);
    return found != callbacks.end() ? found->second : ObjectCallback{};
}

} // namespace

// Returns a pointer into vecs4Objects, which goes stale once that vector grows, so fetch it again
// after anything that may create objects.
ObjectList* World::findVecWhereClassIsStored(const WorldObjectClass& cls) {
    const std::int32_t listIndex = findVecIdWhereClassIsStored(cls);
    if (listIndex < 0) {
        return nullptr;
    }
    if (vecs4Objects.size() <= static_cast<std::size_t>(listIndex)) {
        // Lists in between are created empty: index 4 with two lists present makes five.
        vecs4Objects.resize(static_cast<std::size_t>(listIndex) + 1);
    }
    return &vecs4Objects[static_cast<std::size_t>(listIndex)];
}

std::shared_ptr<BasicGameObject> World::createObjectOfClass(const WorldObjectClass& cls,
                                                            const std::vector<double>& props, bool canBRolledBack) {
    const std::int32_t classIndex = getIndexOfClass(cls);
    const ObjectList* list = findVecWhereClassIsStored(cls);
    // Nothing has been registered yet, so an unknown class, one without a list or one without a
    // factory simply yields null.
    if (classIndex < 0 || list == nullptr || !cls.create) {
        return nullptr;
    }
    auto object = cls.create();
    if (!object) {
        return nullptr;
    }
    // The class, world and ids are set before the properties, so that the later steps can rely on
    // them.
    object->myClass = cls;
    object->functionFromConstructor();
    object->registerMyWorld(*this);
    // Taken from the list's size before the object is added: with three objects there it is 3.
    object->arId = static_cast<std::int32_t>(list->size());
    object->vecId = findVecIdWhereClassIsStored(cls);
    object->initProperties(props);
    object->afterInitProcessing();
    const auto& records = ballanser->entities;
    // Balance records are matched by class index; a class beyond the last record keeps the values
    // it got from its properties.
    if (static_cast<std::size_t>(classIndex) < records.size()) {
        object->copyWorldPropertiesFromRecord(records[static_cast<std::size_t>(classIndex)]);
    }
    object->initVisuals();
    object->distribute2Layers(buildLayers4Object(*object));
    object->canBRolledBack = canBRolledBack;
    object->setCreatedAndCurrentMoment(timeController->getCorrespondingIngameTime());
    object->setCreatedAndCurrentRealTimeMoment(timeController->getRealWorldTime());
    object->initSpecialCallBacksFromWorld();
    // The callbacks above may have made objects of their own, and with them more lists, which moves the lists: the
    // object takes the place it was given in its list as it is now.
    findVecWhereClassIsStored(cls)->push_back(object);
    // An object that can still be rolled back is not announced as created here.
    if (!canBRolledBack) {
        object->onCreated();
    }
    return object;
}

// Starts just after the given position: 4 starts at 5, while -1 or less starts at the beginning.
// Only the list of the given class is searched, so canBDescendant finds descendants stored in that
// same list.
std::shared_ptr<BasicGameObject> World::findObjectOfClass(const WorldObjectClass& cls, std::int32_t lookAfterArId,
                                                          bool canBDescendant,
                                                          const std::optional<std::vector<double>>& props) const {
    const std::int32_t listIndex = findVecIdWhereClassIsStored(cls);
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= vecs4Objects.size()) {
        return nullptr;
    }
    const auto& list = vecs4Objects[static_cast<std::size_t>(listIndex)];
    for (auto position = static_cast<std::size_t>(std::max(0, lookAfterArId + 1)); position < list.size(); ++position) {
        const auto& object = list[position];
        // Objects waiting for removal are skipped though they still hold their place in the list.
        // The properties are compared last, and only when given.
        if (!object->isQueued4Removeal && isOfClass(*object, cls, canBDescendant) &&
            (!props || object->hasSpecificProperties(*props))) {
            return object;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<BasicGameObject>>
World::findAllObjectsOfClass(const WorldObjectClass& cls, bool canBDescendant,
                             const std::optional<std::vector<double>>& props) const {
    std::vector<std::shared_ptr<BasicGameObject>> found;
    // Each search resumes after the arId of the last find, so the loop depends on arId matching
    // the object's position; a smaller arId would find the same object again.
    for (auto object = findObjectOfClass(cls, -1, canBDescendant, props); object;
         object = findObjectOfClass(cls, object->arId, canBDescendant, props)) {
        found.push_back(object);
    }
    return found;
}

// Unlike the searches above, this includes objects waiting for removal: five objects with one of
// them queued count as 5, while findAllObjectsOfClass returns 4.
std::int32_t World::countObjectsOfClass(const WorldObjectClass& cls, bool canBDescendant) const {
    const std::int32_t listIndex = findVecIdWhereClassIsStored(cls);
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= vecs4Objects.size()) {
        return 0;
    }
    const auto& list = vecs4Objects[static_cast<std::size_t>(listIndex)];
    return static_cast<std::int32_t>(
        std::ranges::count_if(list, [&](const auto& object) { return isOfClass(*object, cls, canBDescendant); }));
}

// Plain access by position: a queued object is returned too, and an index out of range gives null.
std::shared_ptr<BasicGameObject> World::getObjectOfIdFromVectorId(std::int32_t position, std::int32_t listIndex) const {
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= vecs4Objects.size()) {
        return nullptr;
    }
    const auto& list = vecs4Objects[static_cast<std::size_t>(listIndex)];
    return position >= 0 && static_cast<std::size_t>(position) < list.size() ? list[static_cast<std::size_t>(position)]
                                                                             : nullptr;
}

// The class serves only to pick the list. The object found there is not checked against it, so it
// may be of another class that shares the list.
std::shared_ptr<BasicGameObject> World::getObjectOfBaseClassAndId(const WorldObjectClass& cls,
                                                                  std::int32_t position) const {
    return getObjectOfIdFromVectorId(position, findVecIdWhereClassIsStored(cls));
}

ObjectCallback World::getObjectCreationCallback(const WorldObjectClass& cls) const {
    return callbackOfClass(callBacksOnCreation, cls);
}

ObjectCallback World::getObjectSycleCompletionCallback(const WorldObjectClass& cls) const {
    return callbackOfClass(callBacksOnCycleCompletion, cls);
}

std::vector<std::shared_ptr<DisplayContainer>> World::buildLayers4Object(const BasicGameObject& object) const {
    std::vector<std::shared_ptr<DisplayContainer>> layers;
    for (const int layerId : object.layersIds) {
        // Ids outside the range are dropped, so the result can be shorter than layersIds; the
        // order of the others is kept.
        if (layerId >= 0 && layerId < VisibleWorld::numLayers) {
            layers.push_back(visualization->getLayerOfId(layerId));
        }
    }
    return layers;
}

void World::showEffect(double worldX, double worldY, const EffectClass& cls,
                       const std::map<std::string, double, std::less<>>& props, bool onScreenNotWorld) {
    effectsController->showEffect(worldX, worldY, cls, props, onScreenNotWorld);
}

} // namespace tally
