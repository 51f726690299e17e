// The interface-language page: a grid of languages in their own names, the translation's credit and website,
// and the developer tools that a run of clicks on the first language reveals.
#include "gui/pages/LanguageSelectionPage.h"

#include "Main.h"
#include "NewGameScreen.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/Translator.h"
#include "gui/GuiEnvironment.h"
#include "gui/buttons/BitBtn.h"
#include "gui/buttons/SmallButton.h"
#include "gui/elements/NinePartsBgd.h"
#include "gui/pages/PageParts.h"
#include "gui/text/MultilangTextField.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/display/DisplayList.h"
#include "platform/io/DebugLog.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

// Shows one button per language, and a click switches the whole interface, then rebuilds the
// credit text and the website link from the new language's own texts. Language buttons are pooled
// between openings, with each one's index and code stored in the button for the click handler.
// layOutGrid() stacks everything from top to bottom, each block starting where the last one ended,
// so it has to run again after any change of text, visibility or width. The tool buttons exist
// from the start but stay hidden until revealTools().
constexpr double gridPitch = 310;
constexpr double buttonWidth = 300;
constexpr double gridTop = 100;
constexpr double rowHeight = 100;
constexpr std::int32_t smallestVertexLimit = 20;
constexpr std::int32_t largestVertexLimit = 65535;

// Dereferenced without a check, so the translator must exist before the page is made.
Translator& translator() {
    return *Translator::translator;
}

} // namespace

LanguageSelectionPage::LanguageSelectionPage() {
    background = PageParts::addPanel(*this);
    caption = MultilangTextField::create("TXID_LANGSEL", {.y = 40,
                                                          .maxWidth = static_cast<int>(sizeWidth),
                                                          .maxLines = 1,
                                                          .tint = 0xFFFFFF,
                                                          .wrapMode = WrapMode::scale,
                                                          .needsImmediateChangeOnLangChange = true});
    addChild(caption);
    closeButton = PageParts::addCloseButton(*this);
    // Gets no width yet; alignOnScreen() sets it at the end of the constructor.
    infoText = MultilangTextField::create("", {.tint = 0xFFFFFF, .needsImmediateChangeOnLangChange = true});
    addChild(infoText);
    websiteButton = Routines::buildBitBtn("Website", -1, this, whileAlive([this](BasicButton&) {
                                              if (auto* performer = MenuCommandsPerformer::self) {
                                                  // The link is read at the moment of the click, so
                                                  // one button serves whichever language is current.
                                                  performer->openLink(transWebSiteLink);
                                              }
                                          }));
    // The caption is plain text rather than a text id, so it is kept out of retranslation when the
    // language changes.
    websiteButton->removeCaptionsFromTranslatableList();
    websiteButton->setVisible(false);
    // The order of the calls below decides the places: layOutGrid() puts even indices on the left
    // and odd ones on the right, two to a row.
    const auto tool = [this](std::string_view text, std::function<void(BasicButton&)> onClick) {
        auto button = Routines::buildBitBtn(text, -1, this, std::move(onClick));
        button->removeCaptionsFromTranslatableList();
        button->setVisible(false);
        toolButtons.push_back(button);
    };
    tool("Less", whileAlive([this](BasicButton&) { changeVertexLimit(-1); }));
    tool("More", whileAlive([this](BasicButton&) { changeVertexLimit(1); }));
    // This tool and the next use nothing of the page, so they need no whileAlive().
    tool("Reload translations", [](BasicButton&) { translator().reloadOuterTranslations(); });
    tool("Text codes on/off", [](BasicButton&) { translator().toggleTranslationSkip(); });
    // Must come before the layout, which measures the height of this text.
    composeInfoText();
    alignOnScreen();
}

void LanguageSelectionPage::initParamsFromObject(const PageParams& paramsOb) {
    InterfacePage::initParamsFromObject(paramsOb);
    if (paramsOb.callback) {
        // The wrapper holds its own copy, because the parameters belong to the caller and may be
        // gone by the time a language is clicked.
        auto callback = paramsOb.callback;
        onLangChangeCallBack = [callback] { callback(""); };
    }
    // Without a list of its own, the opening offers all languages the translator has.
    langCodes = paramsOb.langCodes.empty() ? translator().availableLangs() : paramsOb.langCodes;
    // After an opening with 12 languages, one with 5 leaves 7 buttons hidden, and layOutGrid()
    // skips those.
    for (const auto& button : langBtnsWithNames) {
        button->setVisible(false);
    }
    for (std::size_t index = 0; index < langCodes.size(); ++index) {
        if (index >= langBtnsWithNames.size()) {
            auto button = Routines::buildBitBtn("", -1, this,
                                                whileAlive([this](BasicButton& clicked) { onLangSelClick(clicked); }));
            button->removeCaptionsFromTranslatableList();
            langBtnsWithNames.push_back(button);
        }
        const auto& button = langBtnsWithNames[index];
        button->setVisible(true);
        // Each name is looked up in its own language rather than the current one, so that players
        // can find theirs whatever is set now.
        button->setCaption(translator().getLocalizedVersionOfText("TXID_LANGNAME", langCodes[index]));
        button->setBaseWidth(buttonWidth);
        // onLangSelClick() reads these back: the code to switch to, and the index that tells the
        // first language from the rest.
        button->setParams(static_cast<std::int32_t>(index), langCodes[index]);
    }
    layOutGrid();
}

void LanguageSelectionPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    // Replaces the base's column width with nearly the whole stage, as the grid wants all the room
    // it can get.
    sizeWidth = sizes.gameWidth - 10;
    // Goes before layOutGrid(), since the width decides how the text wraps and so how high it is.
    infoText->setMaxTextWidth(sizeWidth - 40);
    setPosition(sizes.gameWidth / 2.0, 20 + sizes.topMenuDelta);
    closeButton->setPosition(sizeWidth / 2 - 50, 20);
    layOutGrid();
}

