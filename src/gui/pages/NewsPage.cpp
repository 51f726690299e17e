// The news page: one item of the feed at a time, with its answers and arrows to the next and previous items.
#include "gui/pages/NewsPage.h"

#include "NewGameScreen.h"
#include "Routines.h"
#include "StageSizeManager.h"
#include "globals/MenuCommandsPerformer.h"
#include "globals/Translator.h"
#include "globals/controllers/NewsController.h"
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

constexpr double pageTop = 120;
constexpr double sideMargin = 140;
constexpr double titleTop = 220;
constexpr double arrowsX = 200;
constexpr double arrowsY = 80;
constexpr double arrowWidth = 60;
constexpr int nextIcon = 9;
constexpr int previousIcon = 10;
/// The least width an answer button needs beside its neighbours.
constexpr double answerRoom = 300;
/// The usual width of a text button, which answers keep where their row leaves room for it.
constexpr double answerWidth = 274;
/// Between two answers of a row, so that they read as two buttons.
constexpr double answersApart = 20;

std::string inLanguage(const PhraseRow& row) {
    return Translator::translator ? Translator::translator->selectPhraseOfLanguage(row) : std::string();
}

} // namespace

NewsPage::NewsPage() {
    width = sizeWidth;
    bgd = PageParts::addPanel(*this);
    closeBtn = PageParts::addCloseButton(*this);
    cap = MultilangTextField::create("TXID_CAP_NEWS", {.y = 40,
                                                       .maxWidth = static_cast<int>(sizeWidth),
                                                       .maxLines = 7,
                                                       .tint = 0xFFFFFF,
                                                       .wrapMode = WrapMode::scale,
                                                       .needsImmediateChangeOnLangChange = true});
    addChild(cap);
    // The maker's texts come in every language already; they hold no translation ids.
    newsCap = MultilangTextField::create("", {.y = static_cast<int>(titleTop),
                                              .maxWidth = static_cast<int>(width - 20),
                                              .tint = 0xFFFFFF,
                                              .isTranslatable = false});
    addChild(newsCap);
    newsText = MultilangTextField::create(
        "", {.y = 320, .maxWidth = static_cast<int>(width - 20), .tint = 0xFFFFFF, .isTranslatable = false});
    addChild(newsText);
    const auto arrow = [this](int icon, double x, auto step) {
        auto button = Routines::buildBitBtn("", icon, this, whileAlive([this, step](BasicButton&) {
                                                if (auto* news = feed()) {
                                                    showNewsFromObject((news->*step)());
                                                }
                                            }));
        button->setBaseWidth(arrowWidth);
        button->setIconTextMode(IconTextMode::icon);
        button->setPosition(x, arrowsY);
        return button;
    };
    nxtBtn = arrow(nextIcon, arrowsX, &NewsController::getNextNews);
    prevBtn = arrow(previousIcon, -arrowsX, &NewsController::getPrevNews);
    alignOnScreen();
}

NewsController* NewsPage::feed() {
    auto* screen = NewGameScreen::screen;
    return screen ? screen->controllers.newsController.get() : nullptr;
}

void NewsPage::show(const PageParams& paramsOb) {
    InterfacePage::show(paramsOb);
    if (auto* news = feed()) {
        showNewsFromObject(news->getCurrentNewsObject());
    }
}

void NewsPage::alignOnScreen() {
    InterfacePage::alignOnScreen();
    const auto& sizes = GuiEnvironment::current->sizes();
    setPosition(sizes.gameWidth / 2.0, pageTop + sizes.topMenuDelta);
    // The whole screen's width, not the content column: a news text reads better in long lines.
    width = sizes.gameWidth - sideMargin;
    closeBtn->setPosition(width / 2 - 50, 0);
    // A line may run a letter past its width, and a centred one sits a little left of the middle: kept within the
    // panel's border, every line stays clear of the panel's edge.
    const double textWidth = width - 2 * bgd->horzField;
    newsCap->setMaxTextWidth(textWidth);
    newsText->setMaxTextWidth(textWidth);
    placeContent();
    if (auto* news = feed()) {
        showNewsFromObject(news->getCurrentNewsObject());
    }
}

void NewsPage::showNewsFromObject(const NewsItem* item) {
    if (item == nullptr) {
        return;
    }
    newsCap->showText(inLanguage(item->caption));
    newsText->showText(inLanguage(item->message));
    ansActions.clear();
    for (const auto& button : ansBtns) {
        button->setVisible(false);
    }
    for (std::size_t index = 0; index < item->answers.size(); ++index) {
        const auto& answer = item->answers[index];
        ansActions.push_back(answer.link);
        if (index == ansBtns.size()) {
            auto button = Routines::buildBitBtn("", -1, this, whileAlive([this](BasicButton& pressed) {
                                                    onAnswer(static_cast<std::size_t>(pressed.numVal));
                                                }));
            button->removeCaptionsFromTranslatableList();
            // An answer is a short call or a name ("Google Play"): smaller letters rather than a broken line.
            button->setMaxCaptionLines(1);
            button->numVal = static_cast<std::int32_t>(index);
            ansBtns.push_back(button);
        }
        ansBtns[index]->setCaption(inLanguage(answer.text));
        ansBtns[index]->setVisible(true);
    }
    placeContent();
}

void NewsPage::placeContent() {
    newsText->setPosition(0, newsCap->y() + newsCap->getTextHeight() + 30);
    const double answersTop = newsText->y() + newsText->getTextHeight() + 50;
    const auto count = ansActions.size();
    // A window shrunk to nothing leaves the page no width, or less; a row still holds one answer.
    const auto perRow = static_cast<std::size_t>(std::max(1.0, std::floor(width / answerRoom)));
    const std::size_t rows = (count + perRow - 1) / perRow;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t row = index / perRow;
        const std::size_t column = index % perRow;
        const std::size_t inRow = row + 1 == rows ? count - perRow * (rows - 1) : perRow;
        const double pitch = width / static_cast<double>(inRow + 1);
        auto& button = *ansBtns[index];
        // The places are fixed by the row's pitch; a narrow page makes the buttons narrower, not closer.
        if (const double buttonWidth = std::clamp(pitch - answersApart, 1.0, answerWidth);
            button.getBaseWidth() != buttonWidth) {
            button.setBaseWidth(buttonWidth);
            button.setIconTextMode(IconTextMode::text);
        }
        button.setPosition((static_cast<double>(column) - static_cast<double>(inRow - 1) / 2) * pitch,
                           answersTop + static_cast<double>(row) * rowPitch);
    }
    const double lastRow = rows > 0 ? static_cast<double>(rows - 1) : 0;
    bgd->setDims(width, answersTop + 50 + lastRow * rowPitch);
}

void NewsPage::onAnswer(std::size_t index) const {
    if (index >= ansActions.size() || !ansActions[index]) {
        return;
    }
    // The menu commands open only web and mail addresses, whatever the news document holds.
    if (auto* performer = MenuCommandsPerformer::self) {
        performer->openLink(*ansActions[index]);
    }
}

bool NewsPage::handleKeyboardEvent(const KeyEvent& e) {
    return PageParts::closeOnBackKey(*this, *closeBtn, e, true);
}

} // namespace tally
