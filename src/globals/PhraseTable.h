// The phrase rows built into the game, which serve before any translation file is read and when none can be.
#pragma once

#include "globals/Translator.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tally {

struct ServiceAddresses;

/// One built-in row as written: its id and its texts by language code.
struct PhraseTemplate {
    std::string_view id;
    std::vector<std::pair<std::string_view, std::string_view>> texts;
};

/// Stands in a written text for the contact e-mail address of the build.
inline constexpr std::string_view contactEmailMark = "{contactEmail}";
/// Stands in a written text for the translators' website of the build.
inline constexpr std::string_view translatorSiteMark = "{translatorSite}";

/// The four language records first, then every interface row; the marks are still in the texts.
[[nodiscard]] const std::vector<PhraseTemplate>& builtInPhraseTemplates();

/// The rows that the translator starts with, the build's addresses put in place of the marks.
[[nodiscard]] PhraseRows builtInPhraseRows(const ServiceAddresses& addresses);

} // namespace tally
