// The phrase rows built into the game, which serve before any translation file is read and when none can be.
#include "globals/PhraseTable.h"

#include "MainConfig.h"

#include <string>

namespace tally {

namespace {

std::string withAddresses(std::string_view written, const ServiceAddresses& addresses) {
    std::string text(written);
    for (const auto& [mark, address] : {std::pair{contactEmailMark, std::string_view(addresses.contactEmail)},
                                        std::pair{translatorSiteMark, std::string_view(addresses.translatorSite)}}) {
        for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += address.size()) {
            text.replace(at, mark.size(), address);
        }
    }
    return text;
}

} // namespace

PhraseRows builtInPhraseRows(const ServiceAddresses& addresses) {
    PhraseRows rows;
    for (const PhraseTemplate& written : builtInPhraseTemplates()) {
        PhraseRow& row = rows[std::string(written.id)];
        for (const auto& [language, text] : written.texts) {
            row[std::string(language)] = withAddresses(text, addresses);
        }
    }
    return rows;
}

} // namespace tally
