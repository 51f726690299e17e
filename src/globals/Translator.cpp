// Turns texts holding translation ids into the current interface language and keeps the screen in step with it.
#include "globals/Translator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>

namespace tally {

// Replaces translation ids in texts with phrases from a table of rows, one row per id and one
// entry per language. Built-in rows come first, then translation files add their languages and
// phrases to the same table. Texts and images on screen register themselves as weak references,
// and a language change runs through them so that each can fetch its new version. The chosen
// language is read and written through the services passed in at construction. The static pointer
// lets code without a translator at hand use the live one.
Translator* Translator::translator = nullptr;

namespace {

// An id is this prefix and the longest run of capitals, digits and underscores after it, so in
// "TXID_OK." the full stop ends the id and stays in the text.
constexpr std::string_view idPrefix = "TXID_";
constexpr std::string_view selfNamesId = "TXID_LANGNAME";
constexpr std::string_view translatorsId = "TXID_LANGTRANSTHANKS";
constexpr std::string_view websitesId = "TXID_LANGTRANSLATORWEBSITE";
constexpr std::string_view commentsId = "TXID_LANGTRANSCOMMENT";

bool isIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The length of the id that starts at `start`, prefix included.
std::size_t idLength(std::string_view text, std::size_t start) {
    // Counting starts behind the prefix, so even a bare prefix has length 5 and the caller's
    // search moves forward.
    std::size_t end = start + idPrefix.size();
    while (end < text.size() && isIdCharacter(text[end])) {
        ++end;
    }
    return end - start;
}

/// Appends the item unless it is listed, dropping the entries of objects that are gone on the way, so that a long
/// run of texts that come and go keeps the list as short as what is on screen.
template <typename Entry, typename Object>
void appendOnce(std::vector<std::weak_ptr<Entry>>& list, const std::shared_ptr<Object>& item) {
    std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.lock() == item; });
    if (!listed) {
        list.push_back(item);
    }
}

/// Removes the item and every entry whose object is gone.
template <typename Entry>
void removeFrom(std::vector<std::weak_ptr<Entry>>& list, const Entry& item) {
    std::erase_if(list, [&](const auto& entry) {
        const auto held = entry.lock();
        return !held || held.get() == &item;
    });
}

/// Runs the update on every listed object in order, from a copy, since an update may register or unregister.
template <typename Entry, typename Update>
void updateAll(const std::vector<std::weak_ptr<Entry>>& list, Update update) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what survives the update's changes.
    const auto snapshot = list;
    for (const auto& entry : snapshot) {
        // An earlier update may have destroyed this object, in which case it is passed over. The
        // lock also keeps the object alive until its own update returns.
        if (const auto held = entry.lock()) {
            update(*held);
        }
    }
}

std::string stringOr(const nlohmann::json& record, std::string_view key, std::string fallback) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) {
        return fallback;
    }
    return found->get<std::string>();
}

} // namespace

Translator::Translator(Setup setup) : services(std::move(setup)) {
    assert(translator == nullptr && "one translator at a time");
    translator = this;
    phrases = std::move(services.builtInRows);
    // These four rows must exist from the start, even empty, because the getters at the end use
    // the lookup result without checking it.
    for (const auto id : {selfNamesId, translatorsId, websitesId, commentsId}) {
        rowOf(id);
    }
    // The language has to be settled before the files load, since each file's code is compared
    // with it to decide whether to switch.
    settleLanguage();
    if (services.loadTranslationFiles) {
        services.loadTranslationFiles(*this);
    }
}

Translator::~Translator() {
    if (translator == this) {
        translator = nullptr;
    }
}

// Takes the stored language, or else the first two letters of the system's, so "de-DE" gives "de".
// A system language that is not offered gives way to the first offered one. A stored language is
// kept even when it is not offered yet, because a translation file loaded afterwards may bring it.
void Translator::settleLanguage() {
    settledLanguage = services.readParam(languageParam, unsetLanguage);
    langCode = services.readParam(languageParam, unsetLanguage);
    if (langCode == unsetLanguage) {
        const std::string system = services.systemLanguage ? services.systemLanguage() : std::string();
        langCode = system.substr(0, 2);
        if (std::find(offeredLanguages.begin(), offeredLanguages.end(), langCode) == offeredLanguages.end()) {
            langCode = offeredLanguages.front();
        }
    }
    services.writeParam(languageParam, langCode);
    if (settledLanguage == unsetLanguage) {
        settledLanguage = langCode;
    }
}

