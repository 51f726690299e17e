// The world's entries to its to-do quests, artifacts and the unlocking of other worlds, for the pages that show them.
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/service/ArtifactsController.h"
#include "gameplay/worlds/service/DiscoveryController.h"

namespace tally {

// Passes the requests of the world's pages on to the controllers that hold the state: quests go to
// discoveryController, artifact counts and prices to artifactsController, and unlocking to the
// shared WorldEnvironment. Replacing an obsolete quest drops it at once, while any other is
// dropped only when the player agrees in a message. No quest or artifact state is kept here, so a
// change to their rules belongs in those controllers.
void World::try2ReplaceItem(const std::shared_ptr<TodoItem>& item) {
    if (!item) {
        return;
    }
    if (item->isObsolete) {
        discoveryController->removeItem(*item);
        return;
    }
    // The message may be answered after the world or the quest is gone, so its handler holds weak
    // pointers and does nothing unless both still lock.
    const std::weak_ptr<World> self = weak_from_this();
    const std::weak_ptr<TodoItem> quest = item;
    showMessage({.caption = "This task will be replaced",
                 .text = "Do you really want to replace this task?",
                 .answers = {"Yes", "No"},
                 .effects = {[self, quest] {
                                 const auto world = self.lock();
                                 const auto asked = quest.lock();
                                 if (world && asked) {
                                     world->discoveryController->removeItem(*asked);
                                 }
                             },
                             {}}});
}

void World::getReward4TodoItemCompletion(const TodoItem& item) {
    discoveryController->fixItemCompletion(item);
}

std::int32_t World::countOwnedArtifacts() const {
    return artifactsController->countOwnedArtifacts();
}

std::int32_t World::countArtifactsOfCode(const std::string& code) const {
    return artifactsController->countArtifactsOfCode(code);
}

bool World::hasEnoughResources2BuyArtifact(const ArtifactObject& artifact) const {
    return artifactsController->canAfford(artifact);
}

void World::performUnlockOfAnotherWorld(std::int32_t worldId) {
    WorldEnvironment::get().unlockWorld(worldId);
}

} // namespace tally
