// The data-consent page: the terms to accept before the ads start, with the link to the privacy policy.
#include "gui/pages/GDPRPage.h"

#include "EnhanceWrapper.h"
#include "Main.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/PlayersAccount.h"
#include "gui/GuiEnvironment.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/text/MultilangTextField.h"
#include "platform/display/Image.h"

#include <cmath>

namespace tally {
namespace {

// Both the veil and the panel stretch the same white texture; the panel gets its look from this
// tint, the veil from its alpha.
constexpr std::uint32_t panelColor = 0x00A2E8;
constexpr double veilAlpha = 0.8;
constexpr double margin = 50;
constexpr double acceptAbovePrivacy = 150;
constexpr double settingsRightOfPrivacy = 170;

// The field is wrapped at 800 only until alignOnScreen() sets its width from the screen. It has no
// line limit, so its height varies with the language and must be measured before anything is
// placed under it.
std::shared_ptr<MultilangTextField> wrappedText(DisplayContainer& page, std::string_view text, double fontScale) {
    auto field = MultilangTextField::create(text, {.maxWidth = 800,
                                                   .fontScale = fontScale,
                                                   .tint = 0xFFFFFF,
                                                   .align = TextAlign::center,
                                                   .needsImmediateChangeOnLangChange = true});
    page.addChild(field);
    return field;
}

} // namespace

GDPRPage::GDPRPage() {
    // The consent page is meant to stay open when another page opens over it.
    mustBClosedWhenAnotherOpens = false;
    const bool isApple = Main::self->config.platform == "Apple";

    veil = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"));
    veil->setPivot(0, 0);
    veil->setAlpha(veilAlpha);
    addChild(veil);
    panel = std::make_shared<Image>(GuiEnvironment::current->texture("TEX_TMP_WHITESQUARE"));
    panel->setPivot(0, 0);
    panel->setColor(panelColor);
    // Touches pass the panel by, while the veil under it keeps its default handling.
    panel->setTouchable(false);
    addChild(panel);

    caption = wrappedText(*this, "TXID_GDPR_CAP", 1);
    // On Apple the extra paragraph is joined to the same field, so the layout needs no separate
    // case for it.
    explanation =
        wrappedText(*this, isApple ? "TXID_GDPR_EXPLANATION\nTXID_GDPR_APPLE_ADD_ALT" : "TXID_GDPR_EXPLANATION", 0.75);

    acceptButton = Routines::buildBitBtn(isApple ? "TXID_CAP_ACCEPTCONT" : "TXID_CAP_ACCEPT", -1, this,
                                         whileAlive([this](BasicButton&) { onAccept(); }));
    acceptButton->setBaseWidth(550);
    acceptButton->setBaseHeight(130);
    acceptButton->setViewMode("highlighted");
    privacyButton =
        Routines::buildBitBtn("TXID_CAP_POLICY", -1, this, whileAlive([this](BasicButton&) { onPrivacy(); }));
    settingsButton = Routines::buildBitBtn("", 6, this, whileAlive([this](BasicButton&) { onSettings(); }));
    settingsButton->setIconTextMode(IconTextMode::icon);
    settingsButton->setBaseWidth(50);
    settingsButton->setVisible(false);
    // Comes after all elements exist, since the layout uses each of them.
    alignOnScreen();
}

// Stacks the caption, the explanation and the accept button from the top, pins the privacy button
// to the bottom, then lowers the stack as a block if there is room to spare.
void GDPRPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double width = sizes.gameWidth;
    const double height = sizes.gameHeight;
    veil->setPosition(0, 0);
    veil->setWidth(width);
    veil->setHeight(height);

    caption->setMaxTextWidth(0.9 * width);
    explanation->setMaxTextWidth(0.9 * width);
    caption->setPosition(width / 2, margin);
    // Each text starts below the measured height of the one before it, so both widths must be set
    // first: a new width changes the wrapping and with it the height.
    explanation->setPosition(width / 2, caption->y() + caption->getTextHeight() + margin);
    // The accept button is placed by its centre, so half its height, 130 / 2 = 65, is added to
    // keep the full margin above it.
    const auto acceptHalf = acceptButton->getBaseHeight() / 2;
    acceptButton->setPosition(width / 2, explanation->y() + explanation->getTextHeight() + margin + acceptHalf);
    privacyButton->setPosition(width / 2, height - margin);
    settingsButton->setPosition(privacyButton->x() + settingsRightOfPrivacy, privacyButton->y());

    // How far the stack can drop and still leave 150 between the accept and privacy buttons. On a
    // screen of 1000 the privacy button is at 950; with the accept button at 500 the gap is 950 -
    // 500 - 150 = 300, and the button moves to 800. Truncation keeps the shift whole. At zero or
    // below the text already fills the screen, and the stack stays at the top.
    const double gap = std::trunc(privacyButton->y() - acceptButton->y() - acceptAbovePrivacy);
    if (gap > 0) {
        for (const auto& moved :
             std::initializer_list<std::shared_ptr<DisplayObject>>{caption, explanation, acceptButton}) {
            moved->setY(moved->y() + gap);
        }
    }
    // Read after the shift, so that the panel follows the caption. It leaves 2 percent of the
    // width free on either side and reaches down to the screen's bottom.
    const double panelTop = caption->y() - 100;
    panel->setPosition(0.02 * width, panelTop);
    panel->setWidth(0.96 * width);
    panel->setHeight(height - panelTop);
}

void GDPRPage::onAccept() {
    auto& account = *PlayersAccount::account;
    // The consent is stored and flushed before the service is told of it, so the opt-in does not
    // run ahead of the saved answer.
    account.setParamOfName("dataOptInResult", "consentGiven");
    account.doFlush();
    EnhanceWrapper::serviceTermsOptIn();
    hide();
    MainHUD::hud->closeAllMessages();
    // Still reads the page's myClass after hide(), so hiding must not destroy the page at once.
    sendButtonEvent("GDPR_ACCEPT");
}

void GDPRPage::onPrivacy() {
    if (auto* performer = MenuCommandsPerformer::self) {
        performer->openLinkByCode("privacy");
    }
    // Logged even when there is no performer to open the link: the event records the press, not
    // its outcome.
    sendButtonEvent("GDPR_check_privacy");
}

void GDPRPage::onSettings() {
    sendButtonEvent("GDPR_settings");
    // Answers and handlers are matched by position, so YES stores "allow" and NO stores "deny";
    // reordering one list means reordering the other. Both write the same parameter, so the latest
    // answer replaces the earlier one.
    MainHUD::hud->showMessage("", "TXID_CAP_ASKALLOWPERSADS", {"TXID_MSGANS_YES", "TXID_MSGANS_NO"},
                              {whileAlive([this] {
                                   PlayersAccount::account->setParamOfName("allowPeronalizedAds", "allow");
                                   sendButtonEvent("GDPR_allow_personalized");
                               }),
                               whileAlive([this] {
                                   PlayersAccount::account->setParamOfName("allowPeronalizedAds", "deny");
                                   sendButtonEvent("GDPR_deny_personalized");
                               })},
                              {}, {.screenPos = "bottom"});
}

// The page name comes from myClass and not from a literal, so it follows the class name; only the
// button's name is passed in.
void GDPRPage::sendButtonEvent(std::string_view button) const {
    EnhanceWrapper::logEventObject("interface_page_buttons",
                                   {{"page_name", myClass.textForm()}, {"clicked_button", std::string(button)}});
}

} // namespace tally
