/*
 * Finds mod folders, turns each readable "info.json" into a record and keeps an index to the
 * chosen one. The listing is a chain of posted loop turns, where each turn reads one folder and
 * then posts the next, until endListing marks it done. A selection can be asked for by folder name
 * before that point; the name is remembered and looked up again when the listing ends. Next and
 * previous steps cancel that pending lookup, so a choice made meanwhile stands.
 */
#include "ModsManager.h"

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/loop/EventLoop.h"

namespace tally {
namespace {

constexpr std::string_view modsFolder = "mods";

/// Mod makers write numbers where texts are expected ("version": 2); both read the same.
std::string textOf(const nlohmann::json& record, const char* key) {
    // A record that is not a JSON object has no keys, so find gives end and the text is empty.
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // Other kinds are written out as JSON text: the number 2 becomes "2" and true becomes "true".
    return found->dump();
}

// Null, false, 0 and "" count as no record. An empty object passes and yields a mod with blank
// texts but a valid folder.
bool isEmptyValue(const nlohmann::json& value) {
    return value.is_null() || (value.is_boolean() && !value.get<bool>()) || (value.is_number() && value == 0) ||
           (value.is_string() && value.get<std::string>().empty());
}

} // namespace

ModsManager::ModsManager(Files& files, EventLoop& loop, std::function<void(std::string_view)> log)
    : files(files), loop(loop), log(std::move(log)) {}

void ModsManager::listAllMods() {
    if (!files.dataExists(modsFolder)) {
        endListing();
        return;
    }
    loop.post([this, alive = std::weak_ptr<int>(lifetime)] {
        if (alive.expired()) {
            return;
        }
        for (const auto& entry : files.listData(modsFolder)) {
            if (entry.isFolder) {
                foldersToRead.push_back(entry.name);
            }
        }
        readNextFolder();
    });
}

void ModsManager::readNextFolder() {
    if (nextFolder >= foldersToRead.size()) {
        endListing();
        return;
    }
    loop.post([this, alive = std::weak_ptr<int>(lifetime)] {
        if (alive.expired()) {
            return;
        }
        // The index moves on before the read, so a folder that fails is passed over and the chain
        // still reaches its end.
        const auto& folder = foldersToRead[nextFolder++];
        const auto read = files.readData(std::string(modsFolder) + "/" + folder + "/info.json");
        if (read.ok()) {
            const auto record = parseJson(read.bytes);
            if (record && !isEmptyValue(*record)) {
                modsObs.push_back({.folder = folder,
                                   .modname = textOf(*record, "modname"),
                                   .author = textOf(*record, "author"),
                                   .description = textOf(*record, "description"),
                                   .version = textOf(*record, "version")});
            } else {
                log("ERROR");
            }
        }
        readNextFolder();
    });
}

void ModsManager::endListing() {
    // Must be set before the restore below: setPreviousSelectedMod leaves the restore pending for
    // as long as this is false.
    listingDone = true;
    defineCurrentModFromPreviouslyPlayed();
}

void ModsManager::defineCurrentModFromPreviouslyPlayed() {
    if (restorePending) {
        setPreviousSelectedMod(previousFolder);
    }
}

std::string ModsManager::getSelectedModFolder() const {
    const auto* mod = selectedMod();
    return mod ? mod->folder : std::string(noMod);
}

std::string ModsManager::getSelectedModName() const {
    const auto* mod = selectedMod();
    return mod ? mod->modname + " v." + mod->version + " by " + mod->author : "TXID_CAP_NOMOD";
}

std::string ModsManager::getSelectedModDescription() const {
    const auto* mod = selectedMod();
    return mod ? mod->description : std::string();
}

std::string ModsManager::getSelectedModAuthor() const {
    const auto* mod = selectedMod();
    return mod ? mod->author : std::string();
}

void ModsManager::setNextSelectedModId() {
    restorePending = false;
    // The cycle includes -1, "no mod": with two mods it runs -1, 0, 1, -1.
    ++selected;
    if (selected >= static_cast<int>(modsObs.size())) {
        selected = -1;
    }
}

void ModsManager::setPrevSelectedModId() {
    restorePending = false;
    --selected;
    if (selected < -1) {
        selected = static_cast<int>(modsObs.size()) - 1;
    }
}

void ModsManager::setPreviousSelectedMod(std::string_view folder) {
    selected = -1;
    for (std::size_t index = 0; index < modsObs.size(); ++index) {
        if (modsObs[index].folder == folder) {
            selected = static_cast<int>(index);
            break;
        }
    }
    previousFolder = folder;
    restorePending = !listingDone;
}

const ModRecord* ModsManager::selectedMod() const {
    if (selected < 0 || selected >= static_cast<int>(modsObs.size())) {
        return nullptr;
    }
    // Points into the vector, so a record added by a later listing turn can invalidate it; don't
    // keep it across turns.
    return &modsObs[static_cast<std::size_t>(selected)];
}

} // namespace tally
