// Turns texts holding translation ids into the current interface language and keeps the screen in step with it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

/// One translation id's texts, by language code.
using PhraseRow = std::map<std::string, std::string, std::less<>>;
/// Rows by translation id.
using PhraseRows = std::map<std::string, PhraseRow, std::less<>>;

/// A text on screen that shows its kept, untranslated text again when the language changes.
class TranslatedText {
public:
    virtual ~TranslatedText() = default;
    virtual void updateTextTranslation() = 0;
};

/// An image whose texture is named by the translation of an id.
class TranslatedImage {
public:
    virtual ~TranslatedImage() = default;
    virtual void updateImTexture() = 0;
};

/// The character tables of save strings and the font, which belong with the texts, are CharacterTables'.
class Translator {
public:
    /// What the translator needs from the rest of the game, so that it can be built before them and alone in tests.
    struct Setup {
        /// The rows of the program, the four language records among them.
        PhraseRows builtInRows;
        /// Reads a named string parameter, storing and giving the fallback when it is missing or empty.
        std::function<std::string(std::string_view name, std::string_view fallback)> readParam;
        std::function<void(std::string_view name, std::string_view value)> writeParam;
        /// The system's first preferred language name ("uk-UA", "de", ...), or its language name, or "".
        std::function<std::string()> systemLanguage;
        /// Starts reading the translation files, which arrive later through addExternatTranslationFromJSON.
        std::function<void(Translator&)> loadTranslationFiles;
    };

    static constexpr std::string_view unsetLanguage = "xxxx";
    static constexpr std::string_view languageParam = "lang";

    /// The one instance while it lives.
    static Translator* translator;

    explicit Translator(Setup setup);
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    [[nodiscard]] std::string getLocalizedVersionOfText(std::string_view txt,
                                                        std::string_view specifiedLangCode = {}) const;
    /// The text in the current language of the running translator; unchanged while none runs, as in tests of
    /// the interface without texts.
    [[nodiscard]] static std::string inCurrentLanguage(std::string_view txt);
    [[nodiscard]] std::string getLocalizedVersionOfPhraseWithParams(std::string_view phraseWithPlaceholders,
                                                                    const std::vector<std::string>& values2Replace,
                                                                    bool isAlreadyLocalizedParams,
                                                                    bool isPhraseAlreadyTranslated = false,
                                                                    std::string_view specifiedLangCode = {}) const;
    /// The entry of the current language, else the English one, else "".
    [[nodiscard]] std::string selectPhraseOfLanguage(const PhraseRow& transOb) const;
    [[nodiscard]] std::string getLocalizedVersionOfTextFromObjectWithTranslations(const PhraseRow& transOb,
                                                                                  std::string_view defaultVar) const;
    [[nodiscard]] const std::string& getCurrentLanguage() const { return langCode; }

    /// The code is taken as it is, even when no text has it: rows then fall back to English.
    void changeLanguage(std::string_view lng, bool mustAlwaysUpdate = false);
    void changeLang2Next();

    void registerText(const std::shared_ptr<TranslatedText>& txt);
    void unregisterText(const TranslatedText& tf);
    void unregisterAllTexts();
    void registerMultilangImage(const std::shared_ptr<TranslatedImage>& im);
    void unregisterImage(const TranslatedImage& im);
    void unregisterAllImages();

    /// Makes the row the one of the id, replacing any row there.
    void registerTranslationObject(std::string_view txTransCode, PhraseRow transOb);
    /// Merges one parsed translation file; anything but a record with a code, a self-name and phrases is passed over.
    void addExternatTranslationFromJSON(const nlohmann::json& scnOb);
    void doOnAllTranslationsLoaded() {}
    void reloadOuterTranslations();
    void toggleTranslationSkip();

    [[nodiscard]] const PhraseRows& allPhrases() const { return phrases; }
    [[nodiscard]] const std::vector<std::string>& availableLangs() const { return offeredLanguages; }
    [[nodiscard]] const std::vector<std::string>& langsTranslatedByDev() const { return developerLanguages; }
    [[nodiscard]] const std::string& lastUsedLangCode() const { return settledLanguage; }
    [[nodiscard]] bool skipTranslating() const { return skipping; }

    /// The language records, which are at the same time the rows of their ids.
    [[nodiscard]] const PhraseRow& langNames() const;
    [[nodiscard]] const PhraseRow& langTranslatorsNames() const;
    [[nodiscard]] const PhraseRow& langTranslatorsSites() const;
    [[nodiscard]] const PhraseRow& langTranslationsComments() const;

private:
    void settleLanguage();
    [[nodiscard]] std::string_view replacementOf(std::string_view id, std::string_view language) const;
    /// The row of the id, made empty when there is none.
    PhraseRow& rowOf(std::string_view id);
    void mergePhrases(const nlohmann::json& group, const std::string& code);

    Setup services;
    PhraseRows phrases;
    std::string langCode = "en";
    std::string settledLanguage{unsetLanguage};
    std::vector<std::string> offeredLanguages{"en", "uk"};
    std::vector<std::string> developerLanguages{"en", "uk", "ru"};
    // Weak, since a text field leaves the screen without always unregistering itself.
    std::vector<std::weak_ptr<TranslatedText>> updatedTexts;
    std::vector<std::weak_ptr<TranslatedImage>> updatedImages;
    bool skipping = false;
};

} // namespace tally