void LanguageSelectionPage::layOutGrid() {
    // A width of 1270 gives 1260 / 310, so 4 columns; a very narrow stage still gets one, which
    // also keeps the divisions below valid.
    const int columns = std::max(1, static_cast<int>((sizeWidth - 10) / gridPitch));
    double lastY = gridTop;
    int shown = 0;
    for (const auto& button : langBtnsWithNames) {
        if (!button->isVisible()) {
            continue;
        }
        const int column = shown % columns;
        const int row = shown / columns;
        // Centres the columns on x = 0: four of them stand at -465, -155, 155 and 465. An
        // incomplete last row fills from the left.
        button->setPosition((column - (columns - 1) / 2.0) * gridPitch, gridTop + rowHeight * row);
        lastY = button->y();
        ++shown;
    }
    // With no button visible, `lastY` is still the grid's top, and the text stands one row below
    // it.
    infoText->setPosition(0, lastY + rowHeight);
    double bottom = infoText->y() + infoText->getTextHeight();
    websiteButton->setVisible(!transWebSiteLink.empty());
    if (!transWebSiteLink.empty()) {
        websiteButton->setPosition(infoText->x(), bottom);
        bottom += 50;
    }
    double toolY = bottom + 50;
    // Tools are placed even while hidden, but the panel grows for them only once they show.
    for (std::size_t index = 0; index < toolButtons.size(); ++index) {
        const double side = index % 2 == 0 ? -1 : 1;
        const std::size_t row = index / 2;
        toolButtons[index]->setPosition(side * gridPitch / 2, toolY + rowHeight * static_cast<double>(row));
    }
    if (toolsShown()) {
        // Two rows, for the four tools made in the constructor.
        bottom = toolY + rowHeight * 2;
    }
    // The panel hangs its top border above its origin.
    background->setDims(sizeWidth, bottom + 50);
    background->setPosition(0, background->vertField);
}

void LanguageSelectionPage::composeInfoText() {
    auto& words = translator();
    std::string credit;
    const auto& inHouse = words.langsTranslatedByDev();
    // Languages translated in-house get no thanks, but their comment, if there is one, is still
    // shown.
    if (std::find(inHouse.begin(), inHouse.end(), words.getCurrentLanguage()) == inHouse.end()) {
        const auto thanks = words.getLocalizedVersionOfText("TXID_LANGTRANSTHANKS");
        // A text that comes back as its own id has no translation, so it counts as absent; the
        // same test guards the comment and the website.
        if (!thanks.empty() && thanks != "TXID_LANGTRANSTHANKS") {
            credit = words.getLocalizedVersionOfText("TXID_MSGCAP_CREDITSTHANKSTRANSLATORS") + ": " + thanks;
        }
    }
    const auto comment = words.getLocalizedVersionOfText("TXID_LANGTRANSCOMMENT");
    if (!comment.empty() && comment != "TXID_LANGTRANSCOMMENT") {
        // The line break is added only when thanks stand before the comment, so a lone comment
        // does not start with an empty line.
        credit += (credit.empty() ? "" : "\n") + comment;
    }
    infoText->showText("TXID_LANGNAME\n" + credit);
}

void LanguageSelectionPage::onLangSelClick(BasicButton& button) {
    auto& words = translator();
    // Goes first, because every text read below must already come from the new language.
    words.changeLanguage(button.strVal);
    composeInfoText();
    transWebSiteLink = words.getLocalizedVersionOfText("TXID_LANGTRANSLATORWEBSITE");
    if (transWebSiteLink == "TXID_LANGTRANSLATORWEBSITE") {
        transWebSiteLink.clear();
    }
    layOutGrid();
    // Counts clicks on the first language in a row: the seventh reveals the tools and starts the
    // count anew, while a click on another language sets it back to 0.
    if (button.numVal == 0) {
        if (++numCheatClicks >= cheatClicksToReveal) {
            numCheatClicks = 0;
            revealTools();
        }
    } else {
        numCheatClicks = 0;
    }
    // Called last, when the page itself already shows the new language.
    if (onLangChangeCallBack) {
        onLangChangeCallBack();
    }
}

void LanguageSelectionPage::revealTools() {
    Main::self->showConsole();
    if (auto* performer = MenuCommandsPerformer::self) {
        performer->logSaves2Console();
    }
    for (const auto& button : toolButtons) {
        button->setVisible(true);
    }
    layOutGrid();
}

bool LanguageSelectionPage::toolsShown() const {
    // The first tool stands for all of them, since they are hidden and revealed together.
    return !toolButtons.empty() && toolButtons.front()->isVisible();
}

void LanguageSelectionPage::changeVertexLimit(std::int32_t direction) {
    // Repeated clicks in one direction double the step, and a change of direction starts again
    // from 1. As both fields start at 1, three first clicks on More add 2, 4 and 8, and a click on
    // Less then takes away 1.
    lastChangeStep = direction == lastChangeDir ? lastChangeStep * 2 : 1;
    lastChangeDir = direction;
    // Caps the doubling, so that a long run of clicks cannot overflow the step.
    lastChangeStep = std::min(lastChangeStep, largestVertexLimit);
    auto& display = Main::self->device().display();
    const auto limit =
        std::clamp(display.vertexLimit() + direction * lastChangeStep, smallestVertexLimit, largestVertexLimit);
    display.setVertexLimit(limit);
    Main::self->log().write("vertex limit " + std::to_string(limit));
}

bool LanguageSelectionPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeButton, e, true);
}

} // namespace tally