// Falls back from the wanted language to English and then to the id itself, so a missing phrase
// shows up as its id. The result is a view into the table or into the caller's text and must be
// used before either changes.
std::string_view Translator::replacementOf(std::string_view id, std::string_view language) const {
    const auto row = phrases.find(id);
    if (row == phrases.end()) {
        return id;
    }
    // A present entry wins even when empty: an empty text is a translation too.
    if (const auto entry = row->second.find(language); entry != row->second.end()) {
        return entry->second;
    }
    if (const auto english = row->second.find("en"); english != row->second.end()) {
        return english->second;
    }
    return id;
}

std::string Translator::inCurrentLanguage(std::string_view txt) {
    return translator != nullptr ? translator->getLocalizedVersionOfText(txt) : std::string(txt);
}

// In "Hi TXID_A!" the id starts at 3 and is 6 long: "Hi " is copied, the phrase appended, and
// `done` becomes 9, so the tail "!" follows after the loop. Ids are left as they stand while
// translation is skipped. An empty language code means the current language.
std::string Translator::getLocalizedVersionOfText(std::string_view txt, std::string_view specifiedLangCode) const {
    if (skipping || txt.empty()) {
        return std::string(txt);
    }
    const std::string_view language = specifiedLangCode.empty() ? std::string_view(langCode) : specifiedLangCode;
    std::string result;
    std::size_t done = 0;
    // Replacements are appended as they are, so an id inside a phrase is never looked up again.
    for (auto start = txt.find(idPrefix); start != std::string_view::npos; start = txt.find(idPrefix, done)) {
        const std::size_t length = idLength(txt, start);
        result.append(txt.substr(done, start - done));
        result.append(replacementOf(txt.substr(start, length), language));
        done = start + length;
    }
    result.append(txt.substr(done));
    return result;
}

