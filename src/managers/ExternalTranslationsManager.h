// Reads every translation file of a data folder, one file a turn, and hands each to the translator to merge.
#pragma once

#include "platform/io/Files.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

class EventLoop;
class Translator;

/// The files arrive over the following turns of the loop, so that start-up never waits for them. A file that
/// cannot be read or parsed is passed over and the rest are read; a new reading replaces one under way.
class ExternalTranslationsManager {
public:
    static constexpr std::string_view translationsFolder = "data/translations/";

    ExternalTranslationsManager(Files& files, EventLoop& loop);
    ExternalTranslationsManager(const ExternalTranslationsManager&) = delete;
    ExternalTranslationsManager& operator=(const ExternalTranslationsManager&) = delete;

    /// Returns at once. A missing folder reads nothing and reports nothing; otherwise the translator hears
    /// doOnAllTranslationsLoaded after the last entry.
    void loadTranslationsFromDirectory(std::string_view path, Translator& reader);

    /// Whether a reading has begun and not yet reached its last file. Texts shown meanwhile that only the files
    /// translate fall back to English.
    [[nodiscard]] bool isReading() const { return readingUnderWay; }

    /// How a translator reads its files through this loader, which must outlive the function.
    [[nodiscard]] static std::function<void(Translator&)>
    readerOf(const std::shared_ptr<ExternalTranslationsManager>& manager,
             std::string folder = std::string(translationsFolder));
    /// The same with a loader of its own, which lives in the function and so goes with the translator.
    [[nodiscard]] static std::function<void(Translator&)>
    readerOf(Files& files, EventLoop& loop, std::string folder = std::string(translationsFolder));

private:
    void handleCurrentEntry();
    void later(std::function<void(ExternalTranslationsManager&)> work);

    Files& files;
    EventLoop& loop;
    Translator* translator = nullptr;
    std::string folder;
    std::vector<FolderEntry> files2Load;
    int currentlyLoadeFileId = 0;
    // Work queued for an older reading, or for a loader that is gone, finds this changed and does nothing.
    std::shared_ptr<int> reading = std::make_shared<int>(0);
    bool readingUnderWay = false;
};

} // namespace tally
