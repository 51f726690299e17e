// The menu commands that open links, e-mail and share pages, show the credits and dump the saves.
#include "globals/MenuCommandsPerformer.h"

#include "EnhanceWrapper.h"
#include "MainConfig.h"
#include "MultiplatformManager.h"
#include "globals/LinkEncoding.h"
#include "globals/PlayersAccount.h"
#include "globals/Translator.h"
#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/io/DebugLog.h"
#include "saves/SaveArray.h"

#include <fmt/format.h>

namespace tally {

// Carries out menu commands by passing each one to a service held in the setup record. Ordinary
// links and mails go through one scheme check and are then reported to analytics, while shares go
// straight to the browser and write to the log if it refuses. Texts are translated first, then
// percent-encoded, then joined into an address. The static pointer names the instance constructed
// last, and a destructor clears it only when it still names the object being destroyed, so an
// older instance cannot wipe out a newer one.
MenuCommandsPerformer* MenuCommandsPerformer::self = nullptr;

namespace {

// Separates the values with commas and adds none at the end, so 0.5 and 2.5 give "0.5,2.5". An
// empty array gives an empty text.
std::string numbersText(const SaveArray& ar) {
    std::string text;
    for (const double value : ar.values()) {
        if (!text.empty()) {
            text += ',';
        }
        text += fmt::format("{}", value);
    }
    return text;
}

} // namespace

MenuCommandsPerformer::MenuCommandsPerformer(Setup setup) : services(std::move(setup)) {
    self = this;
}

MenuCommandsPerformer::~MenuCommandsPerformer() {
    if (self == this) {
        self = nullptr;
    }
}

void MenuCommandsPerformer::openLinkByCode(std::string_view cd) {
    const ServiceAddresses& addresses = services.config.addresses;
    // Codes are compared whole and with case, so "discord" never catches "discordcodes", whatever
    // the order of the branches.
    if (cd == "privacy") {
        openLink(addresses.privacyPage);
    } else if (cd == "contact") {
        openLink(addresses.contactPage);
    } else if (cd == "moreGames") {
        openLink(services.storeLinks.buildMoreGamesLink());
    } else if (cd == "rateGame") {
        openLink(services.storeLinks.buildRateGameLink());
    } else if (cd == "discordcodes") {
        openLink(addresses.codesCommunityInvite);
    } else if (cd == "discord") {
        openLink(addresses.communityInvite);
    } else if (cd == "reddit") {
        openLink(addresses.forumPage);
    }
}

void MenuCommandsPerformer::openLink(const std::string& str) {
    if (!isOpenableLink(str)) {
        services.log.write("A link that is not http, https or mailto was not opened: " + str);
        return;
    }
    (void)services.browser.openLink(str);
    // The browser's result is dropped above, so the event counts attempts to open a link. A link
    // refused by the check has already returned and sends no event.
    EnhanceWrapper::logEventObject("open_link", {{"link", str}});
}

void MenuCommandsPerformer::sendEmailWithCaptionAndText(std::string_view cap, std::string_view txt) {
    const Translator& translator = services.translator;
    // Translation has to come before encoding: the other way round, the translated characters
    // would enter the address unencoded. Both arguments may therefore be translation ids.
    openLink("mailto:" + services.config.addresses.contactEmail +
             "?subject=" + encodeMailtoField(translator.getLocalizedVersionOfText(cap)) +
             "&body=" + encodeMailtoField(translator.getLocalizedVersionOfText(txt)));
}

std::string MenuCommandsPerformer::gameName() const {
    // Without the name function the name is empty, and the texts built from it simply have nothing
    // in its place.
    return services.globalGameName ? services.globalGameName() : std::string();
}

std::string MenuCommandsPerformer::gameShareText() const {
    const Translator& translator = services.translator;
    return translator.getLocalizedVersionOfText("TXID_IMPLAYINGGAME") + " " + gameName() + " by @" +
           services.config.addresses.makerHandle + " " + translator.getLocalizedVersionOfText("TXID_AREYOUWITHME");
}

void MenuCommandsPerformer::openShare(const std::string& address) {
    // Shares are not counted as opened links.
    if (!services.browser.openLink(address)) {
        services.log.write("The share page could not be opened");
    }
}

void MenuCommandsPerformer::shareGame2Twitter() {
    // The space between link and text is sent as %20: a link with a bare space is no link, and the site reads
    // both as the same text.
    openShare(services.config.addresses.shortMessageSite + "/intent/tweet?text=" +
              encodeUri(services.storeLinks.buildCurrentGameLink()) + "%20" + escapeText(gameShareText()));
}

void MenuCommandsPerformer::shareGame2Facebook() {
    shareText2Facebook(gameShareText());
}

void MenuCommandsPerformer::shareText2Facebook(std::string_view txt) {
    openShare(services.config.addresses.socialSite +
              "/sharer.php?u=" + encodeUri(services.storeLinks.buildCurrentGameLink()) + "&quote=" + escapeText(txt));
}

PlayerRequestsController::Dialogue MenuCommandsPerformer::rateRequestDialogue() {
    // The callbacks hold a pointer to this object, so the dialogue may run them only while the
    // object lives. Mail from the dialogue takes the same path as any other, translation included.
    return {.showMessage = services.showMessage,
            .openRatePage = [this] { openLinkByCode("rateGame"); },
            .sendEmail = [this](const std::string& subject,
                                const std::string& body) { sendEmailWithCaptionAndText(subject, body); },
            .playerId = services.account.playerNewUID,
            .gameId = services.config.gameId};
}

void MenuCommandsPerformer::showCreditsMessage() {
    if (services.showCredits) {
        services.showCredits();
    }
}

void MenuCommandsPerformer::logSaves2Console() {
    DebugLog& log = services.log;
    log.write("Save data");
    log.write("Global");
    log.write(numbersText(services.account.getGlobalDataAr()));
    // The world part needs both a function to ask and an array in its answer. If either is absent,
    // the log ends after the global values.
    if (services.currentWorldSave) {
        if (const auto world = services.currentWorldSave()) {
            log.write("World");
            log.write(numbersText(*world));
        }
    }
}

void MenuCommandsPerformer::copyConsole2Clipboard() {
    if (!services.clipboard.setText(services.log.text())) {
        // Written after the log's text was taken, so this line is not part of what was offered to
        // the clipboard.
        services.log.write("The clipboard refused the console's text");
    }
}

} // namespace tally
