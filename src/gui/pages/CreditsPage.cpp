// The credits page: who made the game and whom its makers thank, shrunk to fit on any screen.
#include "gui/pages/CreditsPage.h"

#include "ModsManager.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

// Taken from the screen's width as a whole; the page is centred, so 20 stays free on either side.
constexpr double pageMargin = 40;
constexpr double textTop = 80;
constexpr double buttonsApart = 200;
constexpr double belowText = 50;
constexpr double bottomMargin = 50;

/// The words of a name joined by no-break spaces, so that a line never ends between "Fork" and "Awesome".
std::string keptWhole(std::string_view name) {
    std::string whole;
    // Going byte by byte is enough for UTF-8 names too, since a space byte never occurs inside a
    // multibyte character.
    for (const char c : name) {
        if (c == ' ') {
            whole += "\u00A0";
        } else {
            whole += c;
        }
    }
    return whole;
}

// Puts the list on a new line: the heading "H:" with the names "A B" and "C" gives "H: A B, C".
// Only the space inside "A B" is a no-break one, so the line can still wrap after the heading or a
// comma. Callers skip empty lists, which would otherwise leave a bare heading.
void appendList(std::string& text, std::string_view heading, const std::vector<std::string>& names) {
    text += "\n";
    text += heading;
    for (std::size_t index = 0; index < names.size(); ++index) {
        text += index == 0 ? " " : ", ";
        text += keptWhole(names[index]);
    }
}

} // namespace

// Built on the first call and shared by reference afterwards. Lists left empty here drop out of
// the text together with their headings.
const CreditsLists& CreditsPage::lists() {
    // The game stands on these; translators and sound authors join their lists when there are any.
    static const CreditsLists credits{.specialThanks = {"SDL2", "SDL2_image", "SDL2_mixer", "libcurl", "nlohmann-json",
                                                        "zlib", "fmt", "utfcpp", "librsvg", "cairo", "FreeType", "stb",
                                                        "Manrope", "Comfortaa", "DejaVu", "WenQuanYi Micro Hei",
                                                        "Fork Awesome"},
                                      .translatorThanks = {},
                                      .soundThanks = {},
                                      .soundSite = {}};
    return credits;
}

std::string CreditsPage::composeCreditsText(const CreditsLists& lists, const std::optional<std::string>& modAuthor) {
    // This line break and the one that opens each list together leave a blank line between the
    // authors and the first list.
    std::string text = "TXID_MSGCAP_CREDITSAUTHORS\n";
    if (!lists.specialThanks.empty()) {
        appendList(text, "TXID_MSGCAP_CREDITSTHANKSSPECIAL:", lists.specialThanks);
    }
    if (!lists.translatorThanks.empty()) {
        appendList(text, "TXID_MSGCAP_CREDITSTHANKSTRANSLATORS:", lists.translatorThanks);
    }
    if (!lists.soundThanks.empty()) {
        appendList(text, "TXID_MSGCAP_CREDITSTHANKSSOUNDS:", lists.soundThanks);
        // The site is tied to the sound list: without any names in soundThanks it is not shown,
        // even when it is set.
        if (!lists.soundSite.empty()) {
            text += " (" + lists.soundSite + ")";
        }
    }
    // Tests whether an author was passed, not whether the name has text, so an empty name still
    // gets its line.
    if (modAuthor) {
        text += "\n\nTXID_MSGCAP_MODAUTHOR: " + *modAuthor;
    }
    return text;
}