std::string Translator::getLocalizedVersionOfPhraseWithParams(std::string_view phraseWithPlaceholders,
                                                              const std::vector<std::string>& values2Replace,
                                                              bool isAlreadyLocalizedParams,
                                                              bool isPhraseAlreadyTranslated,
                                                              std::string_view specifiedLangCode) const {
    std::string text = isPhraseAlreadyTranslated ? std::string(phraseWithPlaceholders)
                                                 : getLocalizedVersionOfText(phraseWithPlaceholders, specifiedLangCode);
    // Value 0 goes to "_0_", value 1 to "_1_" and so on, so "_0_ of _1_" with "3" and "5" becomes
    // "3 of 5". Only the first place of each is filled, and a value without a place is dropped.
    for (std::size_t index = 0; index < values2Replace.size(); ++index) {
        const std::string placeholder = "_" + std::to_string(index) + "_";
        const auto at = text.find(placeholder);
        if (at == std::string::npos) {
            continue;
        }
        const std::string value = isAlreadyLocalizedParams
                                      ? values2Replace[index]
                                      : getLocalizedVersionOfText(values2Replace[index], specifiedLangCode);
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string Translator::selectPhraseOfLanguage(const PhraseRow& transOb) const {
    return getLocalizedVersionOfTextFromObjectWithTranslations(transOb, "");
}

// Works on a row the caller holds, not on the table, and pays no heed to the skip switch. The
// default is returned only when the row has neither the current language nor English.
std::string Translator::getLocalizedVersionOfTextFromObjectWithTranslations(const PhraseRow& transOb,
                                                                            std::string_view defaultVar) const {
    if (const auto entry = transOb.find(langCode); entry != transOb.end()) {
        return entry->second;
    }
    if (const auto english = transOb.find("en"); english != transOb.end()) {
        return english->second;
    }
    return std::string(defaultVar);
}

// Without the flag, asking for the current language does nothing. The flag is for cases where the
// code stays the same but the texts differ, as after a file has loaded or the skip switch has
// turned.
void Translator::changeLanguage(std::string_view lng, bool mustAlwaysUpdate) {
    if (lng == langCode && !mustAlwaysUpdate) {
        return;
    }
    // Set before the updates, because the objects may ask for their texts in the current language
    // while they run.
    langCode = std::string(lng);
    updateAll(updatedTexts, [](TranslatedText& text) { text.updateTextTranslation(); });
    updateAll(updatedImages, [](TranslatedImage& image) { image.updateImTexture(); });
    services.writeParam(languageParam, langCode);
}

void Translator::changeLang2Next() {
    const auto current = std::find(offeredLanguages.begin(), offeredLanguages.end(), langCode);
    // The last language wraps round to the first, and a current language that is not in the list
    // also leads to the first.
    const auto next = current == offeredLanguages.end() || current + 1 == offeredLanguages.end()
                          ? offeredLanguages.begin()
                          : current + 1;
    changeLanguage(*next);
}

void Translator::registerText(const std::shared_ptr<TranslatedText>& txt) {
    appendOnce(updatedTexts, txt);
}

void Translator::unregisterText(const TranslatedText& tf) {
    removeFrom(updatedTexts, tf);
}

void Translator::unregisterAllTexts() {
    updatedTexts.clear();
}

void Translator::registerMultilangImage(const std::shared_ptr<TranslatedImage>& im) {
    appendOnce(updatedImages, im);
}

void Translator::unregisterImage(const TranslatedImage& im) {
    removeFrom(updatedImages, im);
}

void Translator::unregisterAllImages() {
    updatedImages.clear();
}

// Replaces the whole row, so languages it held before are gone unless the new row brings them.
// Phrases from files are merged into the row instead.
void Translator::registerTranslationObject(std::string_view txTransCode, PhraseRow transOb) {
    phrases.insert_or_assign(std::string(txTransCode), std::move(transOb));
}

void Translator::addExternatTranslationFromJSON(const nlohmann::json& scnOb) {
    // All three keys are required. The later read of "phrases" from a const object relies on this,
    // since that access must not be made for a missing key.
    if (!scnOb.is_object() || !scnOb.contains("lang_code") || !scnOb.contains("lang_selfname") ||
        !scnOb.contains("phrases")) {
        return;
    }
    // Every text of the file is keyed by this code, so a file without a usable one has nothing to give.
    const std::string code = stringOr(scnOb, "lang_code", "");
    if (code.empty()) {
        return;
    }
    // Loading the same file again must not list its language twice, or stepping through the
    // languages would stop at it twice.
    if (std::find(offeredLanguages.begin(), offeredLanguages.end(), code) == offeredLanguages.end()) {
        offeredLanguages.push_back(code);
    }
    // The entries are written even when the file lacks the optional ones, so a reload clears an
    // old translator name or comment instead of keeping it.
    rowOf(selfNamesId).insert_or_assign(code, stringOr(scnOb, "lang_selfname", ""));
    rowOf(translatorsId).insert_or_assign(code, stringOr(scnOb, "lang_translator", ""));
    rowOf(websitesId).insert_or_assign(code, stringOr(scnOb, "lang_translator_website", ""));
    rowOf(commentsId).insert_or_assign(code, stringOr(scnOb, "lang_translation_comment", ""));
    mergePhrases(scnOb["phrases"], code);
    // A player's stored language may come from a file, so its texts on screen can be right only
    // once that file is in. The update is forced because the code is usually current already, and
    // only the phrases are new.
    if (code == settledLanguage) {
        changeLanguage(code, true);
    }
}

PhraseRow& Translator::rowOf(std::string_view id) {
    if (const auto found = phrases.find(id); found != phrases.end()) {
        return found->second;
    }
    return phrases.try_emplace(std::string(id)).first->second;
}

// Groups may nest to any depth, but their names are dropped: {"menu": {"TXID_A": "x"}} fills the
// row TXID_A. If an id occurs twice, the later one visited wins. Values that are neither text nor
// object are passed over.
void Translator::mergePhrases(const nlohmann::json& group, const std::string& code) {
    if (!group.is_object()) {
        return;
    }
    for (const auto& [key, value] : group.items()) {
        if (value.is_string()) {
            rowOf(key).insert_or_assign(code, value.get<std::string>());
        } else if (value.is_object()) {
            mergePhrases(value, code);
        }
    }
}

void Translator::reloadOuterTranslations() {
    // Read again because a language change stores the new choice but leaves `settledLanguage`
    // alone. With the old value, reloading the files could switch the player back to the earlier
    // language.
    settledLanguage = services.readParam(languageParam, unsetLanguage);
    if (settledLanguage == unsetLanguage) {
        settledLanguage = langCode;
    }
    if (services.loadTranslationFiles) {
        services.loadTranslationFiles(*this);
    }
}

void Translator::toggleTranslationSkip() {
    skipping = !skipping;
    // The language stays the same, so the update must be forced for registered texts and images to
    // follow the switch.
    changeLanguage(langCode, true);
}

const PhraseRow& Translator::langNames() const {
    // The constructor made this row and no method here removes rows, so the lookup finds it; the
    // same holds for the three getters below.
    return phrases.find(selfNamesId)->second;
}

const PhraseRow& Translator::langTranslatorsNames() const {
    return phrases.find(translatorsId)->second;
}

const PhraseRow& Translator::langTranslatorsSites() const {
    return phrases.find(websitesId)->second;
}

const PhraseRow& Translator::langTranslationsComments() const {
    return phrases.find(commentsId)->second;
}

} // namespace tally
