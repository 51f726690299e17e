// Reads every translation file of a data folder, one file a turn, and hands each to the translator to merge.
#include "managers/ExternalTranslationsManager.h"

#include "globals/Translator.h"
#include "platform/io/Json.h"
#include "platform/loop/EventLoop.h"

namespace tally {

// Loads a folder of translations as a chain of queued steps: one lists the folder, then each later
// step handles one entry and queues the next. Every step carries the number of the reading it
// belongs to, and starting another reading raises that number, so steps left over from the old one
// do nothing. The translator is held by plain pointer and must outlive the reading.
ExternalTranslationsManager::ExternalTranslationsManager(Files& files, EventLoop& loop) : files(files), loop(loop) {}

std::function<void(Translator&)>
ExternalTranslationsManager::readerOf(const std::shared_ptr<ExternalTranslationsManager>& manager, std::string folder) {
    return [manager, folder = std::move(folder)](Translator& translator) {
        manager->loadTranslationsFromDirectory(folder, translator);
    };
}

std::function<void(Translator&)> ExternalTranslationsManager::readerOf(Files& files, EventLoop& loop,
                                                                       std::string folder) {
    return readerOf(std::make_shared<ExternalTranslationsManager>(files, loop), std::move(folder));
}

void ExternalTranslationsManager::loadTranslationsFromDirectory(std::string_view path, Translator& reader) {
    // Raised before the folder check, so a call with a missing folder still cancels the reading
    // under way.
    ++*reading;
    readingUnderWay = files.dataExists(path);
    if (!readingUnderWay) {
        return;
    }
    translator = &reader;
    folder = std::string(path);
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    later([](ExternalTranslationsManager& self) {
        self.files2Load = self.files.listData(self.folder);
        self.currentlyLoadeFileId = 0;
        self.handleCurrentEntry();
    });
}

void ExternalTranslationsManager::later(std::function<void(ExternalTranslationsManager&)> work) {
    // The weak pointer is tested before `this` is used: once the loader is destroyed the lock
    // fails and the work is dropped.
    loop.post([this, token = std::weak_ptr<int>(reading), expected = *reading, work = std::move(work)] {
        if (const auto current = token.lock(); current && *current == expected) {
            work(*this);
        }
    });
}

void ExternalTranslationsManager::handleCurrentEntry() {
    // Compared again after the merge, because later() stamps work with the number current at
    // posting. Going on after a restart would queue this old chain under the new number, and two
    // chains would then run.
    const int thisReading = *reading;
    if (currentlyLoadeFileId >= static_cast<int>(files2Load.size())) {
        // Cleared before the call, so the translator already sees isReading() as false and may
        // start a new reading from there.
        readingUnderWay = false;
        translator->doOnAllTranslationsLoaded();
        return;
    }
    const FolderEntry& entry = files2Load[currentlyLoadeFileId];
    if (!entry.isFolder) {
        const ReadResult read = files.readData(folder + entry.name);
        if (read.ok()) {
            if (const auto document = parseJson(read.bytes)) {
                translator->addExternatTranslationFromJSON(*document);
            }
        }
    }
    // A merge may have started a new reading, which takes over from here.
    if (*reading != thisReading) {
        return;
    }
    ++currentlyLoadeFileId;
    later([](ExternalTranslationsManager& self) { self.handleCurrentEntry(); });
}

} // namespace tally