// Works on plain numbers, without touching the page. For a text of 400 in 16 lines at 80, on a
// screen of 330 with the page at 50, the bottom would be 80 + 400 + 50 = 530 but the room is 330 -
// 50 - 50 = 230. The excess of 300 leaves a share of 100 / 400 = 0.25, whose root is 0.5, so the
// limit is 8 lines and the bottom 230. The parameter textTop hides the constant of the same name.
CreditsFit CreditsPage::fitText(double textTop, double textHeight, int lines, double gameHeight, double pageY) {
    CreditsFit fit{.bottom = std::floor(textTop + textHeight + belowText)};
    const double room = gameHeight - bottomMargin - pageY;
    if (fit.bottom <= room) {
        return fit;
    }
    const double excess = fit.bottom - room;
    fit.bottom = std::floor(room);
    // The check avoids dividing by zero for an empty text, and the clamp covers an excess larger
    // than the text itself, which would give a negative share and no real root.
    const double share = textHeight > 0 ? std::clamp((textHeight - excess) / textHeight, 0.0, 1.0) : 0.0;
    // A smaller font also fits more words on a line, so the lines shrink with the root of the share.
    fit.lineLimit = std::max(static_cast<int>(std::floor(lines * std::sqrt(share))), 1);
    return fit;
}

CreditsPage::CreditsPage() {
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    cap = MultilangTextField::create("TXID_CAP_CREDITS", {.y = 20,
                                                          .maxWidth = static_cast<int>(sizeWidth - 20),
                                                          .maxLines = 1,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    txt = MultilangTextField::create("", {.y = static_cast<int>(textTop),
                                          .maxWidth = static_cast<int>(sizeWidth - 20),
                                          .tint = 0xFFFFFF,
                                          .wrapMode = WrapMode::scale,
                                          .needsImmediateChangeOnLangChange = true});
    addChild(txt);
    contactBtn = Routines::buildBitBtn("TXID_MSGANS_CONTACT", -1, this, [](BasicButton&) {
        if (auto* performer = MenuCommandsPerformer::self) {
            performer->openLinkByCode("contact");
        }
    });
    okBtn = Routines::buildBitBtn("TXID_MSGANS_OK", -1, this, whileAlive([this](BasicButton&) { hide(); }));
    // The text has to be set before the layout, which measures its height and lines to place the
    // buttons.
    updateCreditsCaption();
    alignOnScreen();
}

void CreditsPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    updateCreditsCaption();
    // The page was laid out for the text it had; a mod chosen since adds a line, so measure again.
    alignOnScreen();
}

void CreditsPage::updateCreditsCaption() {
    std::optional<std::string> modAuthor;
    // Having no mods manager and having a negative id both mean that no mod is selected, and then
    // the author stays unset.
    if (const auto* mods = GuiEnvironment::current->mods(); mods != nullptr && mods->selectedModId() >= 0) {
        modAuthor = mods->getSelectedModAuthor();
    }
    txt->showText(composeCreditsText(lists(), modAuthor));
}

void CreditsPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    const double pageWidth = sizes.gameWidth - pageMargin;
    // The same value places the page and goes into fitText(); if the two differed, the room would
    // be measured from the wrong top.
    const double pageY = 50 + sizes.topMenuDelta;
    setPosition(sizes.gameWidth / 2.0, pageY);
    closeBtn->setPosition(pageWidth / 2 - 50, 0);
    cap->setMaxTextWidth(pageWidth - 20);
    // Lift an earlier limit first, so that a taller screen gets the text back at full size.
    txt->setMaxTextLines(-1, false);
    txt->setMaxTextWidth(pageWidth - 20);
    // Measure only now: the height and the line count depend on the width set just above and on
    // the lifted limit.
    const auto fit = fitText(txt->y(), txt->getTextHeight(), txt->getTextLines(), sizes.gameHeight, pageY);
    if (fit.lineLimit > 0) {
        txt->setMaxTextLines(fit.lineLimit);
    }
    contactBtn->setPosition(buttonsApart, fit.bottom);
    okBtn->setPosition(-buttonsApart, fit.bottom);
    // The panel reaches 50 below the buttons' y. When the text had to shrink, that is the 50 which
    // fitText() kept free, so the panel ends at the screen's bottom.
    bgd->setDims(pageWidth, fit.bottom + 50);
}

bool CreditsPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, false);
}

} // namespace tally
